/*
 * Builds a frameless dialog in layers: a painted background and outline at the bottom, an inner
 * frame with title bar, content and buttons above it, and the watermark overlay on top.
 * Construction has a fixed order, since the texts and the close connection need widgets that the
 * shared titled frame stores in this dialog's members. Afterwards the setters and mouse handlers
 * mostly hand the dialog to that shared code, while painting and the watermark switch are handled
 * here.
 */
#include <tessera/watermarkdialog.h>

#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include "dialogshadow_p.h"
#include "titledframe_p.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using Frame = TesseraPrivate::TitledFrame;

// The values are matched by position, so swapping two neighbours of the same type, such as 24 and
// 27, still compiles but changes the look.
const TesseraPrivate::TitledFrameLook kLook{
    46, // title bar
    "QLabel{font-size:16px; color:rgba(255, 255, 255, 0.85); font-weight:400; "
    "font-family:\"Lexend Deca,Microsoft YaHei\";}",
    24, // title bar's right margin
    27, // button box's right margin
    "background: #464750",
    "QLabel{font-size:14px; color:rgba(255, 255, 255, 0.65); font-weight:400; "
    "font-family:\"Lexend Deca,Microsoft YaHei\";}",
};
constexpr int kButtonSpacing = 16;

// The plain style sheet in the constructor spells out the same colour as rgb(51, 58, 61); change
// both together.
const QColor kBackground(51, 58, 61);
const QColor kOutline(10, 15, 40);

} // namespace

WatermarkDialog::WatermarkDialog(QWidget* parent, bool globalStyle, bool withButtons)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    if (globalStyle)
        setStyleSheet(QssLoader::load(QStringLiteral(":/brindle/resource/style/global_dialog_style.css")));
    else
        setStyleSheet(QStringLiteral("QDialog{background: rgb(51, 58, 61);}"));
    // Leaves unpainted pixels see-through, so the fading rings blend with whatever lies behind the
    // window instead of an opaque margin.
    setAttribute(Qt::WA_TranslucentBackground);

    initTitle();
    QVBoxLayout* frameLayout = Frame::buildBody(this, kLook, kButtonSpacing, withButtons);
    frameLayout->setContentsMargins(m_shadowMargin, m_shadowMargin, m_shadowMargin, m_shadowMargin);
    auto* innerFrame = new QFrame(this);
    // Installing the layout also makes the inner frame the parent of the widgets in it, so they
    // move and stack as one layer under the overlay.
    innerFrame->setLayout(frameLayout);

    // The content frame is filled with the dialog's background colour. A
    // selector-less sheet "{background: ...}" would not parse (Qt warns and
    // ignores it) and a parseable rule would reach the caller's widgets as
    // well, so the frame fills itself from its palette instead.
    QPalette contentPalette = m_contentFrame->palette();
    contentPalette.setColor(QPalette::Window, kBackground);
    m_contentFrame->setPalette(contentPalette);
    // A child widget does not fill itself from its palette by default; without this the colour set
    // above would have no effect.
    m_contentFrame->setAutoFillBackground(true);

    // The overlay shares the inner frame's cell and lies above it.
    m_watermark = new WatermarkWidget(this);
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The overlay copies the list here; later changes reach it through its own connection to the
    // holder.
    m_watermark->setWatermarkText(WatermarkWidgetInstance::Instance()->getWatermakText());
    // Passing this installs the grid on the dialog itself. The class's own setLayout would send it
    // to the content frame.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(m_shadowMargin, m_shadowMargin, m_shadowMargin, m_shadowMargin);
    grid->addWidget(innerFrame, 0, 0);
    grid->addWidget(m_watermark, 0, 0);
    m_watermark->raise();

    updateLanuage();
    bind();
}

WatermarkDialog::~WatermarkDialog() = default;

void WatermarkDialog::initTitle()
{
    Frame::buildTitleBar(this, kLook);
}

void WatermarkDialog::bind()
{
    // QDialog treats closing a visible dialog as a rejection, so a running exec() returns
    // Rejected.
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
}

void WatermarkDialog::updateLanuage()
{
    Frame::retranslate(this, tr("Close"), tr("OK"), tr("Cancel"));
}

// This, setLayout and the fixed-size setters hide non-virtual QWidget functions: a call through a
// QWidget or QDialog pointer reaches Qt's version and bypasses the frame.
void WatermarkDialog::setWindowTitle(const QString& title) { Frame::setWindowTitle(this, title); }
void WatermarkDialog::setExtensionText(const QString& text) { Frame::setExtensionText(this, text); }
void WatermarkDialog::setLayout(QLayout* layout) { Frame::setLayout(this, layout); }

