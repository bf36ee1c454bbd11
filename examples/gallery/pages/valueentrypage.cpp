/*
 * Builds a gallery page that shows several spin box and slider classes once per state, side by
 * side, with a line edit section below. createValueEntryPage sets the style sheets, then describes
 * the spin boxes and sliders as Rows: how to create a control and how to put it into a named
 * state. addSection walks rows and states, builds a fresh control for each cell and lets the row's
 * apply function change it. The state names are the link between the two: the strings in the
 * column lists must match, letter case included, those the apply functions compare.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <functional>

namespace {

using Gallery::heading;
using Gallery::hover;
using Gallery::noState;

// The host's look for the sliders' state property: the library only sets
// "SliderState", the sheet is the host's.
const char* const kSliderSheet = R"(
QSlider::groove:horizontal { height: 4px; background: rgb(67, 67, 75); border-radius: 2px; }
QSlider::sub-page:horizontal { background: rgb(47, 84, 235); border-radius: 2px; }
QSlider::handle:horizontal { width: 12px; margin: -4px 0; border-radius: 6px; background: rgb(200, 200, 205); }
QSlider[SliderState="Hover"]::handle:horizontal { background: rgb(197, 221, 254); }
QSlider[SliderState="Mixed"]::handle:horizontal { background: rgb(235, 188, 21); }
QSlider[SliderState="Mixed"]::sub-page:horizontal { background: rgb(67, 67, 75); }
QSlider::handle:horizontal:disabled { background: rgb(90, 90, 95); }
QSlider::sub-page:horizontal:disabled { background: rgba(47, 84, 235, 0.3); }
)";

// The host's rules for the double spin boxes' step buttons. The library's
// sheet gives its arrows to CDoubleSpinBoxEx and to every QSpinBox; the plain
// VDoubleSpinBox and CBrightnessDoubleSpinBoxEx are the host's to style, and
// without a rule for their buttons the style draws the buttons bare. The
// disabled line edit's text is dimmed as the spin boxes' is.
const char* const kDoubleButtonSheet = R"(
QDoubleSpinBox::up-button { image: url(":/image/spinbox/up_normal.png"); background: rgb(103, 103, 114); height: 10px; }
QDoubleSpinBox::up-button:hover { background: rgb(136, 136, 145); }
QDoubleSpinBox::up-button:pressed { background: rgb(78, 78, 85); }
QDoubleSpinBox::up-button:disabled { image: url(":/image/spinbox/up_disable.png"); background: rgb(41, 41, 45); }
QDoubleSpinBox::down-button { image: url(":/image/spinbox/down_normal.png"); background: rgb(103, 103, 114); height: 10px; }
QDoubleSpinBox::down-button:hover { background: rgb(136, 136, 145); }
QDoubleSpinBox::down-button:pressed { background: rgb(78, 78, 85); }
QDoubleSpinBox::down-button:disabled { image: url(":/image/spinbox/down_disable.png"); background: rgb(41, 41, 45); }
QLineEdit:disabled { color: rgba(255, 255, 255, 0.3); }
)";

constexpr int kControlWidth = 90;

QLabel* className(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.85);"));
    return label;
}

// One row: a label and the same control built once per state.
struct Row {
    QString name;
    // Called once per state, so it has to return a new control each time: apply changes the
    // control for good and nothing resets it for the next column.
    std::function<QWidget*(QWidget* parent)> create;
    // Puts the control into a state; false when the control has no such state.
    std::function<bool(QWidget* control, const QString& state)> apply;
};

// Returns true for a name it doesn't know, which is how "normal" works: no branch matches and the
// control keeps the look create gave it. A misspelt state therefore shows up as a normal control,
// not as an empty cell.
template <class Box>
bool applySpinState(QWidget* control, const QString& state)
{
    // The cast is unchecked, so Box has to be the class, or a base of the class, that the same
    // row's create function builds.
    auto* box = static_cast<Box*>(control);
    if (state == QLatin1String("hover"))
        hover(box);
    else if (state == QLatin1String("Mixed"))
        box->setAcceptLineText(true);
    else if (state == QLatin1String("disabled"))
        box->setEnabled(false);
    else if (state == QLatin1String("alarm")) {
        // Decided at compile time, so setIsAlarm is not looked up in the two plain classes and
        // they need not have it. The comparison is exact: a class derived from VSpinBox would
        // still take the alarm branch.
        if constexpr (std::is_same<Box, VSpinBox>::value || std::is_same<Box, VDoubleSpinBox>::value)
            return false;
        else
            box->setIsAlarm(true);
    }
    return true;
}

// The slider counterpart of applySpinState. It has no refusing branch, so a slider row fills all
// its columns.
template <class Slider>
bool applySliderState(QWidget* control, const QString& state)
{
    auto* slider = static_cast<Slider*>(control);
    if (state == QLatin1String("hover"))
        hover(slider);
    else if (state == QLatin1String("Mixed"))
        slider->setIsMix(true);
    else if (state == QLatin1String("disabled"))
        slider->setEnabled(false);
    else if (state == QLatin1String("ticks")) {
        slider->setTickValue(QList<int>{0, 25, 50, 75, 100});
        slider->setTickVisible(true);
    }
    return true;
}

// Has the signature of Row::create, so an instantiation can go straight into a row without a
// lambda.
template <class Slider>
QWidget* makeSlider(QWidget* parent)
{
    auto* slider = new Slider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setStaticValue(60);
    slider->setFixedWidth(kControlWidth);
    // Ticks centre on the host sheet's 12 px handle.
    slider->setCusHandleWidth(12);
    return slider;
}

// A section of the page: a heading, its states across, its classes down.
int addSection(QGridLayout* grid, int row, QWidget* page, const QString& title, const QStringList& states,
               const QList<Row>& rows)
{
    // Room above every section but the first.
    if (row > 0)
        grid->setRowMinimumHeight(row++, 8);
    grid->addWidget(heading(title), row, 0);
    for (int column = 0; column < states.size(); ++column)
        grid->addWidget(Gallery::note(states[column]), row, column + 1, Qt::AlignBottom);
    ++row;
    for (const Row& r : rows) {
        grid->addWidget(className(r.name), row, 0);
        for (int column = 0; column < states.size(); ++column) {
            QWidget* control = r.create(page);
            control->setFixedWidth(kControlWidth);
            if (!r.apply(control, states[column])) {
                // The control is already a child of the page but not yet in the grid. Left alive
                // it would stay on the page outside any cell, so it goes before the placeholder is
                // added.
                delete control;
                grid->addWidget(noState(), row, column + 1);
                continue;
            }
            grid->addWidget(control, row, column + 1);
        }
        ++row;
    }
    // The first free row, from which the next section starts. The spin boxes put their heading in
    // row 0 and seven controls rows in 1 to 7, which gives 8; the sliders then take gap row 8,
    // heading row 9 and rows 10 to 13, which gives 14.
    return row;
}

// The page is returned without a parent, so the caller has to take it over; the page in turn owns
// its grid and controls. The library's sheet is joined in first because, between rules of equal
// weight, Qt lets the later one win, so the host's rules can override it.
QWidget* createValueEntryPage()
{
    auto* page = new QWidget;
    // The spin boxes' compiled-in sheet and the host's own rules, for the
    // whole page.
    page->setStyleSheet(QssLoader::load(QStringLiteral(":/customwidgetex.css")) + QLatin1String(kDoubleButtonSheet)
                        + QLatin1String(kSliderSheet));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    const QList<Row> spinRows = {
        {QStringLiteral("VSpinBox"),
         [](QWidget* p) {
             auto* box = new VSpinBox(p);
             box->setRange(0, 255);
             // The range comes first: against QSpinBox's default maximum of 99, a value of 128
             // would be cut to 99.
             box->setValue(128);
             return box;
         },
         applySpinState<VSpinBox>},
        {QStringLiteral("VSpinBox, unit"),
         [](QWidget* p) {
             auto* box = new VSpinBox(p);
             box->setRange(0, 100);
             box->setValue(40);
             box->setButtonText(QStringLiteral("%"));
             return box;
         },
         applySpinState<VSpinBox>},
        {QStringLiteral("VDoubleSpinBox"),
         [](QWidget* p) {
             auto* box = new VDoubleSpinBox(p);
             box->setRange(0, 10);
             box->setDecimals(1);
             box->setValue(2.2);
             box->setSuffix(QStringLiteral(" ms"));
             return box;
         },
         applySpinState<VDoubleSpinBox>},
        {QStringLiteral("CSpinBoxEx"),
         [](QWidget* p) {
             auto* box = new CSpinBoxEx(p, true);
             box->setRange(0, 100);
             box->setValue(75);
             box->setMulti(true);
             box->setMulti(false);
             return box;
         },
         applySpinState<CSpinBoxEx>},
        {QStringLiteral("CBrightnessSpinBoxEx"),
         [](QWidget* p) {
             auto* box = new CBrightnessSpinBoxEx(p);
             box->setRange(0, 100);
             box->setValue(50);
             return box;
         },
         applySpinState<CBrightnessSpinBoxEx>},
        {QStringLiteral("CDoubleSpinBoxEx"),
         [](QWidget* p) {
             auto* box = new CDoubleSpinBoxEx(p, true);
             box->setRange(0, 100);
             box->setValue(12.5);
             return box;
         },
         applySpinState<CDoubleSpinBoxEx>},
        {QStringLiteral("CBrightnessDoubleSpinBoxEx"),
         [](QWidget* p) {
             auto* box = new CBrightnessDoubleSpinBoxEx(p);
             box->setRange(0, 100);
             box->setValue(33.3);
             return box;
         },
         applySpinState<CBrightnessDoubleSpinBoxEx>},
    };
    const QList<Row> sliderRows = {
        {QStringLiteral("CSliderEx"), makeSlider<CSliderEx>, applySliderState<CSliderEx>},
        {QStringLiteral("CBrightnessSliderEx"), makeSlider<CBrightnessSliderEx>,
         applySliderState<CBrightnessSliderEx>},
        {QStringLiteral("CSliderLogEx"), makeSlider<CSliderLogEx>, applySliderState<CSliderLogEx>},
        {QStringLiteral("CSliderOpenUpEx"), makeSlider<CSliderOpenUpEx>, applySliderState<CSliderEx>},
    };

    // The order of the names is the order of the columns. The alarm column shows the placeholder
    // in the first three rows, whose classes applySpinState refuses for it.
    int row = addSection(grid, 0, page, QStringLiteral("Spin boxes"),
                         {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("Mixed"),
                          QStringLiteral("alarm"), QStringLiteral("disabled")},
                         spinRows);
    row = addSection(grid, row, page, QStringLiteral("Sliders"),
                     {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("Mixed"),
                      QStringLiteral("disabled"), QStringLiteral("ticks")},
                     sliderRows);

    // This section is laid out by hand, since its first control spans two columns: gap in row 14,
    // heading in row 15, the edits in row 16.
    grid->setRowMinimumHeight(row++, 8);
    grid->addWidget(heading(QStringLiteral("Line edit")), row, 0);
    grid->addWidget(Gallery::note(QStringLiteral("normal")), row, 1, Qt::AlignBottom);
    grid->addWidget(Gallery::note(QStringLiteral("disabled")), row, 3, Qt::AlignBottom);
    ++row;
    grid->addWidget(className(QStringLiteral("CLineEditEx")), row, 0);
    auto* edit = new CLineEditEx(page);
    edit->setText(QStringLiteral("selects all on focus"));
    // Two cells and the gap between them: 2 * 90 + 8 = 188 pixels.
    edit->setFixedWidth(2 * kControlWidth + grid->horizontalSpacing());
    grid->addWidget(edit, row, 1, 1, 2);
    auto* disabledEdit = new CLineEditEx(page);
    disabledEdit->setText(QStringLiteral("no input"));
    disabledEdit->setEnabled(false);
    disabledEdit->setFixedWidth(kControlWidth);
    grid->addWidget(disabledEdit, row, 3);

    // Row 17 and column 6 lie past the last used ones and take up the spare space, which keeps the
    // controls packed at the top left.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(6, 1);
    return page;
}

} // namespace

GALLERY_PAGE(20, QStringLiteral("valueentry"), QStringLiteral("Value entry"), createValueEntryPage, nullptr);
