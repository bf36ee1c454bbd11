#pragma once

// The titled frame that VDialog and WatermarkDialog share: a title bar with an
// optional extension text and a close button, the caller's content frame, an
// OK/Cancel button box and the two lines between them, with the setters, the
// title-strip drag and the standard texts that go with them.
//
// The two dialogs stand on different bases (the frameless frame and a plain
// QDialog) and each declares the parts as its own protected members, which
// their subclasses reach. So each dialog keeps its members, lets this helper
// in as a friend and forwards its operations here; the code below works on
// the members both declare.

#include <tessera/nstylebutton.h>

#include "dialogshadow_p.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

namespace TesseraPrivate {

// What the two frames do differently.
struct TitledFrameLook
{
    int titleHeight;          // also the height of the strip that drags the dialog
    const char* titleSheet;   // the title label's sheet
    int titleRightMargin;     // right margin of the title bar's grid
    int buttonBoxRightMargin; // right contents margin of the button box
    // The lines' own sheet; without one they carry the object name
    // "Dialog_Line" and take their colour from the host's sheets.
    const char* lineSheet;
    // The extension text's sheet: a note beside the title, never larger or
    // brighter than the title itself.
    const char* extensionSheet;
};

struct TitledFrame
{
    static constexpr int kButtonBoxHeight = 48;
    static constexpr int kButtonWidth = 74;
    static constexpr int kButtonHeight = 32;
    static constexpr int kCloseSize = 20;

    // The secondary grey look of a button (hover and pressed keep preset 1).
    static QColor secondaryButton() { return QColor(80, 80, 88, 255); }

