// One registry entry per exported class of this family: how to build it and
// how to feed each of its public setters the extreme values.
#include "registry.h"
#include "values.h"

#include <tessera/widgets/alarminforefreshbutton.h>
#include <tessera/widgets/alarmlabel.h>
#include <tessera/widgets/arcprogressbar.h>
#include <tessera/widgets/basescrollarea.h>
#include <tessera/widgets/checkboxheaderview.h>
#include <tessera/widgets/commonlabelwidget.h>
#include <tessera/widgets/customactionwidget.h>
#include <tessera/widgets/customwidgetaction.h>
#include <tessera/widgets/errorbitplot.h>
#include <tessera/widgets/expandlabel.h>
#include <tessera/widgets/expandwidget.h>
#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/globallabelex.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/icontextbutton.h>
#include <tessera/widgets/inputlayoutstrategy.h>
#include <tessera/widgets/ipaddress.h>
#include <tessera/widgets/labelex.h>
#include <tessera/widgets/layoutbutton.h>
#include <tessera/widgets/loadfileframe.h>
#include <tessera/widgets/menubutton.h>
#include <tessera/widgets/movingcolorlabel.h>
#include <tessera/widgets/nclicklabel.h>
#include <tessera/widgets/pageselector.h>
#include <tessera/widgets/progressbarex.h>
#include <tessera/widgets/qtextcpbars.h>
#include <tessera/widgets/roundedwidget.h>
#include <tessera/widgets/scrollingtext.h>
#include <tessera/widgets/shadowtextwidget.h>
#include <tessera/widgets/sidetextbutton.h>
#include <tessera/widgets/tableviewwithprogress.h>
#include <tessera/widgets/tablewidget.h>
#include <tessera/widgets/temperaturewidget.h>
#include <tessera/widgets/titlebutton.h>
#include <tessera/widgets/ulabel.h>
#include <tessera/widgets/umenu.h>
#include <tessera/widgets/umenubutton.h>
#include <tessera/widgets/waterprogressbar.h>

