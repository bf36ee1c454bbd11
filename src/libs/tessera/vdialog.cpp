#include <tessera/vdialog.h>

#include <tessera/nstylebutton.h>

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kTitleHeight = 40;
constexpr int kButtonBoxHeight = 48;
constexpr int kButtonWidth = 74;
constexpr int kButtonHeight = 32;
constexpr int kCloseSize = 20;

const QColor kSecondaryButton(80, 80, 88, 255);

} // namespace

VDialog::VDialog(QWidget* parent, bool, bool withButtons, bool shadow)
    : BaseDialog(parent, shadow)
{
    initTitle();

    m_contentFrame = new QFrame(this);
    m_contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setFixedHeight(kButtonBoxHeight);
    m_buttonBox->setContentsMargins(10, 0, 16, 0);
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
        m_buttonBox->layout()->setSpacing(m_buttonSpacing);

    m_titleLine = new QLabel(this);
    m_titleLine->setFixedHeight(1);
    m_titleLine->setObjectName(QStringLiteral("Dialog_Line"));
    m_bottomLine = new QLabel(this);
    m_bottomLine->setFixedHeight(1);
    m_bottomLine->setObjectName(QStringLiteral("Dialog_Line"));

    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleWidget);
    layout->addWidget(m_titleLine, 0, Qt::AlignTop);
    layout->addWidget(m_contentFrame);
    // The button row is always laid out, hidden when not wanted: a hidden
    // widget takes no room, and setButtonBoxVisible(true) later puts the row
    // where it belongs instead of over the title.
    layout->addWidget(m_bottomLine, 0, Qt::AlignBottom);
    layout->addWidget(m_buttonBox);
    if (!withButtons) {
        m_bottomLine->hide();
        m_buttonBox->hide();
    }
    setMainLayout(layout);

    updateLanuage();
    bind();
}

VDialog::~VDialog() = default;

void VDialog::initTitle()
{
    m_titleWidget = new QWidget(this);
    m_titleWidget->setFixedHeight(kTitleHeight);

    auto* textWidget = new QWidget(m_titleWidget);
    auto* textLayout = new QHBoxLayout(textWidget);
    textLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(textWidget);
    m_titleLabel->setStyleSheet(QStringLiteral(
        "QLabel{font-size:14px; color:rgba(255, 255, 255, 0.85); font-weight:600; "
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
    grid->setContentsMargins(24, 0, 17, 0);
    grid->addWidget(textWidget, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_closeBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
}

void VDialog::bind()
{
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
}

void VDialog::updateLanuage()
{
    m_closeBtn->setToolTip(tr("Close"));
    if (!m_customOkText)
        m_okBtn->setText(tr("OK"));
    if (!m_customCancelText)
        m_cancelBtn->setText(tr("Cancel"));
}

void VDialog::setWindowTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void VDialog::setExtensionText(const QString& text)
{
    m_extensionLabel->setText(text);
    m_extensionLabel->setVisible(!text.isEmpty());
}

void VDialog::setLayout(QLayout* layout)
{
    m_contentFrame->setLayout(layout);
}

void VDialog::setFixedSize(int w, int h)
{
    // A negative frame size counts as empty.
    BaseDialog::setFixedSize(qMax(0, w) + 2 * m_margin, qMax(0, h) + 2 * m_margin);
}

void VDialog::setFixedSize(const QSize& size)
{
    setFixedSize(size.width(), size.height());
}

void VDialog::setFixedWidth(int w)
{
    BaseDialog::setFixedWidth(qMax(0, w) + 2 * m_margin);
}

void VDialog::setFixedHeight(int h)
{
    BaseDialog::setFixedHeight(qMax(0, h) + 2 * m_margin);
}

void VDialog::setOKBtnTitle(const QString& text)
{
    m_customOkText = true;
    m_okBtn->setText(text);
}

void VDialog::setCancelTitle(const QString& text)
{
    m_customCancelText = true;
    m_cancelBtn->setText(text);
}

void VDialog::setOKEnabled(bool enabled)
{
    m_okBtn->setEnabled(enabled);
}

void VDialog::setCancelEnabled(bool enabled)
{
    m_cancelBtn->setEnabled(enabled);
}

void VDialog::setOKBtnVisible(bool visible)
{
    m_okBtn->setVisible(visible);
}

void VDialog::setCancelVisible(bool visible)
{
    m_cancelBtn->setVisible(visible);
}

void VDialog::setCloseEnabled()
{
    m_closeBtn->setEnabled(false);
}

void VDialog::setTitleVisible(bool visible)
{
    m_titleWidget->setVisible(visible);
    m_titleLine->setVisible(visible);
}

void VDialog::setTitleLineVisible(bool visible)
{
    m_titleLine->setVisible(visible);
}

void VDialog::setButtonBoxVisible(bool visible)
{
    m_buttonBox->setVisible(visible);
    m_bottomLine->setVisible(visible);
}

void VDialog::setButtomLineVisible(bool visible)
{
    m_bottomLine->setVisible(visible);
}

void VDialog::resetOKButtonStyle()
{
    m_okBtn->setBackgroundColor(kSecondaryButton, NStyleButton::Status_Normal);
}

void VDialog::resetCanceButtonStyle()
{
    m_cancelBtn->setClassicStyle(NStyleButton::Style_Primary);
}

void VDialog::mousePressEvent(QMouseEvent* event)
{
    // The strip is the title bar's own rectangle taken at the dialog's
    // origin, so it reaches into the top margin and stops short of the
    // title bar's lower edge.
    const QRect strip(0, 0, m_titleWidget->width(), kTitleHeight);
    if (event->button() == Qt::LeftButton && strip.contains(event->pos())) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - pos();
    }
}

void VDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void VDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    // A dialog dropped with its top above the desktop could no longer be
    // caught by its title: bring the top edge back to y 0.
    if (mapToGlobal(pos()).y() < 0)
        move(x(), 0);
}

void VDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        const Qt::WindowStates state = windowState();
        adjustPosition(parentWidget(), QPoint(8, 8));
        // Our own placement is not an explicit position of the caller's.
        setAttribute(Qt::WA_Moved, false);
        if (state != windowState())
            setWindowState(state);
    }
    // Not QDialog::showEvent: it would place the dialog a second time by its
    // own rule.
    QWidget::showEvent(event);
}

