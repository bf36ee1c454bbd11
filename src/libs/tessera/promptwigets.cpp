#include <tessera/promptwigets.h>

#include "dialogshadow_p.h"
#include "promptwigets_p.h"
#include "tessera/private/bounds.h"
#include "tessera/private/tlog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

using TesseraPrivate::hintLevelName;
using TesseraPrivate::hintTextWidth;
using TesseraPrivate::setStateProperty;

namespace {
// Long enough that the tool tip of a cut text stays while the user reads it.
constexpr int kTextToolTipDuration = 86400000;
} // namespace

// ---- EditAreaHint ----

EditAreaHint::EditAreaHint(QWidget* parent)
    : QFrame(parent)
{
    buildUI();
    connectSignal();
}

EditAreaHint::~EditAreaHint() = default;

void EditAreaHint::buildUI()
{
    setMinimumSize(m_minWidth, m_minHeight);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(14, 14);

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setToolTipDuration(kTextToolTipDuration);

    m_closeBtn = new QToolButton(this);
    m_closeBtn->setObjectName(QStringLiteral("EditAreaHintCloseBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->hide();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(m_spacing);
    layout->setContentsMargins(m_horizontalMargin, m_verticalMargin, m_horizontalMargin, m_verticalMargin);
    layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(m_closeBtn, 0, Qt::AlignVCenter);
    layout->addSpacing(10);
}

void EditAreaHint::connectSignal()
{
    connect(m_timer, &QTimer::timeout, this, &EditAreaHint::slot_hideHintWidget);
    connect(m_closeBtn, &QToolButton::clicked, this, &EditAreaHint::slot_hideHintWidget);
}

void EditAreaHint::setText(const QString& text, eToastHintLevel level, bool autoHide, bool showClose)
{
    m_text = text;
    m_level = level;
    m_closeBtn->setHidden(!showClose);
    updateText(text);
    // A hint that is to stay must not be hidden by the time-out of the one
    // it replaces.
    if (autoHide)
        m_timer->start(m_timeout);
    else
        m_timer->stop();

    const QString value = hintLevelName(level);
    setStateProperty(m_iconLabel, "EditAreaHintIconLabel", value);
    setStateProperty(this, "EditAreaHintFrame", value);
    setStateProperty(m_textLabel, "EditAreaHintTextLabel", value);

    show();
    emit signal_visibleChanged(true);
}

int EditAreaHint::spacingTerm() const
{
    return m_closeBtn->isHidden() ? m_spacing : 2 * m_spacing;
}

int EditAreaHint::closeWidth() const
{
    return m_closeBtn->isHidden() ? 0 : m_closeBtn->width();
}

int EditAreaHint::availableTextWidth() const
{
    // The margin is bounded where it is set, so the sum stays within int.
    return width() - 2 * m_horizontalMargin - spacingTerm() - closeWidth() - m_iconLabel->width();
}

void EditAreaHint::updateText(const QString& text)
{
    const int avail = availableTextWidth();
    // A strip narrower than its icon, button, margins and spacing has no room
    // for the text: it keeps one line rather than dividing by that room.
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = hintTextWidth(metrics, text);
    int lines = avail > 0 ? textWidth / avail + 1 : 1;
    // The strip grows by whole lines up to the height a window of the library
    // can paint; a text that needs more lines is cut with an ellipsis after
    // the last line but one that fits (word wrapping breaks lines a little
    // short of the room, the spare line takes that up), so it reads from
    // its start instead of being clipped around its middle.
    const int maxLines = qMax(1, tessera::bounds::kMaxPictureEdge / qMax(m_minHeight, 1));
    QString shown = text;
    if (lines > maxLines) {
        lines = maxLines;
        shown = metrics.elidedText(text, Qt::ElideRight, tessera::bounds::mul(qMax(maxLines - 1, 1), avail));
    }
    const int totalHeight = tessera::bounds::mul(lines, m_minHeight);
    if (!m_autoWidth) {
        m_textLabel->setFixedWidth(qMax(avail, 0));
        setFixedHeight(totalHeight);
    }
    TLOG_WARN("total height = {} minHeight = {}", totalHeight, m_minHeight);
    m_textLabel->setText(shown);
}

void EditAreaHint::updateText()
{
    updateText(m_textLabel->text());
}

void EditAreaHint::updateText(const QString& text, bool autoWidth)
{
    if (!autoWidth) {
        updateText(text);
        return;
    }
    const int textWidth = hintTextWidth(fontMetrics(), text);
    m_textLabel->setFixedWidth(tessera::bounds::edge(textWidth));
    setFixedWidth(tessera::bounds::edge(tessera::bounds::add(
        m_iconLabel->width() + spacingTerm() + 2 * m_horizontalMargin + closeWidth(), textWidth)));
    m_textLabel->setText(text);
}

void EditAreaHint::updateTextV2()
{
    const int avail = qMax(availableTextWidth(), 0);
    const QFontMetrics metrics = fontMetrics();
    m_textLabel->setToolTip(hintTextWidth(metrics, m_text) <= avail ? QString() : m_text);
    m_textLabel->setFixedWidth(avail);
    setFixedHeight(m_minHeight);
    m_textLabel->setText(metrics.elidedText(m_text, Qt::ElideRight, avail));
}

void EditAreaHint::slot_hideHintWidget()
{
    // A host may delete the strip from either signal (or close it with
    // Qt::WA_DeleteOnClose), so nothing touches it after that.
    QPointer<EditAreaHint> guard(this);
    emit signal_enableLanChange();
    if (!guard)
        return;
    m_timer->stop();
    close();
    if (guard)
        emit signal_visibleChanged(false);
}

void EditAreaHint::setNormalBackgroud()
{
    const QString normal = QStringLiteral("Normal");
    if (property("EditAreaHintFrame").toString() == normal)
        return;
    setStateProperty(this, "EditAreaHintFrame", normal);
    // The sheet drops the labels' level backgrounds on the black strip; a
    // label is matched against its parent's state only when it is polished
    // itself.
    for (QWidget* label : {static_cast<QWidget*>(m_iconLabel), static_cast<QWidget*>(m_textLabel)}) {
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void EditAreaHint::setHorizontalMargin(int margin)
{
    if (margin < 0)
        return;
    // Twice the margin is taken from the strip's width.
    margin = tessera::bounds::spacing(margin);
    m_horizontalMargin = margin;
    if (layout())
        layout()->setContentsMargins(margin, m_verticalMargin, margin, m_verticalMargin);
}

void EditAreaHint::setMinHeight(int height)
{
    if (height < 0)
        return;
    // The strip paints its frame at its size: it stays within what a
    // window of the library can paint.
    height = tessera::bounds::pictureEdge(height);
    m_minHeight = height;
    setMinimumHeight(height);
}

void EditAreaHint::setMinWidth(int width)
{
    if (width < 0)
        return;
    width = tessera::bounds::pictureEdge(width);
    m_minWidth = width;
    setMinimumWidth(width);
}

void EditAreaHint::setTimerOut(int ms)
{
    m_timeout = qMax(ms, 0);
}

void EditAreaHint::setAutoWidth(bool autoWidth)
{
    m_autoWidth = autoWidth;
}

void EditAreaHint::setWordWrap(bool on)
{
    m_textLabel->setWordWrap(on);
}

void EditAreaHint::setTextTip(const QString& tip)
{
    m_textLabel->setToolTip(tip);
}

void EditAreaHint::setUUID(QString& uuid, Model::DeviceTipsType type)
{
    m_uuid = uuid;
    m_type = type;
}

QString EditAreaHint::getUUID() const
{
    return m_uuid;
}

Model::DeviceTipsType EditAreaHint::getType() const
{
    return m_type;
}

eToastHintLevel EditAreaHint::getLevel() const
{
    return m_level;
}

QString EditAreaHint::text() const
{
    return m_text;
}

// ---- ToolTipAreaHint ----

ToolTipAreaHint::ToolTipAreaHint(QWidget* parent)
    : QWidget(parent)
{
    buildUI();
    connectSignal();
}

ToolTipAreaHint::~ToolTipAreaHint() = default;

void ToolTipAreaHint::buildUI()
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(16, 16);

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_closeBtn = new QToolButton(this);
    m_closeBtn->setObjectName(QStringLiteral("EditAreaHintCloseBtn"));
    m_closeBtn->setFixedSize(14, 14);
    m_closeBtn->hide();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);

    // The style's default contents margins stay.
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(m_spacing);
    layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(m_closeBtn, 0, Qt::AlignVCenter);
}

void ToolTipAreaHint::connectSignal()
{
    connect(m_timer, &QTimer::timeout, this, &ToolTipAreaHint::slot_hideHintWidget);
    connect(m_closeBtn, &QToolButton::clicked, this, &ToolTipAreaHint::slot_hideHintWidget);
}

void ToolTipAreaHint::setText(const QString& text, eToastHintLevel level, bool autoHide, bool showClose)
{
    m_closeBtn->setHidden(!showClose);
    updateText(text);
    // A hint that is to stay must not be hidden by the time-out of the one
    // it replaces.
    if (autoHide)
        m_timer->start(m_timeout);
    else
        m_timer->stop();

    const QString value = hintLevelName(level);
    setStateProperty(m_iconLabel, "ToolTipAreaHintIconLabel", value);
    setStateProperty(m_textLabel, "ToolTipAreaHintLabel", value);

    show();
    emit signal_visibleChanged(true);
}

namespace {
// The hint is as wide as its one-line text up to the width a window of the
// library can paint; a longer text is cut there with an ellipsis.
QString boundedText(const QFontMetrics& metrics, const QString& text, int* width)
{
    const int textWidth = hintTextWidth(metrics, text);
    *width = tessera::bounds::pictureEdge(textWidth);
    return TesseraPrivate::paintableLine(metrics, text, textWidth);
}
} // namespace

void ToolTipAreaHint::updateText(const QString& text)
{
    int textWidth = 0;
    const QString shown = boundedText(fontMetrics(), text, &textWidth);
    m_textLabel->setMinimumWidth(textWidth);
    m_textLabel->setText(shown);
}

void ToolTipAreaHint::updateText()
{
    updateText(m_textLabel->text());
}

void ToolTipAreaHint::updateText(const QString& text, bool fixedWidth)
{
    if (!fixedWidth) {
        updateText(text);
        return;
    }
    const bool closeHidden = m_closeBtn->isHidden();
    int textWidth = 0;
    const QString shown = boundedText(fontMetrics(), text, &textWidth);
    m_textLabel->setFixedWidth(textWidth);
    setFixedWidth(tessera::bounds::edge(tessera::bounds::add(
        (closeHidden ? m_spacing : 2 * m_spacing) + m_iconLabel->width() + (closeHidden ? 0 : m_closeBtn->width()),
        textWidth)));
    m_textLabel->setText(shown);
}

void ToolTipAreaHint::slot_hideHintWidget()
{
    QPointer<ToolTipAreaHint> guard(this);
    emit signal_enableLanChange();
    if (!guard)
        return;
    m_timer->stop();
    close();
    if (guard)
        emit signal_visibleChanged(false);
}

void ToolTipAreaHint::setWordWrap(bool on)
{
    m_textLabel->setWordWrap(on);
}

void ToolTipAreaHint::setTextTip(const QString& tip)
{
    m_textLabel->setToolTip(tip);
}