namespace monkey {
namespace {

// The smallest concrete frame: the abstract base with a name it keeps.
class PlainSuccessFrame : public abstractFileSuccessFrame
{
public:
    // The base is default-constructed, so the parent arrives afterwards through setParent. With a
    // null parent that call is left out and the frame stays a top-level widget, as the parentless
    // runs need.
    explicit PlainSuccessFrame(QWidget* parent)
    {
        if (parent)
            setParent(parent);
    }
    // This override is what makes the class instantiable. set_abstractFileSuccessFrame calls it
    // through a pointer to the abstract base, so the call is dispatched at run time and the same
    // setter function serves PlainSuccessFrame and loadFileSuccessFrame.
    void setFileName(const QString& name) override { m_name = name; }

private:
    QString m_name;
};

// A grid whose sizes and spans are extreme for the profile; the descending
// profile declares more rows and columns than it holds cells.
tessera::Table table(int p)
{
    tessera::Table t;
    // The second argument of the mk:: calls numbers the value within one step: rows take value 0,
    // columns 1, width 2 and height 3. The setter functions below number their arguments by
    // position in the same way.
    t.rows = mk::i(p, 0);
    t.columns = mk::i(p, 1);
    t.width = mk::i(p, 2);
    t.height = mk::i(p, 3);
    // For the normal profile the values just stored in rows and columns are replaced, so that the
    // declared 2 x 2 agrees with the two rows of two default cells built here. Width and height
    // keep their mk::i values.
    if (p == mk::Normal) {
        t.rows = t.columns = 2;
        t.cells = QVector<QVector<tessera::TableCell>>(2, QVector<tessera::TableCell>(2));
    } else if (p == mk::Max || p == mk::Negative) {
        // The grid holds one cell, while rows and columns keep the values set above. That cell
        // takes its spans from the same calls as the row and column counts, so it claims to cover
        // the whole declared grid.
        tessera::TableCell cell;
        cell.rowSpan = mk::i(p, 0);
        cell.columnSpan = mk::i(p, 1);
        t.cells = QVector<QVector<tessera::TableCell>>(1, QVector<tessera::TableCell>(1, cell));
    }
    return t;
}

// Bars are a plottable and not a widget, while Run shows, resizes and sends events to whatever the
// registry entry returns. The plot is therefore the subject, and set_Tessera_QTextCPBars finds the
// bars again inside it.
QWidget* barsHost(QWidget* parent)
{
    auto* plot = new QCustomPlot(parent);
    // A QCustomPlot plottable registers itself with the plot that owns its axes, and the plot
    // deletes it. That is why the pointer is neither added to the plot in a separate call nor
    // deleted here.
    auto* bars = new Tessera::QTextCPBars(plot->xAxis, plot->yAxis);
    // Keys and values pair up by position, giving bars of height 4, 5 and 6 at keys 1, 2 and 3, so
    // there is data in the plot before the first setter runs.
    bars->setData({1, 2, 3}, {4, 5, 6});
    return plot;
}

} // namespace

// These three are called by the setter functions of derived classes as well as by their own
// registry entry. Declaring them first keeps the order of the definitions below free.
void set_CommonLabelWidget(QObject* o, Steps& c);
void set_TableViewWithProgress(QObject* o, Steps& c);
void set_abstractFileSuccessFrame(QObject* o, Steps& c);

// The setter functions are paired with create functions in add_widgets and get the object made
// there. The static_cast does no check at run time, so a function paired with the wrong class
// would call through a pointer of the wrong type. The profile number p is declared nowhere in the
// function: it comes in with the SET macro.
void set_AlarmInfoRefreshButton(QObject* o, Steps& c)
{
    auto* w = static_cast<AlarmInfoRefreshButton*>(o);
    SET(setFaultNum, mk::i(p, 0));
    SET(setAlarmNum, mk::i(p, 0));
    SET(setRecoveredNum, mk::i(p, 0));
    SET(setRefreshLabStr, mk::s(p, 0));
}

void set_Tessera_AlarmLabel(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::AlarmLabel*>(o);
    SET(setShowText, mk::s(p, 0));
    SET(setUnit, mk::s(p, 0));
    SET(setStatus, mk::i(p, 0));
    SET(setMode, mk::i(p, 0));
}

void set_Tessera_PointLabel(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::PointLabel*>(o);
    SET(setLableStatus, mk::i(p, 0));
}

void set_ArcProgressBar(QObject* o, Steps& c)
{
    auto* w = static_cast<ArcProgressBar*>(o);
    // The counts are driven one after another, so this one goes through its extremes while the
    // warning and error counts still hold their starting values.
    SET(setNormalCount, mk::i(p, 0));
    SET(setWarningCount, mk::i(p, 0));
    SET(setErrorCount, mk::i(p, 0));
}

void set_CheckBoxHeaderView(QObject* o, Steps& c)
{
    auto* w = static_cast<CheckBoxHeaderView*>(o);
    SET(setCheckState, mk::e<Qt::CheckState>(p, 0));
    SET(setCheckColumnIndex, mk::i(p, 0));
    SET(setIndexWidget, mk::i(p, 0), static_cast<Tessera::HeaderItem*>(nullptr));
    SET(setBackGroudColor, mk::c(p, 0));
}

void set_CommonLabelWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<CommonLabelWidget*>(o);
    SET(setIconSize, mk::sz(p, 0));
    SET(setSpacing, mk::i(p, 0));
    SET(setLabelMouseTracking, mk::b(p, 0));
    SET(setTitleText, mk::s(p, 0));
    SET(setText, mk::s(p, 0));
    SET(setIcon, mk::s(p, 0));
    SET(setIcon, mk::vs(p, 0));
    SET(setBackUp, mk::b(p, 0));
    SET(setTitleVisible, mk::b(p, 0));
    SET(setTextVisible, mk::b(p, 0));
}

void set_CommonBackUpLabelWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<CommonBackUpLabelWidget*>(o);
    set_CommonLabelWidget(o, c); // the setters it inherits
    // The call above already drove these three setters, but through a CommonLabelWidget pointer.
    // Through w, name lookup starts in CommonBackUpLabelWidget, so a version declared in the
    // derived class is reached even if the base one is not virtual.
    SET(setIconSize, mk::sz(p, 0));
    SET(setSpacing, mk::i(p, 0));
    SET(setLabelMouseTracking, mk::b(p, 0));
    SET(setGroupIcon, mk::s(p, 0), mk::s(p, 1));
    SET(setPortSpacing, mk::i(p, 0));
}

void set_CommonTipsWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<CommonTipsWidget*>(o);
    SET(setTipsText, mk::s(p, 0));
}

void set_CustomActionWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<CustomActionWidget*>(o);
    // The enum is nested in the widget class, and its type is taken from w: decltype(w) is
    // CustomActionWidget*, and without the pointer it names the class that holds
    // CustomActionWidgetType. Other functions here use the same form for nested enums.
    SET(setActionWidgetType, mk::e<std::remove_pointer_t<decltype(w)>::CustomActionWidgetType>(p, 0));
    SET(setActionIcon, mk::s(p, 0));
    SET(setActionText, mk::s(p, 0));
    SET(setToolTipTitleText, mk::s(p, 0));
    SET(setToolTipContentText, mk::s(p, 0));
}

