#include "gallerypage.h"

#include <tessera/tessera.h>

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <functional>

namespace {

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

void hover(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
    // The sheet's :hover follows the attribute the real mouse would set.
    widget->setAttribute(Qt::WA_UnderMouse, true);
}

// One row: a label and the same control built once per state.
struct Row {
    QString name;
    std::function<QWidget*(QWidget* parent)> create;
    // Puts the control into a state; false when the control has no such state.
    std::function<bool(QWidget* control, const QString& state)> apply;
};

template <class Box>
bool applySpinState(QWidget* control, const QString& state)
{
    auto* box = static_cast<Box*>(control);
    if (state == QLatin1String("hover"))
        hover(box);
    else if (state == QLatin1String("Mixed"))
        box->setAcceptLineText(true);
    else if (state == QLatin1String("disabled"))
        box->setEnabled(false);
    else if (state == QLatin1String("alarm")) {
        if constexpr (std::is_same<Box, VSpinBox>::value || std::is_same<Box, VDoubleSpinBox>::value)
            return false;
        else
            box->setIsAlarm(true);
    } else if (state == QLatin1String("ticks"))
        return false;
    return true;
}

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
    } else if (state == QLatin1String("alarm"))
        return false;
    return true;
}

template <class Slider>
QWidget* makeSlider(QWidget* parent)
{
    auto* slider = new Slider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setStaticValue(60);
    slider->setFixedWidth(106);
    // Ticks centre on the host sheet's 12 px handle.
    slider->setCusHandleWidth(12);
    return slider;
}

QWidget* createValueEntryPage()
{
    auto* page = new QWidget;
    // The spin boxes' compiled-in sheet and the host's slider sheet, for the
    // whole page.
    page->setStyleSheet(QssLoader::load(QStringLiteral(":/customwidgetex.css")) + QLatin1String(kSliderSheet));
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(10);

    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"),   QStringLiteral("Mixed"),
                                QStringLiteral("alarm"),  QStringLiteral("disabled"), QStringLiteral("ticks")};
    for (int column = 0; column < states.size(); ++column)
        grid->addWidget(new QLabel(states[column]), 0, column + 1);

    const QList<Row> rows = {
        {QStringLiteral("VSpinBox"),
         [](QWidget* p) {
             auto* box = new VSpinBox(p);
             box->setRange(0, 255);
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
        {QStringLiteral("CSliderEx"), makeSlider<CSliderEx>, applySliderState<CSliderEx>},
        {QStringLiteral("CBrightnessSliderEx"), makeSlider<CBrightnessSliderEx>,
         applySliderState<CBrightnessSliderEx>},
        {QStringLiteral("CSliderLogEx"), makeSlider<CSliderLogEx>, applySliderState<CSliderLogEx>},
        {QStringLiteral("CSliderOpenUpEx"), makeSlider<CSliderOpenUpEx>, applySliderState<CSliderEx>},
    };

    int row = 1;
    for (const Row& r : rows) {
        grid->addWidget(new QLabel(r.name), row, 0);
        for (int column = 0; column < states.size(); ++column) {
            QWidget* control = r.create(page);
            control->setMinimumWidth(100);
            if (!r.apply(control, states[column])) {
                delete control;
                continue;
            }
            grid->addWidget(control, row, column + 1);
        }
        ++row;
    }

    grid->addWidget(new QLabel(QStringLiteral("CLineEditEx")), row, 0);
    auto* edit = new CLineEditEx(page);
    edit->setText(QStringLiteral("selects all on focus"));
    grid->addWidget(edit, row, 1, 1, 2);
    auto* disabledEdit = new CLineEditEx(page);
    disabledEdit->setText(QStringLiteral("disabled"));
    disabledEdit->setEnabled(false);
    grid->addWidget(disabledEdit, row, 5);

    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(states.size() + 1, 1);
    return page;
}

} // namespace

GALLERY_PAGE(20, QStringLiteral("valueentry"), QStringLiteral("Value entry"), createValueEntryPage, nullptr);
