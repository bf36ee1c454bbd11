#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QMetaType>
#include <QString>
// The item's and the tables' signals carry the buttons.
#include <QToolButton>

class QCheckBox;
class QHBoxLayout;
class SortButton;

namespace Tessera {
class LabelEx;
}

// Description of one table column; the tables take a QMap<int, headProperty>
// keyed by the logical column index.
struct TESSERA_EXPORT headProperty {
    QString name;              // the title shown in the column's header item
    bool sortable = false;     // the item shows the sort button
    bool filterable = false;   // the item shows the filter button
    bool searchable = false;   // the item shows the search button
    Qt::Alignment alignment = Qt::AlignHCenter; // alignment of the item's layout
};

// Sort state of a column. The host's sheet matches the property
// "SortButtonIcon" = "normal", "positive" or "inverted".
enum EnumSortType {
    SortType_Normal = 0,   // unsorted
    SortType_Positive = 1,
    SortType_Inverted = 2,
};

// State shown by a header item's filter and search buttons, through their
// properties "FilterBtn" and "SearchBtn" = "selectAll", "hoverOrFiltering" or
// "selectPartly".
enum FilterStatus {
    FilterStatus_SelectAll = 0,
    FilterStatus_HoverOrFiltering = 1,
    FilterStatus_SelectPartly = 2,
};

Q_DECLARE_METATYPE(EnumSortType)
Q_DECLARE_METATYPE(FilterStatus)

namespace Tessera {

// The widget a table lays over one header section instead of a painted title.
// The layout is fixed at construction: either the column name with optional
// sort, filter and search buttons, or a check box with an optional format
// button that can take its place. Operations on parts of the other layout do
// nothing. Icons come from the host's style sheet through the properties
// "SortBtn", "SortButtonIcon", "FilterBtn", "SearchBtn" and "FormatBtn".
class TESSERA_EXPORT HeaderItem : public QFrame
{
    Q_OBJECT
public:
    explicit HeaderItem(bool isCheckBox, QWidget* parent = nullptr);
    ~HeaderItem() override;

    void setName(const QString& name);
    void setNameVisible(bool visible);
    void setAlignment(Qt::Alignment alignment);
    void setHeaderLeftMargins(int left);

    void setSortable(bool sortable);
    void setFilterable(bool filterable);
    void setSearchable(bool searchable);
    void setItemProperty(bool sortable, bool filterable, bool searchable);
    bool isSortable() const;
    bool isFilterable() const;
    bool isSearchable() const;

    // Silent: no signal_sort.
    void setSortType(EnumSortType type);
    // 0 when the item has no sort button.
    int sortType() const;
    // As a click on the sort button: advances the state and emits signal_sort.
    void setSortClicked();

    void setFilterBtnStatus(FilterStatus status);

    // Silent: signal_checkBoxClicked reports user clicks only.
    void setChecked(Qt::CheckState state);
    Qt::CheckState getCheckState() const;
    void setCheckBoxEnable(bool enable);
    bool isCheckBoxEnabled() const;
    void setFormatBtnEnable(bool enable);
    void setCheckBoxHidden(bool hidden);
    // Shows the format button in place of the check box while on.
    void setFormatMode(bool on);

signals:
    void signal_filterBtnClicked(QToolButton* button);
    void signal_searchBtnClicked(QToolButton* button);
    void signal_sort(EnumSortType type);
    void signal_checkBoxClicked(bool checked);
    void signal_formatBtnClicked();

private:
    void buildCheckBoxLayout();
    void buildNameLayout();

    QHBoxLayout* m_layout = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QToolButton* m_formatBtn = nullptr;
    Tessera::LabelEx* m_nameLabel = nullptr;
    QToolButton* m_filterBtn = nullptr;
    SortButton* m_sortBtn = nullptr;
    QToolButton* m_searchBtn = nullptr;
};

} // namespace Tessera