void set_CustomWidgetAction(QObject* o, Steps& c)
{
    auto* w = static_cast<CustomWidgetAction*>(o);
    SET(setIcon, mk::icon(p, 0));
    SET(setIconLabel, mk::s(p, 0));
    SET(setTextLabel, mk::s(p, 0));
    SET(setPitchLabelState, mk::b(p, 0));
    SET(setIconEnable, mk::b(p, 0));
    SET(setTextFullEnable, mk::b(p, 0));
}

void set_Tessera_ToolTip(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::ToolTip*>(o);
    SET(setRadius, mk::i(p, 0));
    SET(setLegendVisible, mk::b(p, 0));
}

void set_Tessera_ErrorBitPlot(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::ErrorBitPlot*>(o);
    // Main and backup data each have two overloads: one vector of pairs, or keys and values in two
    // vectors. In the second form the vectors come from separate mk::vd calls, and nothing here
    // makes their lengths agree.
    SET(setMainGraphData, mk::vpair(p, 0));
    SET(setBackupGraphData, mk::vpair(p, 0));
    SET(setMainGraphData, mk::vd(p, 0), mk::vd(p, 1));
    SET(setBackupGraphData, mk::vd(p, 0), mk::vd(p, 1));
    // Minimum and maximum are separate values of the profile. No step sorts them, so the plot has
    // to take the pair in whatever order it comes.
    SET(setXAxisMinMaxRange, mk::d(p, 0), mk::d(p, 1));
    SET(setBackgroundColor, mk::brush(p, 0));
    SET(setTextColor, mk::c(p, 0));
    SET(setToolTipFont, mk::font(p, 0));
}

void set_ExpandLabel(QObject* o, Steps& c)
{
    auto* w = static_cast<ExpandLabel*>(o);
    SET(setExpandStatus, mk::e<std::remove_pointer_t<decltype(w)>::ExpandStatus>(p, 0));
    SET(setMixed, mk::b(p, 0));
    SET(setExpanded, mk::b(p, 0));
}

void set_ExpandWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<ExpandWidget*>(o);
    SET(setTitleText, mk::s(p, 0));
    SET(setExpandText, mk::s(p, 0));
    // The enum belongs to ExpandLabel, so it is named through that class; the decltype form would
    // look for it in ExpandWidget.
    SET(setExpandStatus, mk::e<ExpandLabel::ExpandStatus>(p, 0));
    SET(setMixed, mk::b(p, 0));
    SET(setExpanded, mk::b(p, 0));
}

void set_FreezeTableView(QObject* o, Steps& c)
{
    auto* w = static_cast<FreezeTableView*>(o);
    // A null of each model type picks one overload by its static type, while the uncast nullptr in
    // the fourth call fits all of those pointer types equally well and needs an overload that
    // takes it exactly. No model is supplied in this function, so the page, column and row setters
    // below run on the table without one from the test.
    SET(setModel, static_cast<QAbstractListModel*>(nullptr));
    SET(setModel, static_cast<QStandardItemModel*>(nullptr));
    SET(setModel, static_cast<QAbstractItemModel*>(nullptr));
    SET(setModel, nullptr);
    SET(setDelegate, static_cast<QStyledItemDelegate*>(nullptr));
    SET(setTableObjectName, mk::s(p, 0));
    SET(setCurrentPage, mk::i(p, 0));
    SET(setMoveEnabled, mk::b(p, 0));
    SET(setColumnWidth, mk::i(p, 0), mk::i(p, 1));
    SET(setColumSortType, mk::i(p, 0), mk::e<EnumSortType>(p, 1));
    SET(setRowHeight, mk::i(p, 0), mk::i(p, 1));
    SET(setResizeMode, mk::e<QHeaderView::ResizeMode>(p, 0));
    SET(setResizeMode, mk::i(p, 0), mk::e<QHeaderView::ResizeMode>(p, 1));
    SET(setStretchLastSection, mk::b(p, 0));
    SET(setColFixWidth, mk::i(p, 0), mk::i(p, 1));
    SET(setHorScroolBarValue, mk::i(p, 0));
    SET(setEmptyFrame, static_cast<QWidget*>(nullptr));
    SET(setContentWidgetVisible, mk::b(p, 0));
    // A default-constructed QModelIndex is invalid and the widget is null, so these three calls
    // pass the same arguments in every profile: an index that refers to no cell.
    SET(setIndexWidget, QModelIndex(), static_cast<QWidget*>(nullptr));
    SET(setLeftIndexWidget, QModelIndex(), static_cast<QWidget*>(nullptr));
    SET(setRightIndexWidget, QModelIndex(), static_cast<QWidget*>(nullptr));
    SET(setLeftFreezeCol, mk::i(p, 0));
    SET(setRightFreezeCol, mk::i(p, 0));
    SET(setFreeze, mk::b(p, 0));
    SET(setRightFreezeVisible, mk::b(p, 0));
    SET(setColumnHidden, mk::i(p, 0), mk::b(p, 1));
    SET(setTableFixedHeight, mk::i(p, 0));
    SET(setScrollBarVisible, mk::b(p, 0));
    SET(setContentMargin, mk::i(p, 0), mk::i(p, 1), mk::i(p, 2), mk::i(p, 3));
}

