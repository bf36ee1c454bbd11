#include <tessera/brindleunits/colorpickerdialog.h>

#include <tessera/brindleunits/circletemperaturewidget.h>
#include <tessera/brindleunits/colorluminancepicker.h>
#include <tessera/brindleunits/colorpickerui.h>
#include <tessera/csliderex.h>
#include <tessera/cspinboxex.h>

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace DisplayAdjust {

namespace {

// Height of the band at the top that drags the dialog.
constexpr int kTitleBandHeight = 31;

// One colour channel as it appears on the two pages.
struct Channel {
    CSpinBoxEx* discBox;
    CSliderEx* slider;
    CSpinBoxEx* sliderBox;
    int maximum;
};

struct Assignment {
    Channel channel;
    int value;
};

struct Channels {
    Channel r, g, b, h, s, v;
};

Channels channelsOf(const ColorPickerUI* ui)
{
    return {{ui->redspbox1, ui->redslider, ui->rspbox2, 255},  {ui->greenspbox1, ui->greenslider, ui->gspbox2, 255},
            {ui->bluespbox1, ui->blueslider, ui->bspbox2, 255}, {ui->hspbox1, ui->hslider, ui->hspbox2, 359},
            {ui->cspbox1, ui->cslider, ui->cspbox2, 255},       {ui->lspbox1, ui->lslider, ui->lspbox2, 255}};
}

// Puts the values into their inputs with every one of them blocked from the
// first write to the last, so that none of the writes echoes through the
// slider/spin-box links or the recompute connections. Values are clamped to
// the channel first (an achromatic hue of -1 shows as 0), which also keeps
// the spin boxes from queuing a clamp of their own.
void setSilently(const std::vector<Assignment>& assignments)
{
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(assignments.size() * 3);
    for (const Assignment& a : assignments) {
        blockers.emplace_back(a.channel.discBox);
        blockers.emplace_back(a.channel.slider);
        blockers.emplace_back(a.channel.sliderBox);
    }
    for (const Assignment& a : assignments) {
        const int value = qBound(0, a.value, a.channel.maximum);
        a.channel.discBox->setStaticValue(value);
        a.channel.slider->setStaticValue(value);
        a.channel.sliderBox->setStaticValue(value);
    }
}

} // namespace

ColorPickerDialog::ColorPickerDialog(const QColor& color, QWidget* parent)
    : QDialog(parent)
    , ui(new ColorPickerUI)
{
    setProperty("class", QStringLiteral("ColorPickerDialog"));
    setStyleSheet(QStringLiteral(
        "QDialog.ColorPickerDialog {background-color: rgb(59, 59, 70);color: rgb(230, 230, 230);border: none;}"));
    init(color);
}

ColorPickerDialog::ColorPickerDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new ColorPickerUI)
{
    init(QColor(255, 255, 255, 255));
}

ColorPickerDialog::~ColorPickerDialog()
{
    // The recompute and report connections read the form; cut them before
    // the form goes, so nothing a child sends while the widgets are torn
    // down can reach it.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    delete ui;
}

void ColorPickerDialog::init(const QColor& color)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);

    m_pageIndicator = new QLabel(ui->page1btn->parentWidget());
    m_pageIndicator->setFixedSize(ui->page1btn->width(), 1);
    m_pageIndicator->setStyleSheet(QStringLiteral("background:rgb(58, 147, 252);"));

    initConnect();
    initUiData();
    // The inputs need a valid colour to show; fall back to white.
    m_color = QColor(255, 255, 255, 255);
    setColor(color);
}

void ColorPickerDialog::initUiData()
{
    const QList<QSpinBox*> boxes = getSpinBoxList();
    for (QSpinBox* spinBox : boxes) {
        auto* box = static_cast<CSpinBoxEx*>(spinBox);
        box->setRange(0, 2147483647);
        const bool isHue = box == ui->hspbox1 || box == ui->hspbox2;
        box->setCustomRange(0, isHue ? 359 : 255);
    }
    for (QSpinBox* box : boxes)
        box->setProperty("LightSpinBox", true);
}

