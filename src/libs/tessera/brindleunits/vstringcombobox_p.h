#pragma once

// Internal part of VStringComboBox; not installed.

#include <QStandardItemModel>

// Item model of VStringComboBox: one column, and tool tips only for rows
// whose text does not fit the popup row.
class VStringComboBoxModel : public QStandardItemModel
{
public:
    explicit VStringComboBoxModel(QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
