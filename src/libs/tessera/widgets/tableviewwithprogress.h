#pragma once

#include <tessera/tessera_global.h>
#include <tessera/widgets/headeritem.h>

#include <QColor>
#include <QMap>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QVector>

class CheckBoxHeaderView;
class QSequentialAnimationGroup;
class QTimer;

// Table view for lists whose rows are processed one by one. The host reports
// each row's progress in percent with a status (1 running, 2 failed,
// 3 succeeded) under a page number; the view paints a translucent bar across
// the row: green while running, a green pulse on success, a fade to red on
// failure. Finished rows disappear two seconds after the first of them
// finished. A bar shows only while the model's value for role
// Qt::UserRole + 100 at the row's anchor cell is at least 1; the progress is
// kept while it is not.
//
// Recorded rows follow their model rows: they are held by persistent indexes,
// so inserting, removing, moving or sorting rows keeps each bar on its row,
// and a removed row loses its record. Records are addressed by the row's
// current number. After a model reset, or on switching to another page, the
// page's records bind to the rows of the same numbers again; the records of
// pages not shown keep their row numbers, however the host refills the model.
//
// The view owns a CheckBoxHeaderView, builds its header items from
// headProperty descriptions (column 1 always gets the check-box item, the
// table's select-all box) and re-emits their signals with their column.
class TESSERA_EXPORT TableViewWithProgress : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor failedColor READ getFailedColor WRITE setFailedColor)
    Q_PROPERTY(QColor successColor READ getSuccessColor WRITE setSuccessColor)
public:
    explicit TableViewWithProgress(QWidget* parent = nullptr);
    ~TableViewWithProgress() override;

    using QTableView::edit;

    // Needs a model: creates the items of the model's columns that have an
    // entry; a column that has an item already gets the entry's name,
    // alignment and buttons instead.
    void initHeaderView(QMap<int, headProperty>& props);
    // Renames the existing items; nothing else changes.
    void updateLanguage(QMap<int, headProperty>& props);
    const QMap<int, Tessera::HeaderItem*>& headerItemMap() const;
    // Silent: no signal_sort.
    void setColumSortType(int col, EnumSortType type);

    // Status 0 is ignored; the last argument is not used.
    void updateProgress(int page, int row, int status, int value, bool flag = false);
    void clearProgress(int page, int row);
    void clearProgress();

    // These store the value only; the next paint uses it.
    void setCurrentPage(int page);
    void setTotalWidth(int width);
    void setTopLeft(int topLeft);
    void setFreezeColumn(int column);
    void setMoveEnabled(bool enabled);

    // Width of all shown columns, the width a bar of 100 % spans.
    int totalWidth() const;
    // Width of the shown columns before the column.
    int topLeft(int column) const;

    // Lays the frame, hidden, over the centre of the view.
    void setEmptyFrame(QWidget* frame);
    void setContentWidgetVisible(bool visible);

signals:
    void signal_mousePress();
    void signal_mouseMove(QModelIndex index);
    void signal_filterBtnClicked(int col, QToolButton* button);
    void signal_searchBtnClicked(int col, QToolButton* button);
    void signal_sort(int col, EnumSortType type);
    void signal_headCheckBoxClicked(bool checked);

protected:
    QColor getFailedColor() const;
    void setFailedColor(QColor color);
    QColor getSuccessColor() const;
    void setSuccessColor(QColor color);

    // Column 1 gets the check-box layout, every other column the name layout.
    void createHeaderItem(int col, headProperty& p);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private slots:
    void slot_animationEnd();

private:
    struct ProgressRow {
        QPersistentModelIndex anchor; // column 0 of the row; invalid while unbound
        quint64 binding = 0;          // model generation the anchor belongs to
        int value = 0;
        int status = 0;
    };
    using PageRows = QMap<int, ProgressRow>;

    CheckBoxHeaderView* ensureHeaderView();
    void trackModel();
    void scheduleSync();
    void syncRecords();
    void unbindPage(int page);

    QMap<int, PageRows> m_progress; // page -> row -> record
    int m_currentPage = 1;
    bool m_moveEnabled = true;
    QColor m_failedColor;
    QColor m_successColor;
    QSequentialAnimationGroup* m_failedAnimation = nullptr;
    QSequentialAnimationGroup* m_successAnimation = nullptr;
    int m_totalWidth = 0;
    int m_topLeft = 0;
    int m_freezeColumn = 0;
    QPointer<CheckBoxHeaderView> m_headerView;
    QPointer<QWidget> m_emptyFrame;
    QTimer* m_animationTimer = nullptr;

    // Keeping the records in step with the model.
    QPointer<QAbstractItemModel> m_trackedModel;
    QVector<QMetaObject::Connection> m_modelConnections;
    quint64 m_modelGeneration = 1;
    bool m_syncPending = false;
    QTimer* m_syncTimer = nullptr;
};

// The left frozen part of FreezeTableView: the wheel goes to the parent
// instead of scrolling this view.
class TESSERA_EXPORT LeftTableViewWithProgress : public TableViewWithProgress
{
public:
    explicit LeftTableViewWithProgress(QWidget* parent = nullptr);
    ~LeftTableViewWithProgress() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
