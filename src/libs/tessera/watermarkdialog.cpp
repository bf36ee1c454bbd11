#include <tessera/watermarkdialog.h>

#include <tessera/nstylebutton.h>
#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kTitleHeight = 46;
constexpr int kButtonBoxHeight = 48;
constexpr int kButtonWidth = 74;
constexpr int kButtonHeight = 32;
constexpr int kCloseSize = 20;

const QColor kSecondaryButton(80, 80, 88, 255);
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

    initTitle();

    m_contentFrame = new QFrame(this);
    m_contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The content frame is filled with the dialog's background colour. A
    // selector-less sheet "{background: ...}" would not parse (Qt warns and
    // ignores it) and a parseable rule would reach the caller's widgets as
    // well, so the frame fills itself from its palette instead.
    QPalette contentPalette = m_contentFrame->palette();
    contentPalette.setColor(QPalette::Window, kBackground);
    m_contentFrame->setPalette(contentPalette);
    m_contentFrame->setAutoFillBackground(true);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setFixedHeight(kButtonBoxHeight);
    m_buttonBox->setContentsMargins(10, 0, 27, 0);
    setAttribute(Qt::WA_TranslucentBackground);

    m_okBtn = new NStyleButton(this);
    m_okBtn->setClassicStyle(NStyleButton::Style_Primary);
    m_okBtn->setFixedSize(kButtonWidth, kButtonHeight);
    m_okBtn->setDefault(true);
    m_buttonBox->addButton(m_okBtn, QDialogButtonBox::AcceptRole);
    m_cancelBtn = new NStyleButton(this);
    m_cancelBtn->setBackgroundColor(kSecondaryButton, NStyleButton::Status_Normal);
    m_cancelBtn->setFixedSize(kButtonWidth, kButtonHeight);
    m_buttonBox->addButton(m_cancelBtn, QDialogButtonBox::RejectRole);
    if (m_buttonBox->layout())
        m_buttonBox->layout()->setSpacing(16);

    m_titleLine = new QLabel(this);
    m_titleLine->setFixedHeight(1);
    m_titleLine->setStyleSheet(QStringLiteral("background: #464750"));
    m_bottomLine = new QLabel(this);
    m_bottomLine->setFixedHeight(1);
    m_bottomLine->setStyleSheet(QStringLiteral("background: #464750"));

    auto* frameLayout = new QVBoxLayout;
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(m_shadowMargin, m_shadowMargin, m_shadowMargin, m_shadowMargin);
    frameLayout->addWidget(m_titleWidget);
    frameLayout->addWidget(m_titleLine, 0, Qt::AlignTop);
    frameLayout->addWidget(m_contentFrame);
    // Always laid out, hidden when not wanted, so that showing the row later
    // puts it at the bottom.
    frameLayout->addWidget(m_bottomLine, 0, Qt::AlignBottom);
    frameLayout->addWidget(m_buttonBox);
    if (!withButtons) {
        m_bottomLine->hide();
        m_buttonBox->hide();
    }
    auto* innerFrame = new QFrame(this);
    innerFrame->setLayout(frameLayout);

    // The overlay shares the inner frame's cell and lies above it.
    m_watermark = new WatermarkWidget(this);
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_watermark->setWatermarkText(WatermarkWidgetInstance::Instance()->getWatermakText());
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
    m_titleWidget = new QWidget(this);
    m_titleWidget->setFixedHeight(kTitleHeight);

    auto* textWidget = new QWidget(m_titleWidget);
    auto* textLayout = new QHBoxLayout(textWidget);
    textLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(textWidget);
    m_titleLabel->setStyleSheet(QStringLiteral(
        "QLabel{font-size:16px; color:rgba(255, 255, 255, 0.85); font-weight:400; "
        "font-family:\"Lexend Deca,Microsoft YaHei\";}"));
    m_extensionLabel = new QLabel(textWidget);
    m_extensionLabel->hide();
    textLayout->addWidget(m_titleLabel);
    textLayout->addWidget(m_extensionLabel);

    m_closeBtn = new QToolButton(m_titleWidget);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:url(:/image/vdialog/menu_close_normal.png);}"
        "QToolButton:hover{border-image:url(:/image/vdialog/menu_close_hover.png);}"
        "QToolButton:pressed{border-image:url(:/image/vdialog/menu_close_pressed.png);}"
        "QToolButton:disabled{border-image:url(:/image/vdialog/menu_close_disable.png);}"));
    m_closeBtn->setFixedSize(kCloseSize, kCloseSize);

    auto* grid = new QGridLayout(m_titleWidget);
    grid->setContentsMargins(24, 0, 24, 0);
    grid->addWidget(textWidget, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_closeBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
}

void WatermarkDialog::bind()
{
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
}