void VDialog::adjustPosition(QWidget* w, const QPoint& anchor)
{
    if (w)
        w = w->window();

    QScreen* screen = nullptr;
    if (w)
        screen = w->screen();
    else if (QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->virtualSiblings().size() > 1)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = this->screen();
    const QRect desk = screen ? screen->availableGeometry() : QRect();

    // The window frame of the desktop's decorated windows, so the whole
    // decorated dialog lands inside the screen.
    int extraw = 0;
    int extrah = 0;
    const QWidgetList toplevels = QApplication::topLevelWidgets();
    for (int i = 0; (extraw == 0 || extrah == 0) && i < toplevels.size(); ++i) {
        const QWidget* current = toplevels.at(i);
        if (current->isVisible()) {
            extraw = qMax(extraw, current->geometry().x() - current->x());
            extrah = qMax(extrah, current->geometry().y() - current->y());
        }
    }
    if (extraw == 0 || extrah == 0 || extraw >= 10 || extrah >= 40) {
        extraw = 10;
        extrah = 40;
    }

    QPoint p;
    if (w) {
        QPoint pp;
        const QWindow* handle = w->windowHandle();
        if (handle && handle->property("_q_embedded_native_parent_handle").value<WId>())
            pp = w->pos();
        else
            pp = w->mapToGlobal(anchor);
        p = QPoint(pp.x() + w->width() / 2, pp.y() + w->height() / 2);
    } else {
        p = desk.center();
    }

    p = QPoint(p.x() - width() / 2 - extraw, p.y() - height() / 2 - extrah);

    if (p.x() + extraw + width() > desk.x() + desk.width())
        p.setX(desk.x() + desk.width() - width() - extraw);
    if (p.x() < desk.x())
        p.setX(desk.x());
    if (p.y() + extrah + height() > desk.y() + desk.height())
        p.setY(desk.y() + desk.height() - height() - extrah);
    if (p.y() < desk.y())
        p.setY(desk.y());

    if (screen && windowHandle())
        windowHandle()->setScreen(screen);
    move(p);
}

void VDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanuage();
    BaseDialog::changeEvent(event);
}
