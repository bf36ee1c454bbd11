/*
 * Implements an upload field that swaps two child widgets in one layout: a painted button while it
 * waits for a file, and a success row once one is loaded. A left click travels from the button's
 * signal_clicked to the frame's signal_addFile; the row's delete click travels likewise to
 * signal_deleteFile. Neither signal changes what is shown: the host must answer with
 * addFileSuccess() or deleteFileSuccess(). No separate flag records the state, which isExistFile()
 * reads from the visibility of the two children. A row has to be set before a file can be
 * reported.
 */
#include <tessera/widgets/loadfileframe.h>

#include "tessera/private/bounds.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kDrawnIconSize = 16;
constexpr int kTextPixelSize = 12;
constexpr int kNameWidth = 210;

const QString kUploadImage = QStringLiteral(":/layout/resource/image/processing/3dlut/3dlut_img_upload.png");
const QString kUploadDisabledImage = QStringLiteral(":/layout/resource/image/processing/3dlut/3dlut_img_disable.png");

} // namespace

// ---------------------------------------------------------------------------
// loadFileButton

loadFileButton::loadFileButton(QWidget* parent)
    : QToolButton(parent)
{
}

loadFileButton::~loadFileButton() = default;

void loadFileButton::setIconPostion(QPoint position)
{
    // Bounded so that the text's left edge (x + 16 + offset) stays within int.
    m_iconPosition = QPoint(tessera::bounds::offset(position.x()), tessera::bounds::offset(position.y()));
    update();
}

void loadFileButton::setTextOfIconOffset(int offset)
{
    m_textOffset = tessera::bounds::offset(offset);
    update();
}

bool loadFileButton::event(QEvent* event)
{
    // The hint text is painted in full; a tool tip would only repeat it.
    if (event->type() == QEvent::ToolTip) {
        event->ignore();
        return true;
    }
    return QToolButton::event(event);
}

void loadFileButton::mousePressEvent(QMouseEvent* event)
{
    // The signal goes out before the base class handles the press, so this press has not yet put
    // the button down while the slots run.
    if (event->button() == Qt::LeftButton) {
        // A slot may delete the button; then nothing of it may be touched.
        QPointer<loadFileButton> self(this);
        emit signal_pressed();
        if (!self) {
            event->accept();
            return;
        }
    }
    QToolButton::mousePressEvent(event);
}

void loadFileButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Slots run before the base class handles the release, so the button still counts as pressed
    // until they return, even while a slot keeps a dialog open.
    if (event->button() == Qt::LeftButton) {
        // The host answers a click by opening its file dialog and may tear
        // the field down meanwhile.
        QPointer<loadFileButton> self(this);
        emit signal_released();
        if (self)
            emit signal_clicked();
        if (!self) {
            event->accept();
            return;
        }
    }
    QToolButton::mouseReleaseEvent(event);
}

void loadFileButton::paintEvent(QPaintEvent* /*event*/)
{
    // Icon and text both come from the default action; without one nothing is painted, not even
    // the box.
    QAction* action = defaultAction();
    if (!action)
        return;

    QStyleOptionToolButton option;
    initStyleOption(&option);

    QColor fill = Qt::transparent;
    QColor border(255, 255, 255, 175);
    Qt::PenStyle line = Qt::DashLine;
    QColor textColor = Qt::white;
    QIcon::Mode mode = QIcon::Normal;
    // The order decides: a button held down under the cursor is both sunken and hovered, so the
    // pressed look is tested before the hover look, and a disabled button shows neither.
    if (!(option.state & QStyle::State_Enabled)) {
        fill = QColor(255, 255, 255, 16);
        border = QColor(255, 255, 255, 16);
        textColor = QColor(255, 255, 255, 76);
        mode = QIcon::Disabled;
    } else if (option.state & QStyle::State_Sunken) {
        border = QColor(29, 57, 196);
        line = Qt::SolidLine;
        mode = QIcon::Selected;
    } else if (option.state & QStyle::State_MouseOver) {
        fill = QColor(255, 255, 255, 26);
        border = QColor(197, 221, 254);
        line = Qt::SolidLine;
        mode = QIcon::Active;
    }

    QPainter painter(this);
    // The icon may supply a pixmap smaller than asked for; drawing it into a fixed 16×16 rectangle
    // keeps the text position independent of the image's size.
    const QPixmap pixmap = action->icon().pixmap(m_iconSize, mode, QIcon::Off);
    if (!pixmap.isNull())
        painter.drawPixmap(QRect(m_iconPosition, QSize(kDrawnIconSize, kDrawnIconSize)), pixmap);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), m_radius, m_radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border, 1, line));
    painter.drawRoundedRect(rect(), m_radius, m_radius);

    QFont font = painter.font();
    font.setFamily(QStringLiteral("Lexend Deca, Microsoft YaHei"));
    font.setPixelSize(kTextPixelSize);
    painter.setFont(font);
    painter.setPen(textColor);
    // Icon and text share the same top edge. With the icon at (40, 20) and an offset of 8, the
    // text starts at x = 40 + 16 + 8 = 64 and y = 20.
    const QRect textRect = rect().adjusted(m_iconPosition.x() + kDrawnIconSize + m_textOffset, m_iconPosition.y(), 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, action->text());
}