void WatermarkDialog::setFixedSize(int w, int h) { Frame::setFixedSize(this, m_shadowMargin, w, h); }
void WatermarkDialog::setFixedSize(const QSize& size)
{
    Frame::setFixedSize(this, m_shadowMargin, size.width(), size.height());
}
void WatermarkDialog::setFixedWidth(int w) { Frame::setFixedWidth(this, m_shadowMargin, w); }
void WatermarkDialog::setFixedHeight(int h) { Frame::setFixedHeight(this, m_shadowMargin, h); }

void WatermarkDialog::setOKBtnTitle(const QString& text) { Frame::setOKBtnTitle(this, text); }
void WatermarkDialog::setCancelTitle(const QString& text) { Frame::setCancelTitle(this, text); }
void WatermarkDialog::setOKEnabled(bool enabled) { Frame::setOKEnabled(this, enabled); }
void WatermarkDialog::setCancelEnabled(bool enabled) { Frame::setCancelEnabled(this, enabled); }
void WatermarkDialog::setOKBtnVisible(bool visible) { Frame::setOKBtnVisible(this, visible); }
void WatermarkDialog::setCancelVisible(bool visible) { Frame::setCancelVisible(this, visible); }
void WatermarkDialog::setCloseEnabled() { Frame::setCloseEnabled(this); }

void WatermarkDialog::setTitleVisible(bool visible) { Frame::setTitleVisible(this, visible); }
void WatermarkDialog::setTitleLineVisible(bool visible) { Frame::setTitleLineVisible(this, visible); }
void WatermarkDialog::setButtonBoxVisible(bool visible) { Frame::setButtonBoxVisible(this, visible); }
void WatermarkDialog::setButtomLineVisible(bool visible) { Frame::setButtomLineVisible(this, visible); }

void WatermarkDialog::resetOKButtonStyle() { Frame::resetOKButtonStyle(this); }
void WatermarkDialog::resetCanceButtonStyle() { Frame::resetCanceButtonStyle(this); }

// Press, move and release form one drag whose state lives in this dialog's members.
void WatermarkDialog::mousePressEvent(QMouseEvent* event) { Frame::pressTitle(this, event, kLook); }
void WatermarkDialog::mouseMoveEvent(QMouseEvent* event) { Frame::dragTitle(this, event); }
void WatermarkDialog::mouseReleaseEvent(QMouseEvent*) { Frame::releaseTitle(this); }

void WatermarkDialog::setWatermark(bool show)
{
    m_showWatermark = show;
    // Hiding a visible overlay also drops its cached picture, which is built again when a later
    // paint needs it.
    m_watermark->setVisible(m_showWatermark);
}

void WatermarkDialog::paintEvent(QPaintEvent*)
{
    // A subclass may have changed the margin: the sums stay within int and
    // the rings no more than a shadow blur may be wide.
    const int m = TesseraPrivate::frameMargin(m_shadowMargin);
    const int rings = std::min(m, TesseraPrivate::kMaxShadowBlur);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(Qt::NoPen);
    // With a margin of 6, a 412 by 312 dialog gets a 400 by 300 fill starting at (6, 6).
    painter.fillRect(rect().adjusted(m, m, -m, -m), kBackground);

    // A soft outline: one line on the frame's edge, then rounded rings
    // fading outwards into the margin.
    QColor color = kOutline;
    QPainterPath edge;
    edge.setFillRule(Qt::WindingFill);
    edge.addRect(m, m, width() - 2 * m, height() - 2 * m);
    // This is the ring formula below at i = 0, so the edge line starts the same fade.
    color.setAlpha(130 - 30);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);

    // Since rings never exceeds m, the inset stays at least 1 and each ring lies inside the
    // window; a margin of 0 or 1 draws none.
    for (int i = 1; i < rings; ++i) {
        const int inset = m - i;
        QPainterPath ring;
        ring.setFillRule(Qt::WindingFill);
        ring.addRoundedRect(inset, inset, width() - 2 * inset, height() - 2 * inset, m, m, Qt::AbsoluteSize);
        // Alpha falls from 78 at i = 1 to 5 at i = 5. From i = 6 the difference is negative, and
        // the clamp keeps it a valid alpha.
        color.setAlpha(std::max(0, 130 - int(30 * std::sqrt(std::pow(double(i + 1), 1.6)))));
        painter.setPen(color);
        painter.drawPath(ring);
    }
}

void WatermarkDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanuage();
    // The base class gets every change event, including the language change already handled above.
    QDialog::changeEvent(event);
}