// LabelEx in the global namespace and Tessera::LabelEx are two classes with their own entries. The
// namespace in the function names keeps them apart, and it also separates Tessera from tessera,
// which are different namespaces in C++.
void set_LabelEx(QObject* o, Steps& c)
{
    auto* w = static_cast<LabelEx*>(o);
    SET(setText, mk::s(p, 0), mk::b(p, 1));
    SET(setElideMode, mk::e<Qt::TextElideMode>(p, 0));
}

void set_Tessera_HeaderItem(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::HeaderItem*>(o);
    SET(setName, mk::s(p, 0));
    SET(setNameVisible, mk::b(p, 0));
    SET(setAlignment, mk::e<Qt::Alignment>(p, 0));
    SET(setHeaderLeftMargins, mk::i(p, 0));
    SET(setSortable, mk::b(p, 0));
    SET(setFilterable, mk::b(p, 0));
    SET(setSearchable, mk::b(p, 0));
    SET(setItemProperty, mk::b(p, 0), mk::b(p, 1), mk::b(p, 2));
    SET(setSortType, mk::e<EnumSortType>(p, 0));
    SET(setSortClicked);
    SET(setFilterBtnStatus, mk::e<FilterStatus>(p, 0));
    SET(setChecked, mk::e<Qt::CheckState>(p, 0));
    SET(setCheckBoxEnable, mk::b(p, 0));
    SET(setFormatBtnEnable, mk::b(p, 0));
    SET(setCheckBoxHidden, mk::b(p, 0));
    SET(setFormatMode, mk::b(p, 0));
}

void set_tessera_IconTextButton(QObject* o, Steps& c)
{
    auto* w = static_cast<tessera::IconTextButton*>(o);
    SET(setButtonObjectName, mk::s(p, 0));
    SET(setText, mk::s(p, 0));
    SET(setIconSize, mk::sz(p, 0));
    SET(setSpacing, mk::i(p, 0));
    SET(setMargins, mk::i(p, 0), mk::i(p, 1), mk::i(p, 2), mk::i(p, 3));
    SET(setButtonEnable, mk::b(p, 0));
    SET(setCheckable, mk::b(p, 0));
    SET(setChecked, mk::b(p, 0));
}

// Stateless: the static functions get the extreme values directly.
void set_tessera_InputLayoutStrategy(QObject*, Steps& c)
{
    using tessera::InputLayoutStrategy;
    // Passed to the three region functions and not read afterwards. The return values are dropped
    // as well: these steps only show that the calls come back.
    double ratio = 0;
    // There is no object for SET to act on, so the loop over the profiles is written out. The
    // order matters for each call: step() decides whether it may run and names it for reports,
    // then comes the call, then done(). When step() returns false both are skipped, so Run counts
    // only calls that were made.
    for (int p : mk::order) {
        if (c.step("ratioq", p)) { InputLayoutStrategy::ratioq(mk::i(p, 0), mk::i(p, 1), mk::i(p, 2), mk::i(p, 3)); c.done(); }
        if (c.step("pictureSourceRegion", p)) { InputLayoutStrategy::pictureSourceRegion(mk::i(p, 0), mk::i(p, 1), mk::i(p, 2), mk::i(p, 3), ratio); c.done(); }
        // This overload gets a step name that differs from the function's name. A known fault can
        // then be listed for the size form alone, and reports tell the two forms apart.
        if (c.step("pictureSourceRegionSize", p)) { InputLayoutStrategy::pictureSourceRegion(mk::sz(p, 0), mk::sz(p, 1), ratio); c.done(); }
        if (c.step("inputPictureSourceRegion", p)) { InputLayoutStrategy::inputPictureSourceRegion(mk::i(p, 0), mk::i(p, 1), mk::i(p, 2), mk::i(p, 3), ratio); c.done(); }
    }
}

void set_IPAddress(QObject* o, Steps& c)
{
    auto* w = static_cast<IPAddress*>(o);
    SET(setText, mk::s(p, 0));
    SET(setTextFinished, mk::s(p, 0));
    SET(setFirstSectionFocus);
    SET(setBorderColor, mk::s(p, 0));
    SET(setDotBackgroundColor, mk::pair(p, 0));
    SET(setLineEditBgTransparent, mk::b(p, 0));
    SET(setBorderRadius, mk::i(p, 0));
    SET(setUndoEnable, mk::b(p, 0));
}

