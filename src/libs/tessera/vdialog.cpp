/*
 * Builds a titled dialog on BaseDialog and forwards nearly everything to the shared TitledFrame,
 * which works on this object's own members. The constructor creates the title bar and body, then
 * sets the texts and connects the close button, which must exist by then. What is decided here is
 * when to re-translate, when to place the dialog and which base handler runs afterwards.
 */
#include <tessera/vdialog.h>

#include "dialogplacement_p.h"

#include "titledframe_p.h"

#include <QEvent>
#include <QShowEvent>

namespace {

using Frame = TesseraPrivate::TitledFrame;

// One look serves the title bar, the body and the mouse press handler, so a change here reaches
// all three.
const TesseraPrivate::TitledFrameLook kLook{
    40, // title bar
    "QLabel{font-size:14px; color:rgba(255, 255, 255, 0.85); font-weight:600; "
    "font-family:\"Lexend Deca,Microsoft YaHei\";}",
    17,      // title bar's right margin
    16,      // button box's right margin
    nullptr, // the lines take their colour from the host's sheets
    "QLabel{font-size:12px; color:rgba(255, 255, 255, 0.65); font-weight:400; "
    "font-family:\"Lexend Deca,Microsoft YaHei\";}",
};

} // namespace

VDialog::VDialog(QWidget* parent, bool, bool withButtons, bool shadow)
    : BaseDialog(parent, shadow)
{
    initTitle();
    QVBoxLayout* layout = Frame::buildBody(this, kLook, m_buttonSpacing, withButtons);
    layout->setContentsMargins(0, 0, 0, 0);
    // setLayout would resolve to this class's own version and fill the content frame instead.
    setMainLayout(layout);

    // A virtual call from a constructor runs VDialog's version; a subclass's override takes effect
    // only from later language changes.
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
    // Connected during construction, so this runs before slots that subclasses add; closing a
    // visible QDialog also rejects it.
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
}

void VDialog::updateLanuage()
{
    Frame::retranslate(this, tr("Close"), tr("OK"), tr("Cancel"));
}

// setWindowTitle and setLayout hide QWidget's non-virtual functions, so a call through a QWidget
// pointer bypasses the title label and the content frame.
void VDialog::setWindowTitle(const QString& title) { Frame::setWindowTitle(this, title); }
void VDialog::setExtensionText(const QString& text) { Frame::setExtensionText(this, text); }
void VDialog::setLayout(QLayout* layout) { Frame::setLayout(this, layout); }

// With the 10-px margin, setFixedSize(400, 300) makes the dialog 420 by 320.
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
    // Qt sends the show event just before the window appears, so the dialog is not seen jumping.
    TesseraPrivate::placeOnFirstShow(this, event, QPoint(8, 8));
    // Not QDialog::showEvent: it would place the dialog a second time by its
    // own rule.
    QWidget::showEvent(event);
}

void VDialog::adjustPosition(QWidget* w, const QPoint& anchor)
{
    TesseraPrivate::adjustPosition(this, w, anchor);
}

void VDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanuage();
    BaseDialog::changeEvent(event);
}
