#include <tessera/custommessagebox.h>

#include <tessera/pushbuttonex.h>

#include "dialogplacement_p.h"
#include "dialogshadow_p.h"

#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTextWrapWidth = 360;  // a text wider than this wraps at this width
constexpr int kShortExtraWidth = 180; // box width beside a one-line text
constexpr int kMinShortWidth = 360;
constexpr int kLongWidth = 540;
constexpr int kIconSize = 40;
constexpr int kButtonWidth = 74;
constexpr int kButtonHeight = 32;

int linesFor(int width)
{
    return (tessera::bounds::edge(width) + kTextWrapWidth - 1) / kTextWrapWidth;
}

// A text's height from its line count: the sums stay within int and the
// height within what the box, whose shadow is drawn into a picture of its
// size, can show.
int textBlockHeight(int lines, int lineHeight, int extra)
{
    using namespace tessera::bounds;
    return std::min(kMaxPictureEdge, add(mul(lines, lineHeight), extra));
}

} // namespace

namespace TesseraPrivate {

// What both boxes do. They stand side by side on BaseDialog, neither derived
// from the other, and declare the same members; each forwards its result
// slots and event handlers here.
struct MessageBoxCore
{
    // The result codes, which are also the done() codes.
    enum Code { Cancel = 0, Ok = 1, Apply = 2, Closed = 255 };

    template <class Box>
    static void finish(Box* box, int code)
    {
        box->m_result = code;
        box->done(code);
    }
    // done() reports finished(), from which a host may delete the box; what
    // follows it runs only while the box is still there.
    template <class Box>
    static void apply(Box* box)
    {
        QPointer<Box> guard(box);
        finish(box, Apply);
        if (guard && !box->m_keepOpenOnApply)
            box->close();
    }
    template <class Box>
    static void closeButton(Box* box)
    {
        QPointer<Box> guard(box);
        finish(box, Closed);
        if (guard)
            box->close();
    }

    // A left press anywhere the children leave free starts a drag.
    template <class Box>
    static void mousePress(Box* box, QMouseEvent* event)
    {
        if (event->button() == Qt::LeftButton)
            box->m_dragging = true;
        box->m_dragOffset = event->globalPos() - box->pos();
        box->QWidget::mousePressEvent(event);
    }
    template <class Box>
    static void mouseMove(Box* box, QMouseEvent* event)
    {
        if (box->m_dragging)
            box->move(event->globalPos() - box->m_dragOffset);
        box->QWidget::mouseMoveEvent(event);
    }
    template <class Box>
    static void mouseRelease(Box* box, QMouseEvent* event)
    {
        box->m_dragging = false;
        box->QWidget::mouseReleaseEvent(event);
    }

    // Return and Enter accept (1) whichever button has the focus; Escape is
    // left to QDialog, which rejects (0).
    template <class Box>
    static void keyPress(Box* box, QKeyEvent* event)
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            QPointer<Box> guard(box);
            box->accept();
            if (!guard)
                return;
        }
        box->QDialog::keyPressEvent(event);
    }
};

} // namespace TesseraPrivate

namespace {
using Core = TesseraPrivate::MessageBoxCore;
} // namespace

// ---------------------------------------------------------------------------
// CustomMessageBox

CustomMessageBox::CustomMessageBox(const QString&, QWidget* parent)
    : BaseDialog(parent, true)
{
    m_parent = parent;
    moveWindow(parent);
}

CustomMessageBox::~CustomMessageBox() = default;

int CustomMessageBox::exec()
{
    return QDialog::exec();
}

void CustomMessageBox::on_handleOkClicked() { Core::finish(this, Core::Ok); }
void CustomMessageBox::on_handleCancelClicked() { Core::finish(this, Core::Cancel); }
void CustomMessageBox::on_handleApplyClicked() { Core::apply(this); }
void CustomMessageBox::slot_onCloseBtnClicked() { Core::closeButton(this); }

void CustomMessageBox::moveWindow(const QWidget* parent) { TesseraPrivate::centreOverParent(this, parent); }