void ColorPickerDialog::initConnect()
{
    connect(ui->closebtn, &QToolButton::clicked, this, &ColorPickerDialog::slot_onCloseBtnClicked);
    connect(ui->colorluminancepicker, &ColorLuminancePicker::signal_newHsv, this,
            &ColorPickerDialog::slot_onColorLuminiancePicked);
    connect(ui->circlewidget, &CircleTemperatureWidget::valueChanged, this, &ColorPickerDialog::slot_onCirclePicked);

    // A finished entry is copied to the twin box on the other page first,
    // directly in the emitting box's call.
    const std::pair<CSpinBoxEx*, CSpinBoxEx*> twins[] = {
        {ui->redspbox1, ui->rspbox2}, {ui->greenspbox1, ui->gspbox2}, {ui->bluespbox1, ui->bspbox2},
        {ui->rspbox2, ui->redspbox1}, {ui->gspbox2, ui->greenspbox1}, {ui->bspbox2, ui->bluespbox1},
        {ui->hspbox1, ui->hspbox2},   {ui->cspbox1, ui->cspbox2},     {ui->lspbox1, ui->lspbox2},
        {ui->hspbox2, ui->hspbox1},   {ui->cspbox2, ui->cspbox1},     {ui->lspbox2, ui->lspbox1}};
    for (const auto& pair : twins) {
        QPointer<CSpinBoxEx> twin = pair.second;
        connect(pair.first, &CSpinBoxEx::sigValueChangedComplete, [twin](int value, bool, bool) {
            if (!twin)
                return;
            const QSignalBlocker blocker(twin.data());
            twin->setStaticValue(value);
        });
    }

    // Then the colour is recomputed from the box's page.
    ColorPickerUI* f = ui;
    const std::pair<CSpinBoxEx*, std::function<void(int)>> recompute[] = {
        {f->redspbox1, [this, f](int v) { setRgb(v, f->greenspbox1->value(), f->bluespbox1->value()); }},
        {f->greenspbox1, [this, f](int v) { setRgb(f->redspbox1->value(), v, f->bluespbox1->value()); }},
        {f->bluespbox1, [this, f](int v) { setRgb(f->redspbox1->value(), f->greenspbox1->value(), v); }},
        {f->hspbox1, [this, f](int v) { setHsv(v, f->cspbox1->value(), f->lspbox1->value()); }},
        {f->cspbox1, [this, f](int v) { setHsv(f->hspbox1->value(), v, f->lspbox1->value()); }},
        {f->lspbox1, [this, f](int v) { setHsv(f->hspbox1->value(), f->cspbox1->value(), v); }},
        {f->rspbox2, [this, f](int v) { setRgb(v, f->gspbox2->value(), f->bspbox2->value()); }},
        {f->gspbox2, [this, f](int v) { setRgb(f->rspbox2->value(), v, f->bspbox2->value()); }},
        {f->bspbox2, [this, f](int v) { setRgb(f->rspbox2->value(), f->gspbox2->value(), v); }},
        {f->hspbox2, [this, f](int v) { setHsv(v, f->cspbox2->value(), f->lspbox2->value()); }},
        {f->cspbox2, [this, f](int v) { setHsv(f->hspbox2->value(), v, f->lspbox2->value()); }},
        {f->lspbox2, [this, f](int v) { setHsv(f->hspbox2->value(), f->cspbox2->value(), v); }}};
    for (const auto& entry : recompute) {
        const std::function<void(int)> apply = entry.second;
        connect(entry.first, &CSpinBoxEx::sigValueChangedComplete, this,
                [apply](int value, bool, bool) { apply(value); });
    }

    // A slider recomputes on every move, from the sliders.
    const std::pair<CSliderEx*, std::function<void(int)>> fromSliders[] = {
        {f->redslider, [this, f](int v) { setRgb(v, f->greenslider->value(), f->blueslider->value()); }},
        {f->greenslider, [this, f](int v) { setRgb(f->redslider->value(), v, f->blueslider->value()); }},
        {f->blueslider, [this, f](int v) { setRgb(f->redslider->value(), f->greenslider->value(), v); }},
        {f->hslider, [this, f](int v) { setHsv(v, f->cslider->value(), f->lslider->value()); }},
        {f->cslider, [this, f](int v) { setHsv(f->hslider->value(), v, f->lslider->value()); }},
        {f->lslider, [this, f](int v) { setHsv(f->hslider->value(), f->cslider->value(), v); }}};
    for (const auto& entry : fromSliders) {
        const std::function<void(int)> apply = entry.second;
        connect(entry.first, &QSlider::valueChanged, this, [apply](int value) { apply(value); });
    }

    connect(ui->buttonGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton* button, bool checked) {
                if (!checked)
                    return;
                if (button == ui->page1btn)
                    ui->stackedWidget->setCurrentIndex(0);
                else if (button == ui->page2btn)
                    ui->stackedWidget->setCurrentIndex(1);
                moveLabel();
            });

    // The colour reported is always the disc page's R, G and B, opaque.
    auto emitColor = [this, f]() {
        emit signal_colorChanged(
            QColor(f->redspbox1->value(), f->greenspbox1->value(), f->bluespbox1->value(), 255));
    };
    for (const auto& entry : recompute) {
        connect(entry.first, &CSpinBoxEx::sigValueChangedComplete, this,
                [emitColor](int, bool isComplete, bool) {
                    if (isComplete)
                        emitColor();
                });
    }
    for (const auto& entry : fromSliders)
        connect(entry.first, &QSlider::sliderReleased, this, emitColor);
    connect(ui->colorluminancepicker, &ColorLuminancePicker::signal_newHsvbyMouseReleased, this,
            [emitColor](int, int, int) { emitColor(); });
    connect(ui->circlewidget, &CircleTemperatureWidget::valueChangedByMouseReleased, this,
            [emitColor](int, int, int) { emitColor(); });
}

