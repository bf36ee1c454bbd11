/*
 * Draws two push buttons whose fill swings between a bright and a dark blue while they are
 * switched on. Both get the same endless animation from buildBreathing; it writes the button's
 * background and textOpacity properties, whose setters request a repaint, and paintEvent reads the
 * stored values. BreatButton ties its breathing to the checked state, while CutBreatButton is not
 * checkable and flips its own m_open on each click. Disabling a button stops the animation but
 * keeps the state, leaves the painting to the style, and enabling it starts the breath again.
 */
#include <tessera/breatbutton.h>

#include "tessera/private/bounds.h"

#include <applicationtheme/uapplicationtheme.h>

#include <QEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

const QColor kBreathBright(23, 125, 220);
const QColor kBreathDark(56, 72, 126);

// The step has no parent; the group it is added to takes it over. The property is found by name at
// run time, so renaming background or textOpacity on a button breaks the animation without a
// compile error.
QPropertyAnimation* breathStep(QObject* target, const char* property, const QVariant& from, const QVariant& to,
                               int duration, QEasingCurve::Type easing)
{
    auto* animation = new QPropertyAnimation(target, property);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(easing);
    return animation;
}

// One breath a second, for ever: the fill goes dark and comes back while the
// text dims, recovers and then holds for the rest of the second, so both
// sequences stay in step at 1000 ms.
QParallelAnimationGroup* buildBreathing(QObject* button)
{
    auto* group = new QParallelAnimationGroup(button);
    group->setLoopCount(-1);

    auto* fill = new QSequentialAnimationGroup(group);
    fill->addAnimation(breathStep(button, "background", kBreathBright, kBreathDark, 400, QEasingCurve::OutQuad));
    fill->addAnimation(breathStep(button, "background", kBreathDark, kBreathBright, 600, QEasingCurve::OutQuad));

    auto* text = new QSequentialAnimationGroup(group);
    text->addAnimation(breathStep(button, "textOpacity", 1.0, 0.6, 400, QEasingCurve::OutQuad));
    text->addAnimation(breathStep(button, "textOpacity", 0.6, 1.0, 400, QEasingCurve::InQuad));
    text->addAnimation(breathStep(button, "textOpacity", 1.0, 1.0, 200, QEasingCurve::Linear));

    group->addAnimation(fill);
    group->addAnimation(text);
    return group;
}

// QPushButton's own painting, with the icon size bounded to what a picture
// may take (a host's huge icon size would only fail to allocate).
void paintPushButton(QPushButton* button, const QStyleOptionButton& from)
{
    // The style reads the icon size from the option, so a bounded copy is enough and the button's
    // own iconSize stays as the host set it.
    QStyleOptionButton option(from);
    option.iconSize = tessera::bounds::pictureSize(option.iconSize);
    QStylePainter painter(button);
    painter.drawControl(QStyle::CE_PushButton, option);
}

// The fill before the animation has produced a colour of its own.
QColor fillOr(const QColor& color)
{
    return color.isValid() ? color : kBreathBright;
}

} // namespace

// ---------------------------------------------------------------- BreatButton

BreatButton::BreatButton(QWidget* parent)
    : BreatButton(QString(), parent)
{
}

BreatButton::BreatButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    init();
    setCheckable(true);
    // Connected before a host can connect its own slots, so the breathing has already switched
    // when they run. setChecked does not emit clicked, which is why setBreath drives the animation
    // itself.
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        m_breath = checked;
        if (checked)
            startBreathing();
        else
            m_animationGroup->stop();
    });
}

BreatButton::~BreatButton() = default;

void BreatButton::init()
{
    m_animationGroup = buildBreathing(this);
}

void BreatButton::startBreathing()
{
    // A disabled button paints plainly; enabling it starts the breath anew.
    if (isEnabled())
        m_animationGroup->start();
}

// On a disabled button only the state is recorded: setBreath(true) leaves it checked with the
// animation stopped, and changeEvent starts it once the button is enabled.
void BreatButton::setBreath(bool on)
{
    m_breath = on;
    if (on)
        startBreathing();
    else
        m_animationGroup->stop();
    // A slot on toggled() may delete the button.
    const QPointer<BreatButton> self(this);
    setChecked(on);
    if (!self)
        return;
    update();
}

QSize BreatButton::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()) + 32, 30);
}

QColor BreatButton::background() const
{
    return m_background;
}

void BreatButton::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

double BreatButton::textOpacity() const
{
    return m_textOpacity;
}

void BreatButton::setTextOpacity(double opacity)
{
    m_textOpacity = opacity;
    update();
}

void BreatButton::mousePressEvent(QMouseEvent* event)
{
    // A slot on pressed() may delete the button.
    const QPointer<BreatButton> self(this);
    QPushButton::mousePressEvent(event);
    if (!self)
        return;
    emit signal_pressed();
}

// A click is handled inside the base call, so the breathing has already switched by the time
// signal_released goes out.
void BreatButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A slot on clicked() may delete the button.
    const QPointer<BreatButton> self(this);
    QPushButton::mouseReleaseEvent(event);
    if (!self)
        return;
    emit signal_released();
}

void BreatButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!isEnabled() || !m_breath) {
        paintPlain();
        return;
    }

    QPainter painter(this);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillOr(m_background));
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the height makes the ends round: 15 at the hinted height of 30.
    const int radius = height() / 2;
    painter.drawRoundedRect(rect(), radius, radius);
    // Brings back the default pen; with the NoPen used for the fill the text would not be drawn.
    painter.restore();

    if (!icon().isNull()) {
        const int textWidth = painter.fontMetrics().horizontalAdvance(text());
        const QSize iconSz = tessera::bounds::pictureSize(iconSize());
        // Icon, a 4 pixel gap and text are centred as one block. In a 200 pixel wide button with
        // 60 pixels of text and a 16 pixel icon, x is (200 - 80) / 2 = 60 and the text starts at
        // 80.
        const int x = (width() - (textWidth + iconSz.width() + 4)) / 2;
        painter.drawPixmap(QPoint(x, (height() - iconSz.height()) / 2),
                           icon().pixmap(iconSz, QIcon::Normal, QIcon::Off));
        // Set after the icon is drawn, so only the text fades.
        painter.setOpacity(m_textOpacity);
        const int textLeft = x + iconSz.width() + 4;
        painter.drawText(QRect(textLeft, 0, width() - textLeft, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    } else {
        painter.setOpacity(m_textOpacity);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

void BreatButton::paintPlain()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintPushButton(this, option);
}

void BreatButton::changeEvent(QEvent* event)
{
    // Qt sends this after the state has changed, also when a parent is disabled or enabled, so
    // isEnabled() gives the new state. A stopped animation starts over from its first step.
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_animationGroup->stop();
        else if (isChecked())
            m_animationGroup->start();
    }
    QPushButton::changeEvent(event);
}

// ------------------------------------------------------------- CutBreatButton

CutBreatButton::CutBreatButton(QWidget* parent)
    : CutBreatButton(QString(), parent)
{
}

CutBreatButton::CutBreatButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    init();
    // m_open is settled before signal_clicked goes out, so a slot can read isOpenBreath(). The
    // signal stays last because a slot may delete the button.
    connect(this, &QAbstractButton::clicked, this, [this]() {
        if (m_open) {
            m_open = false;
            m_animationGroup->stop();
            // A stopped animation no longer asks for repaints, so the closed look needs its own
            // request.
            update();
        } else {
            m_open = true;
            startBreathing();
        }
        emit signal_clicked(m_open);
    });
}

CutBreatButton::~CutBreatButton() = default;

void CutBreatButton::init()
{
    m_animationGroup = buildBreathing(this);
}

void CutBreatButton::startBreathing()
{
    if (isEnabled())
        m_animationGroup->start();
}

// Doesn't emit signal_clicked, so a slot on that signal can call it without looping. An unchanged
// state returns early and leaves a running breath undisturbed.
void CutBreatButton::setIsOpenBreath(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    if (open)
        startBreathing();
    else
        m_animationGroup->stop();
    update();
}

bool CutBreatButton::isOpenBreath() const
{
    return m_open;
}

QColor CutBreatButton::background() const
{
    return m_background;
}

void CutBreatButton::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

double CutBreatButton::textOpacity() const
{
    return m_textOpacity;
}

void CutBreatButton::setTextOpacity(double opacity)
{
    m_textOpacity = opacity;
    update();
}

void CutBreatButton::mousePressEvent(QMouseEvent* event)
{
    // A slot on pressed() may delete the button.
    const QPointer<CutBreatButton> self(this);
    QPushButton::mousePressEvent(event);
    if (!self)
        return;
    emit signal_pressed();
}

void CutBreatButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A slot on clicked() or signal_clicked() may delete the button.
    const QPointer<CutBreatButton> self(this);
    QPushButton::mouseReleaseEvent(event);
    if (!self)
        return;
    emit signal_released();
}

void CutBreatButton::enterEvent(QEvent*)
{
    m_hovered = true;
    update();
}

void CutBreatButton::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

void CutBreatButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!isEnabled()) {
        paintPlain();
        return;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QColor(QStringLiteral("#43434B")));
    painter.save();
    // Open wins over hovered, so a breathing button does not change under the mouse. The theme
    // colours are looked up on each paint; a change through setColor shows at the next repaint.
    if (m_open) {
        painter.setBrush(fillOr(m_background));
        painter.drawRoundedRect(rect(), 3.0, 3.0);
    } else if (m_hovered) {
        painter.setBrush(UApplicationTheme::instance()->color(104));
        painter.drawRoundedRect(rect(), 3.0, 3.0);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(UApplicationTheme::instance()->color(103));
        painter.drawRoundedRect(rect(), 2.0, 2.0);
    }
    painter.restore();
    paintIcon(painter);
}

void CutBreatButton::paintIcon(QPainter& painter)
{
    if (icon().isNull())
        return;
    const QSize iconSz = tessera::bounds::pictureSize(iconSize());
    const QPixmap pixmap = icon().pixmap(iconSz, QIcon::Normal, QIcon::Off);
    // pixmap() may return a picture smaller than asked for; drawing it into a rectangle of the
    // full icon size scales it up, and the centring stays right.
    const QRect target(QPoint((width() - iconSz.width()) / 2, (height() - iconSz.height()) / 2), iconSz);
    painter.drawPixmap(target, pixmap);
}

void CutBreatButton::paintPlain()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintPushButton(this, option);
}

void CutBreatButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_animationGroup->stop();
        // The button is not checkable, so its open state is what a checked
        // state is to BreatButton: an open button breathes again once enabled.
        else if (m_open)
            m_animationGroup->start();
    }
    QPushButton::changeEvent(event);
}