void set_Tessera_LabelEx(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::LabelEx*>(o);
    SET(setText, mk::s(p, 0));
    SET(setTextElideMode, mk::e<Qt::TextElideMode>(p, 0));
}

void set_tessera_LayoutButton(QObject* o, Steps& c)
{
    auto* w = static_cast<tessera::LayoutButton*>(o);
    SET(setIsShowDeleteBtn, mk::b(p, 0));
    SET(setTableSize, mk::i(p, 0), mk::i(p, 1));
    SET(setTableDimensions, mk::i(p, 0), mk::i(p, 1));
    // Values 0 and 1 go in as ints and value 2 as the cell type. These steps come before setTable,
    // so they address the grid left by setTableDimensions and not the one that table(p) builds.
    SET(setCellType, mk::i(p, 0), mk::i(p, 1), mk::e<tessera::CellType>(p, 2));
    SET(setTable, table(p));
}

void set_loadFileButton(QObject* o, Steps& c)
{
    auto* w = static_cast<loadFileButton*>(o);
    SET(setIconPostion, mk::pt(p, 0));
    SET(setTextOfIconOffset, mk::i(p, 0));
}

void set_abstractFileSuccessFrame(QObject* o, Steps& c)
{
    auto* w = static_cast<abstractFileSuccessFrame*>(o);
    SET(setFileName, mk::s(p, 0));
}

void set_loadFileSuccessFrame(QObject* o, Steps& c)
{
    auto* w = static_cast<loadFileSuccessFrame*>(o);
    set_abstractFileSuccessFrame(o, c); // the setters it inherits
    // setFileName is virtual in the base, so these steps end in the same override as the inherited
    // ones above, and the values are set a second time.
    SET(setFileName, mk::s(p, 0));
}

void set_loadFileFrame(QObject* o, Steps& c)
{
    auto* w = static_cast<loadFileFrame*>(o);
    SET(setHintText, mk::s(p, 0));
    SET(setAddBtnIconPostion, mk::pt(p, 0));
    SET(setAddBtnTextOfIconOffset, mk::i(p, 0));
    SET(setFrameFixedSize, mk::i(p, 0), mk::i(p, 1));
    SET(setSuccessWidget, static_cast<abstractFileSuccessFrame*>(nullptr));
}

void set_MenuButton(QObject* o, Steps& c)
{
    auto* w = static_cast<MenuButton*>(o);
    SET(setDefaultText, mk::s(p, 0));
    SET(setIsNoSource, mk::b(p, 0));
    SET(setIsForceMix, mk::b(p, 0));
    SET(setIconEnable, mk::b(p, 0));
    SET(setTextFullEnable, mk::b(p, 0));
}

void set_NClickLabel(QObject* o, Steps& c)
{
    auto* w = static_cast<NClickLabel*>(o);
    SET(setFontFamily, mk::s(p, 0));
    SET(setFontWeight, mk::i(p, 0));
    SET(setTextSize, mk::i(p, 0));
    SET(setFontColor, mk::c(p, 0));
    SET(setLabelPixmap, mk::pix(p, 0));
    SET(setRightCornerLabels, mk::b(p, 0));
    SET(setEnabelTakeEffect, mk::b(p, 0));
}

void set_Tessera_PageSelector(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::PageSelector*>(o);
    // Count comes before page, so the page values are tried against the count that the last
    // setCount step left, not against the value the constructor was given.
    SET(setCount, mk::i(p, 0));
    SET(setCurrentPage, mk::i(p, 0));
    SET(setEnableNumEachPage, mk::b(p, 0));
}

void set_Tessera_ProgressBarEx(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::ProgressBarEx*>(o);
    SET(setBackgroundColor, mk::c(p, 0));
    SET(setForegroundColor, mk::c(p, 0));
}

void set_Tessera_QTextCPBars(QObject* o, Steps& c)
{
    // o is the plot made by barsHost and not the bars. barsHost adds a single plottable, so index
    // 0 is the right one, and the cast gives the steps below its concrete type. Run watches the
    // plot with its QPointer, and the bars go when the plot goes.
    auto* plot = static_cast<QCustomPlot*>(o);
    auto* w = qobject_cast<Tessera::QTextCPBars*>(plot->plottable(0));
    SET(setTextAlignment, mk::e<Qt::Alignment>(p, 0));
    SET(setSpacing, mk::d(p, 0));
    SET(setFont, mk::font(p, 0));
    SET(setShowBarValue, mk::b(p, 0));
    SET(setData, mk::vd(p, 0), mk::vd(p, 1));
    SET(setWidth, mk::d(p, 0));
}