void ColorPickerDialog::setColor(const QColor& color)
{
    if (!color.isValid())
        return;
    m_color = color;
    const int h = color.hsvHue();
    const int s = color.hsvSaturation();
    const int v = color.value();
    const Channels c = channelsOf(ui);
    setSilently({{c.r, color.red()}, {c.g, color.green()}, {c.b, color.blue()}, {c.h, h}, {c.s, s}, {c.v, v}});
    ui->circlewidget->setHueSaturation(h, s);
    ui->colorluminancepicker->slot_setColor(h, s, v);
    showPreview();
}

QColor ColorPickerDialog::getColor() const
{
    return m_color;
}

QList<QSpinBox*> ColorPickerDialog::getSpinBoxList()
{
    return {ui->redspbox1, ui->bluespbox1, ui->greenspbox1, ui->hspbox1, ui->cspbox1, ui->lspbox1,
            ui->rspbox2,   ui->bspbox2,    ui->gspbox2,     ui->hspbox2, ui->cspbox2, ui->lspbox2};
}

void ColorPickerDialog::setTitleBarVisible(bool visible)
{
    m_isMovable = false;
    m_isDragging = false;
    ui->titleBar->setVisible(visible);
    ui->label_2->hide();
    ui->verticalSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui->verticalSpacer_2->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui->verticalLayout_2->invalidate();
}

void ColorPickerDialog::setColorPickerCursorPos(bool on)
{
    m_colorPickerCursorPos = on;
}

QFrame* ColorPickerDialog::frame() const
{
    return ui->frame;
}

QStackedWidget* ColorPickerDialog::stackedWidget() const
{
    return ui->stackedWidget;
}

QPushButton* ColorPickerDialog::page1Btn() const
{
    return ui->page1btn;
}

QPushButton* ColorPickerDialog::page2Btn() const
{
    return ui->page2btn;
}

QLayout* ColorPickerDialog::horizontalLayout() const
{
    return ui->horizontalLayout_2;
}

