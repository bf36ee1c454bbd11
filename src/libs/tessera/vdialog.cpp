#include <tessera/vdialog.h>

#include "titledframe_p.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {

using Frame = TesseraPrivate::TitledFrame;

const TesseraPrivate::TitledFrameLook kLook{
    40, // title bar
    "QLabel{font-size:14px; color:rgba(255, 255, 255, 0.85); font-weight:600; "
    "font-family:\"Lexend Deca,Microsoft YaHei\";}",
    17,      // title bar's right margin
    16,      // button box's right margin
    nullptr, // the lines take their colour from the host's sheets
};

} // namespace

VDialog::VDialog(QWidget* parent, bool, bool withButtons, bool shadow)
    : BaseDialog(parent, shadow)
{
    initTitle();
    QVBoxLayout* layout = Frame::buildBody(this, kLook, m_buttonSpacing, withButtons);
    layout->setContentsMargins(0, 0, 0, 0);
    setMainLayout(layout);

    updateLanuage();
    bind();
}

VDialog::~VDialog() = default;

void VDialog::initTitle()
{
    Frame::buildTitleBar(this, kLook);
}

void VDialog::bind()
{
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
}

void VDialog::updateLanuage()
{
    Frame::retranslate(this, tr("Close"), tr("OK"), tr("Cancel"));
}

void VDialog::setWindowTitle(const QString& title) { Frame::setWindowTitle(this, title); }
void VDialog::setExtensionText(const QString& text) { Frame::setExtensionText(this, text); }
void VDialog::setLayout(QLayout* layout) { Frame::setLayout(this, layout); }

void VDialog::setFixedSize(int w, int h) { Frame::setFixedSize(this, m_margin, w, h); }
void VDialog::setFixedSize(const QSize& size) { Frame::setFixedSize(this, m_margin, size.width(), size.height()); }
void VDialog::setFixedWidth(int w) { Frame::setFixedWidth(this, m_margin, w); }
void VDialog::setFixedHeight(int h) { Frame::setFixedHeight(this, m_margin, h); }

void VDialog::setOKBtnTitle(const QString& text) { Frame::setOKBtnTitle(this, text); }
void VDialog::setCancelTitle(const QString& text) { Frame::setCancelTitle(this, text); }
void VDialog::setOKEnabled(bool enabled) { Frame::setOKEnabled(this, enabled); }
void VDialog::setCancelEnabled(bool enabled) { Frame::setCancelEnabled(this, enabled); }
void VDialog::setOKBtnVisible(bool visible) { Frame::setOKBtnVisible(this, visible); }
void VDialog::setCancelVisible(bool visible) { Frame::setCancelVisible(this, visible); }
void VDialog::setCloseEnabled() { Frame::setCloseEnabled(this); }

void VDialog::setTitleVisible(bool visible) { Frame::setTitleVisible(this, visible); }
void VDialog::setTitleLineVisible(bool visible) { Frame::setTitleLineVisible(this, visible); }
void VDialog::setButtonBoxVisible(bool visible) { Frame::setButtonBoxVisible(this, visible); }
void VDialog::setButtomLineVisible(bool visible) { Frame::setButtomLineVisible(this, visible); }

void VDialog::resetOKButtonStyle() { Frame::resetOKButtonStyle(this); }
void VDialog::resetCanceButtonStyle() { Frame::resetCanceButtonStyle(this); }

void VDialog::mousePressEvent(QMouseEvent* event) { Frame::pressTitle(this, event, kLook); }
void VDialog::mouseMoveEvent(QMouseEvent* event) { Frame::dragTitle(this, event); }
void VDialog::mouseReleaseEvent(QMouseEvent*) { Frame::releaseTitle(this); }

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