void WatermarkDialog::updateLanuage()
{
    m_closeBtn->setToolTip(tr("Close"));
    if (!m_customOkText)
        m_okBtn->setText(tr("OK"));
    if (!m_customCancelText)
        m_cancelBtn->setText(tr("Cancel"));
}

void WatermarkDialog::setWindowTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void WatermarkDialog::setExtensionText(const QString& text)
{
    m_extensionLabel->setText(text);
    m_extensionLabel->setVisible(!text.isEmpty());
}

void WatermarkDialog::setLayout(QLayout* layout)
{
    m_contentFrame->setLayout(layout);
}

void WatermarkDialog::setFixedSize(int w, int h)
{
    // A negative frame size counts as empty.
    QDialog::setFixedSize(qMax(0, w) + 2 * m_shadowMargin, qMax(0, h) + 2 * m_shadowMargin);
}

void WatermarkDialog::setFixedSize(const QSize& size)
{
    setFixedSize(size.width(), size.height());
}

void WatermarkDialog::setFixedWidth(int w)
{
    QDialog::setFixedWidth(qMax(0, w) + 2 * m_shadowMargin);
}

void WatermarkDialog::setFixedHeight(int h)
{
    QDialog::setFixedHeight(qMax(0, h) + 2 * m_shadowMargin);
}

void WatermarkDialog::setOKBtnTitle(const QString& text)
{
    m_customOkText = true;
    m_okBtn->setText(text);
}

void WatermarkDialog::setCancelTitle(const QString& text)
{
    m_customCancelText = true;
    m_cancelBtn->setText(text);
}

void WatermarkDialog::setOKEnabled(bool enabled)
{
    m_okBtn->setEnabled(enabled);
}

void WatermarkDialog::setCancelEnabled(bool enabled)
{
    m_cancelBtn->setEnabled(enabled);
}

void WatermarkDialog::setOKBtnVisible(bool visible)
{
    m_okBtn->setVisible(visible);
}

void WatermarkDialog::setCancelVisible(bool visible)
{
    m_cancelBtn->setVisible(visible);
}

void WatermarkDialog::setCloseEnabled()
{
    m_closeBtn->setEnabled(false);
}

void WatermarkDialog::setTitleVisible(bool visible)
{
    m_titleWidget->setVisible(visible);
    m_titleLine->setVisible(visible);
}

void WatermarkDialog::setTitleLineVisible(bool visible)
{
    m_titleLine->setVisible(visible);
}

void WatermarkDialog::setButtonBoxVisible(bool visible)
{
    m_buttonBox->setVisible(visible);
    m_bottomLine->setVisible(visible);
}

void WatermarkDialog::setButtomLineVisible(bool visible)
{
    m_bottomLine->setVisible(visible);
}

void WatermarkDialog::resetOKButtonStyle()
{
    m_okBtn->setBackgroundColor(kSecondaryButton, NStyleButton::Status_Normal);
}

void WatermarkDialog::resetCanceButtonStyle()
{
    m_cancelBtn->setClassicStyle(NStyleButton::Style_Primary);
}

void WatermarkDialog::setWatermark(bool show)
{
    m_showWatermark = show;
    m_watermark->setVisible(m_showWatermark);
}

void WatermarkDialog::paintEvent(QPaintEvent*)
{
    const int m = m_shadowMargin;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(Qt::NoPen);
    painter.fillRect(rect().adjusted(m, m, -m, -m), kBackground);

    // A soft outline: one line on the frame's edge, then rounded rings
    // fading outwards into the margin.
    QColor color = kOutline;
    QPainterPath edge;
    edge.setFillRule(Qt::WindingFill);
    edge.addRect(m, m, width() - 2 * m, height() - 2 * m);
    color.setAlpha(130 - 30);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);

    for (int i = 1; i < m; ++i) {
        const int inset = m - i;
        QPainterPath ring;
        ring.setFillRule(Qt::WindingFill);
        ring.addRoundedRect(inset, inset, width() - 2 * inset, height() - 2 * inset, m, m, Qt::AbsoluteSize);
        color.setAlpha(130 - int(30 * std::sqrt(std::pow(double(i + 1), 1.6))));
        painter.setPen(color);
        painter.drawPath(ring);
    }
}

void WatermarkDialog::mousePressEvent(QMouseEvent* event)
{
    // The title bar's own rectangle taken at the dialog's origin.
    const QRect strip(0, 0, m_titleWidget->width(), kTitleHeight);
    if (event->button() == Qt::LeftButton && strip.contains(event->pos())) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - pos();
    }
}

void WatermarkDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void WatermarkDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    // Keep the title reachable: no top edge above the desktop.
    if (mapToGlobal(pos()).y() < 0)
        move(x(), 0);
}

void WatermarkDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanuage();
    QDialog::changeEvent(event);
}