void ColorPickerDialog::setRgb(int r, int g, int b)
{
    r = qBound(0, r, 255);
    g = qBound(0, g, 255);
    b = qBound(0, b, 255);
    m_color = QColor(r, g, b, 255);
    const int h = m_color.hsvHue();
    const int s = m_color.hsvSaturation();
    const int v = m_color.value();
    const Channels c = channelsOf(ui);
    setSilently({{c.r, r}, {c.g, g}, {c.b, b}, {c.h, h}, {c.s, s}, {c.v, v}});
    ui->colorluminancepicker->slot_setColor(h, s, v);
    showPreview();
    ui->circlewidget->setHueSaturation(h, s);
}

void ColorPickerDialog::setHsv(int h, int s, int v)
{
    h = qBound(0, h, 359);
    s = qBound(0, s, 255);
    v = qBound(0, v, 255);
    m_color = QColor::fromHsv(h, s, v, 255);
    const Channels c = channelsOf(ui);
    setSilently({{c.r, m_color.red()}, {c.g, m_color.green()}, {c.b, m_color.blue()}, {c.h, h}, {c.s, s}, {c.v, v}});
    ui->colorluminancepicker->slot_setColor(h, s, v);
    showPreview();
    ui->circlewidget->setHueSaturation(h, s);
}

void ColorPickerDialog::showPreview()
{
    const QString sheet = QStringLiteral("background-color:rgb(%1, %2, %3);")
                              .arg(m_color.red())
                              .arg(m_color.green())
                              .arg(m_color.blue())
                          + QStringLiteral("border-radius:2px; border:1px solid #0C0C0C;");
    // Re-applying an equal sheet would only re-polish the label.
    if (ui->lumshowlabel->styleSheet() != sheet)
        ui->lumshowlabel->setStyleSheet(sheet);
}

void ColorPickerDialog::moveLabel()
{
    if (!m_pageIndicator)
        return;
    const QPushButton* button = ui->stackedWidget->currentIndex() != 0 ? ui->page2btn : ui->page1btn;
    m_pageIndicator->move(button->pos());
}

void ColorPickerDialog::slot_onCloseBtnClicked()
{
    accept();
}

void ColorPickerDialog::slot_onColorLuminiancePicked(int h, int s, int v)
{
    h = qBound(-1, h, 359);
    s = qBound(0, s, 255);
    v = qBound(0, v, 255);
    m_color = QColor::fromHsv(h, s, v, 255);
    const Channels c = channelsOf(ui);
    setSilently({{c.r, m_color.red()}, {c.g, m_color.green()}, {c.b, m_color.blue()}, {c.v, v}});
    showPreview();
}

void ColorPickerDialog::slot_onCirclePicked(int r, int g, int b)
{
    const QColor picked(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
    const int h = picked.hsvHue();
    const int s = picked.hsvSaturation();
    int v = ui->lspbox1->value();
    if (v == 0) {
        // A pick on the disc never yields black: raise I first, and let the
        // change travel to the slider page's slider.
        ui->lspbox1->setStaticValue(255);
        ui->lspbox2->setStaticValue(255);
        v = ui->lspbox1->value();
    }
    m_color = QColor::fromHsv(h, s, qBound(0, v, 255), 255);
    const Channels c = channelsOf(ui);
    setSilently({{c.r, m_color.red()}, {c.g, m_color.green()}, {c.b, m_color.blue()}, {c.h, h}, {c.s, s}});
    showPreview();
    ui->colorluminancepicker->slot_setColor(h, s, v);
}

void ColorPickerDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void ColorPickerDialog::showEvent(QShowEvent* event)
{
    moveLabel();
    QDialog::showEvent(event);
}

void ColorPickerDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int y = event->pos().y();
        if (y >= 0 && y < kTitleBandHeight) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            m_isDragging = true;
        } else {
            m_isDragging = false;
        }
    }
    QWidget::mousePressEvent(event);
}

void ColorPickerDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isMovable) {
        if (isMaximized()) {
            event->ignore();
        } else if (m_isDragging) {
            move(event->globalPos() - m_dragOffset);
            event->accept();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ColorPickerDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset = QPoint(0, 0);
    m_isDragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace DisplayAdjust