    // The title bar: title and hidden extension text on the left, the close
    // button on the right, both vertically centred.
    template <class Dialog>
    static void buildTitleBar(Dialog* d, const TitledFrameLook& look)
    {
        d->m_titleWidget = new QWidget(d);
        d->m_titleWidget->setFixedHeight(look.titleHeight);

        auto* textWidget = new QWidget(d->m_titleWidget);
        auto* textLayout = new QHBoxLayout(textWidget);
        textLayout->setContentsMargins(0, 0, 0, 0);
        d->m_titleLabel = new QLabel(textWidget);
        d->m_titleLabel->setStyleSheet(QString::fromLatin1(look.titleSheet));
        d->m_extensionLabel = new QLabel(textWidget);
        d->m_extensionLabel->setStyleSheet(QString::fromLatin1(look.extensionSheet));
        d->m_extensionLabel->hide();
        textLayout->addWidget(d->m_titleLabel);
        textLayout->addWidget(d->m_extensionLabel);

        d->m_closeBtn = new QToolButton(d->m_titleWidget);
        d->m_closeBtn->setStyleSheet(QStringLiteral(
            "QToolButton{border-image:url(:/image/vdialog/menu_close_normal.png);}"
            "QToolButton:hover{border-image:url(:/image/vdialog/menu_close_hover.png);}"
            "QToolButton:pressed{border-image:url(:/image/vdialog/menu_close_pressed.png);}"
            "QToolButton:disabled{border-image:url(:/image/vdialog/menu_close_disable.png);}"));
        d->m_closeBtn->setFixedSize(kCloseSize, kCloseSize);

        auto* grid = new QGridLayout(d->m_titleWidget);
        grid->setContentsMargins(24, 0, look.titleRightMargin, 0);
        grid->addWidget(textWidget, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(d->m_closeBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    }

    // The rest of the frame under the title bar: content frame, button box
    // with OK (primary, default) and Cancel (secondary), the two lines; then
    // all of it stacked into a layout that the dialog installs where it
    // wants, with margins of its choosing.
    template <class Dialog>
    static QVBoxLayout* buildBody(Dialog* d, const TitledFrameLook& look, int buttonSpacing, bool withButtons)
    {
        d->m_contentFrame = new QFrame(d);
        d->m_contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

        d->m_buttonBox = new QDialogButtonBox(d);
        d->m_buttonBox->setFixedHeight(kButtonBoxHeight);
        d->m_buttonBox->setContentsMargins(10, 0, look.buttonBoxRightMargin, 0);
        d->m_okBtn = new NStyleButton(d);
        d->m_okBtn->setClassicStyle(NStyleButton::Style_Primary);
        d->m_okBtn->setFixedSize(kButtonWidth, kButtonHeight);
        d->m_okBtn->setDefault(true);
        d->m_buttonBox->addButton(d->m_okBtn, QDialogButtonBox::AcceptRole);
        d->m_cancelBtn = new NStyleButton(d);
        d->m_cancelBtn->setBackgroundColor(secondaryButton(), NStyleButton::Status_Normal);
        d->m_cancelBtn->setFixedSize(kButtonWidth, kButtonHeight);
        d->m_buttonBox->addButton(d->m_cancelBtn, QDialogButtonBox::RejectRole);
        if (d->m_buttonBox->layout())
            d->m_buttonBox->layout()->setSpacing(buttonSpacing);

        d->m_titleLine = makeLine(d, look);
        d->m_bottomLine = makeLine(d, look);

        auto* layout = new QVBoxLayout;
        layout->setSpacing(0);
        layout->addWidget(d->m_titleWidget);
        layout->addWidget(d->m_titleLine, 0, Qt::AlignTop);
        layout->addWidget(d->m_contentFrame);
        // The button row is always laid out, hidden when not wanted: a hidden
        // widget takes no room, and setButtonBoxVisible(true) later puts the
        // row where it belongs instead of over the title.
        layout->addWidget(d->m_bottomLine, 0, Qt::AlignBottom);
        layout->addWidget(d->m_buttonBox);
        if (!withButtons) {
            d->m_bottomLine->hide();
            d->m_buttonBox->hide();
        }
        return layout;
    }

    // The standard texts, already translated in the dialog's own context;
    // a button that a caller gave its own text keeps it.
    template <class Dialog>
    static void retranslate(Dialog* d, const QString& close, const QString& ok, const QString& cancel)
    {
        d->m_closeBtn->setToolTip(close);
        if (!d->m_customOkText)
            d->m_okBtn->setText(ok);
        if (!d->m_customCancelText)
            d->m_cancelBtn->setText(cancel);
    }

    // The caller gives the size of the visible frame; the dialog adds its
    // margin on both sides. A negative frame size counts as empty, and the
    // whole stays within what the frame can paint.
    template <class Dialog>
    static void setFixedSize(Dialog* d, int margin, int w, int h)
    {
        d->QWidget::setFixedSize(framedEdge(w, margin), framedEdge(h, margin));
    }
    template <class Dialog>
    static void setFixedWidth(Dialog* d, int margin, int w) { d->QWidget::setFixedWidth(framedEdge(w, margin)); }
    template <class Dialog>
    static void setFixedHeight(Dialog* d, int margin, int h) { d->QWidget::setFixedHeight(framedEdge(h, margin)); }

    template <class Dialog>
    static void setWindowTitle(Dialog* d, const QString& title) { d->m_titleLabel->setText(titleLine(d->m_titleLabel, title)); }
    template <class Dialog>
    static void setExtensionText(Dialog* d, const QString& text)
    {
        d->m_extensionLabel->setText(titleLine(d->m_extensionLabel, text));
        d->m_extensionLabel->setVisible(!text.isEmpty());
    }
    template <class Dialog>
    static void setLayout(Dialog* d, QLayout* layout) { d->m_contentFrame->setLayout(layout); }

    template <class Dialog>
    static void setOKBtnTitle(Dialog* d, const QString& text)
    {
        d->m_customOkText = true;
        d->m_okBtn->setText(text);
    }
    template <class Dialog>
    static void setCancelTitle(Dialog* d, const QString& text)
    {
        d->m_customCancelText = true;
        d->m_cancelBtn->setText(text);
    }
    template <class Dialog>
    static void setOKEnabled(Dialog* d, bool enabled) { d->m_okBtn->setEnabled(enabled); }
    template <class Dialog>
    static void setCancelEnabled(Dialog* d, bool enabled) { d->m_cancelBtn->setEnabled(enabled); }
    template <class Dialog>
    static void setOKBtnVisible(Dialog* d, bool visible) { d->m_okBtn->setVisible(visible); }
    template <class Dialog>
    static void setCancelVisible(Dialog* d, bool visible) { d->m_cancelBtn->setVisible(visible); }
    template <class Dialog>
    static void setCloseEnabled(Dialog* d) { d->m_closeBtn->setEnabled(false); }

    template <class Dialog>
    static void setTitleVisible(Dialog* d, bool visible)
    {
        d->m_titleWidget->setVisible(visible);
        d->m_titleLine->setVisible(visible);
    }
    template <class Dialog>
    static void setTitleLineVisible(Dialog* d, bool visible) { d->m_titleLine->setVisible(visible); }
    template <class Dialog>
    static void setButtonBoxVisible(Dialog* d, bool visible)
    {
        d->m_buttonBox->setVisible(visible);
        d->m_bottomLine->setVisible(visible);
    }
    template <class Dialog>
    static void setButtomLineVisible(Dialog* d, bool visible) { d->m_bottomLine->setVisible(visible); }

    template <class Dialog>
    static void resetOKButtonStyle(Dialog* d)
    {
        d->m_okBtn->setBackgroundColor(secondaryButton(), NStyleButton::Status_Normal);
    }
    template <class Dialog>
    static void resetCanceButtonStyle(Dialog* d) { d->m_cancelBtn->setClassicStyle(NStyleButton::Style_Primary); }

    // Dragging by the title strip. The strip is the title bar's own rectangle
    // taken at the dialog's origin, so it reaches into the top margin and
    // stops short of the title bar's lower edge by that margin.
    template <class Dialog>
    static void pressTitle(Dialog* d, QMouseEvent* event, const TitledFrameLook& look)
    {
        const QRect strip(0, 0, d->m_titleWidget->width(), look.titleHeight);
        if (event->button() == Qt::LeftButton && strip.contains(event->pos())) {
            d->m_dragging = true;
            d->m_dragOffset = event->globalPos() - d->pos();
        }
    }
    template <class Dialog>
    static void dragTitle(Dialog* d, QMouseEvent* event)
    {
        if (d->m_dragging)
            d->move(event->globalPos() - d->m_dragOffset);
    }
    template <class Dialog>
    static void releaseTitle(Dialog* d)
    {
        d->m_dragging = false;
        // A dialog dropped with its top above the desktop could no longer be
        // caught by its title: bring the top edge back to y 0.
        if (d->mapToGlobal(d->pos()).y() < 0)
            d->move(d->x(), 0);
    }

private:
    // The title bar's labels are as wide as their texts and the dialog as
    // wide as its title bar: a text wider than a window of the library can
    // paint is cut there with an ellipsis, so the dialog keeps a paintable
    // width and the title stays readable from its start.
    static QString titleLine(QLabel* label, const QString& text)
    {
        label->ensurePolished();
        const QFontMetrics metrics = label->fontMetrics();
        return paintableLine(metrics, text, metrics.horizontalAdvance(text));
    }

    static QLabel* makeLine(QWidget* owner, const TitledFrameLook& look)
    {
        auto* line = new QLabel(owner);
        line->setFixedHeight(1);
        if (look.lineSheet)
            line->setStyleSheet(QString::fromLatin1(look.lineSheet));
        else
            line->setObjectName(QStringLiteral("Dialog_Line"));
        return line;
    }
};

} // namespace TesseraPrivate