void set_RoundedWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<RoundedWidget*>(o);
    SET(setRadius, mk::i(p, 0));
    SET(setRadiusType, mk::e<std::remove_pointer_t<decltype(w)>::RadiusType>(p, 0));
    SET(setBorderWidth, mk::d(p, 0));
    SET(setBorderColor, mk::c(p, 0));
    SET(setBackgroundColor, mk::c(p, 0), mk::e<std::remove_pointer_t<decltype(w)>::ColorType>(p, 1));
    SET(setBackgroundImage, mk::pix(p, 0));
}

void set_ScrollingText(QObject* o, Steps& c)
{
    auto* w = static_cast<ScrollingText*>(o);
    SET(setIText, mk::s(p, 0));
    SET(setIFont, mk::font(p, 0));
    SET(setInterval, mk::i(p, 0));
}

void set_ShadowTextWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<ShadowTextWidget*>(o);
    SET(setText, mk::s(p, 0));
    SET(setFont, mk::i(p, 0), mk::c(p, 1), mk::i(p, 2), mk::sl(p, 3));
    SET(setFontColor, mk::c(p, 0));
    SET(setShadowColor, mk::c(p, 0));
    SET(setBlurRadius, mk::i(p, 0));
    SET(setOffset, mk::i(p, 0), mk::i(p, 1));
}

void set_Tessera_SideTextButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::SideTextButton*>(o);
    SET(setText, mk::s(p, 0));
    SET(setIconObjectName, mk::s(p, 0));
    SET(setIconSize, mk::i(p, 0), mk::i(p, 1));
    SET(setIconVisible, mk::b(p, 0));
    SET(setWidgetSpacing, mk::i(p, 0));
    SET(setDirection, mk::e<std::remove_pointer_t<decltype(w)>::CombineDirection>(p, 0));
    SET(setEnable, mk::b(p, 0));
    SET(setCheckable, mk::b(p, 0));
    SET(setChecked, mk::b(p, 0));
    SET(setIsHaveMenu, mk::b(p, 0));
    SET(setMenuDirection, mk::e<std::remove_pointer_t<decltype(w)>::MenuDirection>(p, 0));
    SET(setAcceptEvent, mk::b(p, 0));
}

void set_TableViewWithProgress(QObject* o, Steps& c)
{
    auto* w = static_cast<TableViewWithProgress*>(o);
    SET(setColumSortType, mk::i(p, 0), mk::e<EnumSortType>(p, 1));
    SET(setCurrentPage, mk::i(p, 0));
    SET(setTotalWidth, mk::i(p, 0));
    SET(setTopLeft, mk::i(p, 0));
    SET(setFreezeColumn, mk::i(p, 0));
    SET(setMoveEnabled, mk::b(p, 0));
    // The frame passed is null, so the content visibility in the last call is switched with no
    // empty frame from the test in place.
    SET(setEmptyFrame, static_cast<QWidget*>(nullptr));
    SET(setContentWidgetVisible, mk::b(p, 0));
}

void set_LeftTableViewWithProgress(QObject* o, Steps& c)
{
    set_TableViewWithProgress(o, c); // the setters it inherits
}

void set_TemperatureWidget(QObject* o, Steps& c)
{
    auto* w = static_cast<TemperatureWidget*>(o);
    SET(setTemperature, mk::s(p, 0));
    SET(setSuffix, mk::s(p, 0));
    SET(setAlignment, mk::e<Qt::Alignment>(p, 0), mk::e<Qt::Alignment>(p, 1));
    SET(setWidth, mk::i(p, 0), mk::i(p, 1));
}

void set_Tessera_TitleButton(QObject* o, Steps& c)
{
    auto* w = static_cast<Tessera::TitleButton*>(o);
    SET(setAlarm, mk::b(p, 0));
}

void set_ULabel(QObject* o, Steps& c)
{
    auto* w = static_cast<ULabel*>(o);
    SET(setFontFamily, mk::s(p, 0));
    SET(setFontWeight, mk::i(p, 0));
    SET(setTextSize, mk::i(p, 0));
    SET(setFontColor, mk::c(p, 0));
    SET(setLabelPixmap, mk::pix(p, 0));
    SET(setIcon, mk::icon(p, 0));
    SET(setSvgPicture, mk::s(p, 0));
    SET(setElideMode, mk::e<Qt::TextElideMode>(p, 0));
    SET(setRadius, mk::i(p, 0));
}

