#pragma once

#include <tessera/tessera_global.h>

#include <QSize>
#include <QStyledItemDelegate>

// Item delegates that draw the popup rows of a combo box in the dark look.
// Install one on the combo's view (VComboBox installs none itself); give the
// combo as parent so the delegate can mark the current row.
//
// Item data roles they read:
//   255                  bool  the row is shown as disabled (backup and latency delegates)
//   Qt::UserRole + 1     text  the row's name (latency delegate)
//   Qt::UserRole + 2     any   the row's latency, shown in brackets when it converts to true
//   Qt::UserRole + 1000  bool  the row stands for differing values: " (Mixed)" follows its text

// Icon on the left, text, check mark on the right of the current row.
class TESSERA_EXPORT VComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VComboBoxDelegate(QObject* parent = nullptr);
    ~VComboBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QRect iconRect(const QRect& rect) const;
    QRect selectRect(const QRect& rect) const;

    int m_leftMargin;
    int m_rightMargin;
    QSize m_iconSize;
    QSize m_selectSize;
};

// Check mark on the left of the current row; rows with role 255 set are
// drawn faint and smaller and never get the check mark.
class TESSERA_EXPORT VComboBoxBackupDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VComboBoxBackupDelegate(QObject* parent = nullptr);
    ~VComboBoxBackupDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QRect selectRect(const QRect& rect) const;

    int m_leftMargin;
    int m_rightMargin;
    QSize m_selectSize;
};

// A name (role Qt::UserRole + 1) and, in a second column lined up after the
// longest name of the combo, its latency in brackets (role Qt::UserRole + 2).
class TESSERA_EXPORT ProcessLatencyDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProcessLatencyDelegate(QObject* parent = nullptr);
    ~ProcessLatencyDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