// ---------------------------------------------------------------------------
// abstractFileSuccessFrame

abstractFileSuccessFrame::abstractFileSuccessFrame(QFrame* parent)
    : QFrame(parent)
{
}

abstractFileSuccessFrame::~abstractFileSuccessFrame() = default;

// ---------------------------------------------------------------------------
// loadFileSuccessFrame

loadFileSuccessFrame::loadFileSuccessFrame(QFrame* parent)
    : abstractFileSuccessFrame(parent)
{
    setObjectName(QStringLiteral("LoadFileSuccessFrame"));

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("LoadFileIcon"));
    m_iconLabel->setFixedSize(m_iconSize);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("LoadFile"));
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_deleteButton = new QToolButton(this);
    m_deleteButton->setObjectName(QStringLiteral("FileDeleButton"));
    m_deleteButton->setFixedSize(16, 16);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 12, 0);
    layout->addWidget(m_iconLabel);
    layout->addSpacing(5);
    layout->addWidget(m_nameLabel);
    layout->addStretch();
    layout->addWidget(m_deleteButton);

    // Relayed through the base class's signal, so loadFileFrame can listen to a row without
    // knowing its concrete type.
    connect(m_deleteButton, &QToolButton::clicked, this, &abstractFileSuccessFrame::signal_deleteFile);
}

loadFileSuccessFrame::~loadFileSuccessFrame() = default;

void loadFileSuccessFrame::setFileName(const QString& name)
{
    const QString shown = fontMetrics().elidedText(name, Qt::ElideMiddle, kNameWidth);
    m_nameLabel->setText(shown);
    // An unchanged name fitted, so the empty tool tip also clears one left by an earlier, longer
    // name.
    m_nameLabel->setToolTip(shown == name ? QString() : name);
}

void loadFileSuccessFrame::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

// ---------------------------------------------------------------------------
// loadFileFrame

loadFileFrame::loadFileFrame(QFrame* parent)
    : QFrame(parent)
{
    m_button = new loadFileButton(this);

    QIcon icon;
    // Active and Selected get the normal image explicitly; for a mode without an image QIcon would
    // have the style derive one, which may tint it.
    icon.addFile(kUploadImage, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(kUploadImage, QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(kUploadImage, QSize(), QIcon::Selected, QIcon::Off);
    icon.addFile(kUploadDisabledImage, QSize(), QIcon::Disabled, QIcon::Off);

    auto* action = new QAction(icon, QString(), m_button);
    m_button->setDefaultAction(action);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_button);

    connect(m_button, &loadFileButton::signal_clicked, this, &loadFileFrame::signal_addFile);
}

loadFileFrame::~loadFileFrame() = default;

void loadFileFrame::setHintText(const QString& text)
{
    if (QAction* action = m_button->defaultAction())
        action->setText(text);
}

void loadFileFrame::setAddBtnIconPostion(QPoint position)
{
    m_button->setIconPostion(position);
}

void loadFileFrame::setAddBtnTextOfIconOffset(int offset)
{
    m_button->setTextOfIconOffset(offset);
}

void loadFileFrame::setFrameFixedSize(int w, int h)
{
    w = tessera::bounds::edge(w);
    h = tessera::bounds::edge(h);
    // Both children get one size, so that swapping them does not shift the surrounding layout. A
    // row set later is not resized by this call; it needs another one.
    m_button->setFixedSize(w, h);
    if (m_successFrame)
        m_successFrame->setFixedSize(w, h);
}

void loadFileFrame::setSuccessWidget(abstractFileSuccessFrame* widget)
{
    // Setting the current row again must do nothing: the steps below would hide it while a file is
    // shown.
    if (!widget || widget == m_successFrame)
        return;
    // A replaced row stays a hidden child, but no longer speaks for the frame.
    if (m_successFrame) {
        disconnect(m_successFrame, &abstractFileSuccessFrame::signal_deleteFile, this, &loadFileFrame::signal_deleteFile);
        m_layout->removeWidget(m_successFrame);
        m_successFrame->hide();
    }
    m_successFrame = widget;
    // Hidden before it joins the layout, because a layout shows a new child of a visible parent
    // unless it was hidden explicitly.
    widget->hide();
    m_layout->addWidget(widget);
    connect(widget, &abstractFileSuccessFrame::signal_deleteFile, this, &loadFileFrame::signal_deleteFile);
}

void loadFileFrame::addFileSuccess(const QString& name)
{
    // Without a row there is nothing to show the file in: stay waiting.
    if (!m_successFrame)
        return;
    m_button->hide();
    m_successFrame->setFileName(name);
    m_successFrame->show();
}

void loadFileFrame::deleteFileSuccess()
{
    // Works without a row too, and emits none of the frame's signals, so a host can call it from a
    // slot of signal_deleteFile without recursion.
    m_button->show();
    if (m_successFrame)
        m_successFrame->hide();
}

bool loadFileFrame::isExistFile()
{
    // The frame's own state, so the answer holds while the frame is hidden.
    if (m_button->isVisibleTo(this))
        return false;
    // A hidden button alone is not enough: the host may have deleted the row, which empties the
    // QPointer, and then no file counts as loaded.
    return m_successFrame && m_successFrame->isVisibleTo(this);
}