void set_UMenu(QObject* o, Steps& c)
{
    auto* w = static_cast<UMenu*>(o);
    // The action is a null pointer in every step, so no entry of the menu is named. The flag and
    // the colour keep the numbers 1 and 2 of their argument positions.
    SET(setActionStatus, static_cast<QAction*>(nullptr), mk::b(p, 1), mk::c(p, 2));
}

void set_WaterProgressBar(QObject* o, Steps& c)
{
    auto* w = static_cast<WaterProgressBar*>(o);
    SET(setValue, mk::d(p, 0));
    SET(setBeginColor, mk::c(p, 0));
    SET(setEndColor, mk::c(p, 0));
}


// The name in an entry is more than a label: registryComplete compares it with the class names
// read from the headers, isKnown matches faults by it, and the random seed is derived from it. The
// create function is called many times for one class and must return a new object each time,
// because Run deletes what it gets. Run also shows and resizes the subject, so the object has to
// be a QWidget.
void add_widgets(QVector<Entry>& r)
{
    r.append({"AlarmInfoRefreshButton", "widgets", [](QWidget* parent) -> QObject* { return new AlarmInfoRefreshButton(parent); }, set_AlarmInfoRefreshButton});
    r.append({"Tessera::AlarmLabel", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::AlarmLabel(parent); }, set_Tessera_AlarmLabel});
    r.append({"Tessera::PointLabel", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::PointLabel(parent); }, set_Tessera_PointLabel});
    r.append({"ArcProgressBar", "widgets", [](QWidget* parent) -> QObject* { return new ArcProgressBar(parent); }, set_ArcProgressBar});
    // noSetters takes the place of a setter function; the other steps, such as show, resize and
    // input, still apply to the class.
    r.append({"Tessera::BaseScrollArea", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::BaseScrollArea(parent); }, noSetters});
    // The constructor needs more than a parent, and its arguments come from the normal profile,
    // numbered by position. Construction is thus tried with ordinary values only, and the extremes
    // are left to the setters.
    r.append({"CheckBoxHeaderView", "widgets", [](QWidget* parent) -> QObject* { return new CheckBoxHeaderView(mk::i(mk::Normal, 0), mk::sz(mk::Normal, 1), mk::e<Qt::Orientation>(mk::Normal, 2), parent); }, set_CheckBoxHeaderView});
    r.append({"CommonLabelWidget", "widgets", [](QWidget* parent) -> QObject* { return new CommonLabelWidget(parent); }, set_CommonLabelWidget});
    r.append({"CommonBackUpLabelWidget", "widgets", [](QWidget* parent) -> QObject* { return new CommonBackUpLabelWidget(parent); }, set_CommonBackUpLabelWidget});
    r.append({"CommonTipsWidget", "widgets", [](QWidget* parent) -> QObject* { return new CommonTipsWidget(parent); }, set_CommonTipsWidget});
    r.append({"CustomActionWidget", "widgets", [](QWidget* parent) -> QObject* { return new CustomActionWidget(parent); }, set_CustomActionWidget});
    r.append({"CustomWidgetAction", "widgets", [](QWidget* parent) -> QObject* { return new CustomWidgetAction(parent); }, set_CustomWidgetAction});
    r.append({"Tessera::ToolTip", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::ToolTip(parent); }, set_Tessera_ToolTip});
    r.append({"Tessera::ErrorBitPlot", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::ErrorBitPlot(parent); }, set_Tessera_ErrorBitPlot});
    r.append({"ExpandLabel", "widgets", [](QWidget* parent) -> QObject* { return new ExpandLabel(parent); }, set_ExpandLabel});
    r.append({"ExpandWidget", "widgets", [](QWidget* parent) -> QObject* { return new ExpandWidget(parent); }, set_ExpandWidget});
    r.append({"FreezeTableView", "widgets", [](QWidget* parent) -> QObject* { return new FreezeTableView(parent); }, set_FreezeTableView});
    r.append({"LabelEx", "widgets", [](QWidget* parent) -> QObject* { return new LabelEx(parent); }, set_LabelEx});
    r.append({"Tessera::HeaderItem", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::HeaderItem(mk::b(mk::Normal, 0), parent); }, set_Tessera_HeaderItem});
    r.append({"tessera::IconTextButton", "widgets", [](QWidget* parent) -> QObject* { return new tessera::IconTextButton(parent); }, set_tessera_IconTextButton});
    // The class is used through static functions, so no object of it is built. The entry returns a
    // plain QWidget because Run needs something to show and to send events to.
    r.append({"tessera::InputLayoutStrategy", "widgets", [](QWidget* parent) -> QObject* { return new QWidget(parent); }, set_tessera_InputLayoutStrategy});
    r.append({"IPAddress", "widgets", [](QWidget* parent) -> QObject* { return new IPAddress(parent); }, set_IPAddress});
    r.append({"Tessera::LabelEx", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::LabelEx(parent); }, set_Tessera_LabelEx});
    r.append({"tessera::LayoutButton", "widgets", [](QWidget* parent) -> QObject* { return new tessera::LayoutButton(parent); }, set_tessera_LayoutButton});
    r.append({"loadFileButton", "widgets", [](QWidget* parent) -> QObject* { return new loadFileButton(parent); }, set_loadFileButton});
    // The entry carries the name of the exported abstract class, while the object is a
    // PlainSuccessFrame, since the base itself cannot be instantiated.
    r.append({"abstractFileSuccessFrame", "widgets", [](QWidget* parent) -> QObject* { return new PlainSuccessFrame(parent); }, set_abstractFileSuccessFrame});
    // The object is built without a constructor argument, so the parent goes to adopt together
    // with it. loadFileFrame and Tessera::SideTextButton are handled the same way.
    r.append({"loadFileSuccessFrame", "widgets", [](QWidget* parent) -> QObject* { return adopt(new loadFileSuccessFrame, parent); }, set_loadFileSuccessFrame});
    r.append({"loadFileFrame", "widgets", [](QWidget* parent) -> QObject* { return adopt(new loadFileFrame, parent); }, set_loadFileFrame});
    r.append({"MenuButton", "widgets", [](QWidget* parent) -> QObject* { return new MenuButton(parent); }, set_MenuButton});
    r.append({"MovingColorLabel", "widgets", [](QWidget* parent) -> QObject* { return new MovingColorLabel(parent); }, noSetters});
    r.append({"NClickLabel", "widgets", [](QWidget* parent) -> QObject* { return new NClickLabel(parent); }, set_NClickLabel});
    r.append({"Tessera::PageSelector", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::PageSelector(mk::i(mk::Normal, 0), parent); }, set_Tessera_PageSelector});
    r.append({"Tessera::ProgressBarEx", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::ProgressBarEx(parent); }, set_Tessera_ProgressBarEx});
    // The subject is the QCustomPlot from barsHost. Its meta-object is not that of a registered
    // class, so Run::properties() has nothing to write, and the bars are reached through their
    // setters alone.
    r.append({"Tessera::QTextCPBars", "widgets", [](QWidget* parent) -> QObject* { return barsHost(parent); }, set_Tessera_QTextCPBars});
    r.append({"RoundedWidget", "widgets", [](QWidget* parent) -> QObject* { return new RoundedWidget(parent); }, set_RoundedWidget});
    r.append({"ScrollingText", "widgets", [](QWidget* parent) -> QObject* { return new ScrollingText(parent); }, set_ScrollingText});
    r.append({"ShadowTextWidget", "widgets", [](QWidget* parent) -> QObject* { return new ShadowTextWidget(parent); }, set_ShadowTextWidget});
    r.append({"Tessera::SideTextButton", "widgets", [](QWidget* parent) -> QObject* { return adopt(new Tessera::SideTextButton, parent); }, set_Tessera_SideTextButton});
    r.append({"TableViewWithProgress", "widgets", [](QWidget* parent) -> QObject* { return new TableViewWithProgress(parent); }, set_TableViewWithProgress});
    // Through set_LeftTableViewWithProgress this entry repeats the setter steps of
    // TableViewWithProgress on an object of the derived class, so its constructor and event
    // handling are exercised too.
    r.append({"LeftTableViewWithProgress", "widgets", [](QWidget* parent) -> QObject* { return new LeftTableViewWithProgress(parent); }, set_LeftTableViewWithProgress});
    r.append({"TableWidget", "widgets", [](QWidget* parent) -> QObject* { return new TableWidget(parent); }, noSetters});
    r.append({"TemperatureWidget", "widgets", [](QWidget* parent) -> QObject* { return new TemperatureWidget(parent); }, set_TemperatureWidget});
    r.append({"Tessera::TitleButton", "widgets", [](QWidget* parent) -> QObject* { return new Tessera::TitleButton(parent); }, set_Tessera_TitleButton});
    r.append({"ULabel", "widgets", [](QWidget* parent) -> QObject* { return new ULabel(parent); }, set_ULabel});
    r.append({"UMenu", "widgets", [](QWidget* parent) -> QObject* { return new UMenu(parent); }, set_UMenu});
    r.append({"UMenuButton", "widgets", [](QWidget* parent) -> QObject* { return new UMenuButton(parent); }, noSetters});
    r.append({"WaterProgressBar", "widgets", [](QWidget* parent) -> QObject* { return new WaterProgressBar(parent); }, set_WaterProgressBar});
}

} // namespace monkey