void CustomMessageBox::mousePressEvent(QMouseEvent* event) { Core::mousePress(this, event); }
void CustomMessageBox::mouseMoveEvent(QMouseEvent* event) { Core::mouseMove(this, event); }
void CustomMessageBox::mouseReleaseEvent(QMouseEvent* event) { Core::mouseRelease(this, event); }
void CustomMessageBox::keyPressEvent(QKeyEvent* event) { Core::keyPress(this, event); }

// ---------------------------------------------------------------------------
// CustomModelMessageBox

CustomModelMessageBox::CustomModelMessageBox(bool deleteOnClose, QWidget* parent)
    : BaseDialog(parent, true)
{
    if (deleteOnClose)
        setAttribute(Qt::WA_DeleteOnClose);
    m_parent = parent;

    // Title row.
    auto* titleFrame = new QFrame(this);
    titleFrame->setFrameShape(QFrame::NoFrame);
    titleFrame->setFixedHeight(40);
    m_titleLabel = new QLabel(titleFrame);
    m_titleLabel->setProperty("NormalTitleLabel", true);
    m_closeBtn = new QToolButton(titleFrame);
    m_closeBtn->setObjectName(QStringLiteral("ColseToolBtnWin"));
    m_closeBtn->setFixedSize(20, 20);
    connect(m_closeBtn, &QToolButton::clicked, this, &CustomModelMessageBox::slot_onCloseBtnClicked);
    auto* titleLayout = new QGridLayout(titleFrame);
    titleLayout->setContentsMargins(24, 0, 24, 0);
    titleLayout->addWidget(m_titleLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    titleLayout->addWidget(m_closeBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);

    // Content: the icon column beside the text column (text, a spare frame
    // that stays hidden, the note). The margins make the fitted sizes of
    // setLinefeedInformation come out exactly: 180 px of box width beside
    // the text are the 2 x 10 px frame margin, 24 px, the 40-px icon, 16 px
    // and 80 px; the 18 px of height beyond the text are split above and
    // below it.
    auto* contentFrame = new QFrame(this);
    contentFrame->setFrameShape(QFrame::NoFrame);
    m_iconLabel = new QLabel(contentFrame);
    m_iconLabel->setFixedSize(kIconSize, kIconSize);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_textLabel = new QLabel(contentFrame);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setProperty("NormalTipLabel", true);
    m_spareFrame = new QFrame(contentFrame);
    m_spareFrame->hide();
    m_noteLabel = new QLabel(contentFrame);
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setObjectName(QStringLiteral("NoteLabel"));
    m_noteLabel->hide();

    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(0);
    iconColumn->addWidget(m_iconLabel);
    iconColumn->addStretch();
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(m_layoutSpacing);
    textColumn->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    textColumn->addWidget(m_spareFrame);
    textColumn->addWidget(m_noteLabel);
    textColumn->addStretch();
    auto* contentLayout = new QHBoxLayout(contentFrame);
    contentLayout->setContentsMargins(24, 9, 80, 9);
    contentLayout->setSpacing(m_layoutSpacing);
    contentLayout->addLayout(iconColumn);
    contentLayout->addLayout(textColumn, 1);

    // Button row.
    auto* buttonFrame = new QFrame(this);
    buttonFrame->setFrameShape(QFrame::NoFrame);
    buttonFrame->setFixedHeight(48);
    m_applyBtn = new PushButtonEx(buttonFrame);
    m_okBtn = new PushButtonEx(buttonFrame);
    m_cancelBtn = new PushButtonEx(buttonFrame);
    for (PushButtonEx* button : {m_applyBtn, m_okBtn, m_cancelBtn}) {
        button->setFixedSize(kButtonWidth, kButtonHeight);
        // Return belongs to the box (it always means OK), not to the button
        // that happens to have the focus: with the close button hidden the
        // focus starts on Apply, which would otherwise answer 2.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_applyBtn->setProperty("custommessageBtn", QStringLiteral("true"));
    m_okBtn->setProperty("custommessageBtn", QStringLiteral("true"));
    m_cancelBtn->setProperty("custommessageBtn", QStringLiteral("false"));
    connect(m_applyBtn, &QPushButton::clicked, this, &CustomModelMessageBox::on_handleApplyClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &CustomModelMessageBox::on_handleOkClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &CustomModelMessageBox::on_handleCancelClicked);
    auto* buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setSpacing(16);
    buttonLayout->setContentsMargins(23, 0, 16, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_okBtn);
    buttonLayout->addWidget(m_applyBtn);
    buttonLayout->addWidget(m_cancelBtn);

    auto* topLine = new QLabel(this);
    topLine->setFixedHeight(1);
    topLine->setObjectName(QStringLiteral("Dialog_Line"));
    auto* bottomLine = new QLabel(this);
    bottomLine->setFixedHeight(1);
    bottomLine->setObjectName(QStringLiteral("Dialog_Line"));

    auto* mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(titleFrame);
    mainLayout->addWidget(topLine);
    mainLayout->addWidget(contentFrame);
    mainLayout->addWidget(bottomLine);
    mainLayout->addWidget(buttonFrame);
    setMainLayout(mainLayout);

    // Size first: centring needs the size the box will have.
    setFixedSize(480, 216);
    moveWindow(parent);
}

CustomModelMessageBox::~CustomModelMessageBox() = default;

void CustomModelMessageBox::fill(const QString& title, const QString& text, const QPixmap& icon,
                                 bool keepOpenOnApply, bool hideOk, bool hideCancel, bool hideApply,
                                 const QString& applyText, const QString& okText, const QString& cancelText)
{
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
    m_iconLabel->setPixmap(icon);
    m_okBtn->setText(okText);
    m_cancelBtn->setText(cancelText);
    m_applyBtn->setText(applyText);
    m_okBtn->setVisible(!hideOk);
    m_cancelBtn->setVisible(!hideCancel);
    m_applyBtn->setVisible(!hideApply);
    m_keepOpenOnApply = keepOpenOnApply;
}

void CustomModelMessageBox::setBoxInformation(QString title, QString text, const QPixmap& icon,
                                              bool keepOpenOnApply, bool hideOk, bool hideCancel, bool hideApply,
                                              QString applyText, QString okText, QString cancelText)
{
    fill(title, text, icon, keepOpenOnApply, hideOk, hideCancel, hideApply, applyText, okText, cancelText);
    // The fixed box wraps its text in the room it has.
    m_textLabel->setWordWrap(true);
    moveWindow(m_parent);
}

void CustomModelMessageBox::setLinefeedInformation(const QString& title, const QString& text, const QPixmap& icon,
                                                   bool keepOpenOnApply, bool hideOk, bool hideCancel,
                                                   bool hideApply, const QString& applyText,
                                                   const QString& okText, const QString& cancelText)
{
    fill(title, text, icon, keepOpenOnApply, hideOk, hideCancel, hideApply, applyText, okText, cancelText);

    // Measure in the font the style sheets give the label.
    m_textLabel->ensurePolished();
    const QFontMetrics metrics = m_textLabel->fontMetrics();
    int w = tessera::bounds::edge(metrics.horizontalAdvance(text));
    const int h = metrics.height();
    const int lineFeeds = int(text.count(QLatin1Char('\n')));
    const bool noteShown = !m_noteLabel->isHidden();

    int textHeight = 0;
    int dialogWidth = 0;
    if (w <= kTextWrapWidth) {
        // Every line of a short text gets its height, not only the first.
        textHeight = qMax(textBlockHeight(tessera::bounds::add(1, lineFeeds), h, 20), m_iconLabel->height());
        if (noteShown && m_noteLabel->width() > w)
            w = m_noteLabel->width();
        m_textLabel->setFixedSize(w, textHeight);
        // Its lines are its own (line feeds); wrapping at its own width
        // would only break them where rounding leaves them a little short.
        m_textLabel->setWordWrap(false);
        dialogWidth = qMax(w + kShortExtraWidth, kMinShortWidth);
    } else {
        const int lines = tessera::bounds::add(linesFor(w), lineFeeds);
        textHeight = qMax(textBlockHeight(lines, h, 20), m_iconLabel->height());
        m_textLabel->setFixedSize(kTextWrapWidth, textHeight);
        m_textLabel->setWordWrap(true);
        dialogWidth = kLongWidth;
    }

    int dialogHeight = m_layoutSpacing + 2 * (m_layoutSpacing + TesseraPrivate::frameMargin(m_margin)) + m_titleSpace
        + m_buttonSpace + textHeight;
    if (noteShown)
        dialogHeight += m_noteLabel->height() + 44;
    setFixedSize(dialogWidth, std::min(dialogHeight, tessera::bounds::kMaxPictureEdge));
    moveWindow(m_parent);
}

void CustomModelMessageBox::setNoteText(QString text)
{
    // The note is a remark on the text: it never stands out larger than the
    // text, whose size the sheets give.
    m_textLabel->ensurePolished();
    m_noteLabel->ensurePolished();
    const int textPixels = QFontInfo(m_textLabel->font()).pixelSize();
    if (QFontInfo(m_noteLabel->font()).pixelSize() > textPixels && textPixels > 0) {
        QFont noteFont = m_noteLabel->font();
        noteFont.setPixelSize(textPixels);
        m_noteLabel->setFont(noteFont);
    }
    const QFontMetrics metrics = m_noteLabel->fontMetrics();
    const int w = tessera::bounds::edge(metrics.horizontalAdvance(text));
    const int h = metrics.height();
    // A note that takes one line is as wide as its text: word wrapping at
    // that width would break it where the text's fractional advance passes
    // the rounded width, into a second line the label has no room for.
    m_noteLabel->setWordWrap(w > kTextWrapWidth);
    if (w <= kTextWrapWidth)
        m_noteLabel->setFixedSize(w, h + 10);
    else
        m_noteLabel->setFixedSize(kTextWrapWidth, textBlockHeight(linesFor(w), h, 10));
    m_noteLabel->show();
    m_noteLabel->setText(text);
}

// A button is painted into a picture of its size by some styles, and no
// button is wider than the box: the sizes stay within what a picture takes.
void CustomModelMessageBox::setOkBtnSize(int w, int h)
{
    m_okBtn->setFixedSize(tessera::bounds::pictureSize(QSize(w, h)));
    // Fit the text again to the new width.
    m_okBtn->setText(m_okBtn->text());
}

void CustomModelMessageBox::setCancleBtnSize(int w, int h)
{
    m_cancelBtn->setFixedSize(tessera::bounds::pictureSize(QSize(w, h)));
    m_cancelBtn->setText(m_cancelBtn->text());
}

void CustomModelMessageBox::setAppltBtnSize(int w, int h)
{
    m_applyBtn->setFixedSize(tessera::bounds::pictureSize(QSize(w, h)));
    m_applyBtn->setText(m_applyBtn->text());
}

void CustomModelMessageBox::setCloseBtnIsVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

int CustomModelMessageBox::exec()
{
    return QDialog::exec();
}

void CustomModelMessageBox::on_handleOkClicked() { Core::finish(this, Core::Ok); }
void CustomModelMessageBox::on_handleCancelClicked() { Core::finish(this, Core::Cancel); }
void CustomModelMessageBox::on_handleApplyClicked() { Core::apply(this); }
void CustomModelMessageBox::slot_onCloseBtnClicked() { Core::closeButton(this); }

void CustomModelMessageBox::moveWindow(const QWidget* parent) { TesseraPrivate::centreOverParent(this, parent); }

void CustomModelMessageBox::mousePressEvent(QMouseEvent* event) { Core::mousePress(this, event); }
void CustomModelMessageBox::mouseMoveEvent(QMouseEvent* event) { Core::mouseMove(this, event); }
void CustomModelMessageBox::mouseReleaseEvent(QMouseEvent* event) { Core::mouseRelease(this, event); }
void CustomModelMessageBox::keyPressEvent(QKeyEvent* event) { Core::keyPress(this, event); }
