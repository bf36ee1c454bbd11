/*
 * Supplies the style sheets, labels, edits and buttons that the dialog pages share, along with a
 * scoped watermark and two ways to photograph a dialog. shootModal serves code that blocks in its
 * own event loop: timers started beforehand find the dialog from inside that loop, save it and end
 * it. shootWindow shows a window without blocking, lets pending events run and saves it directly.
 * WatermarkScope changes an application-wide singleton, so scopes that overlap must end in reverse
 * order.
 */
#include "dialogshowcase.h"

#include "gallerypage.h"

#include <tessera/nstylebutton.h>
#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace DialogShowcase {

// The rules match by object name and by the dynamic property `class`, so a widget needs the exact
// name or value to be styled. Changing such a property after a widget is polished does not restyle
// it by itself. On a button 30px high, the 15px radius gives fully round ends.
QString hostSheet()
{
    // The frame and its lines, the message boxes' button classes (the same
    // blue pill and outline as the custom box's buttons) and the caption
    // names the library's dialogs carry.
    return QStringLiteral(
        "QFrame#Dialog_Mainframe { background-color: rgb(38, 38, 43); border: 1px solid rgb(67, 67, 75);"
        " border-radius: 4px; }"
        "QLabel#Dialog_Line { background-color: rgb(58, 58, 66); }"
        "QPushButton[class=\"Active\"] { background-color: rgb(47, 84, 235); border: none; border-radius: 15px;"
        " color: rgba(255, 255, 255, 0.9); }"
        "QPushButton[class=\"Active\"]:hover { background-color: #1898ff; }"
        "QPushButton[class=\"Active\"]:pressed { background-color: #1d39c4; }"
        "QPushButton[class=\"Active\"]:disabled { background-color: rgba(47, 84, 235, 0.3);"
        " color: rgba(255, 255, 255, 0.4); }"
        "QPushButton[class=\"NoActive\"] { background-color: rgba(255, 255, 255, 0.05);"
        " border: 1px solid rgb(219, 219, 219); border-radius: 15px; color: rgba(255, 255, 255, 0.9);"
        " }"
        "QPushButton[class=\"NoActive\"]:hover { background-color: #cdcdcd; color: #303038; border: none; }"
        "QPushButton[class=\"NoActive\"]:pressed { background-color: #ffffff; color: #303038; border: none; }"
        "QPushButton[class=\"NoActive\"]:disabled { color: rgba(255, 255, 255, 0.3);"
        " border: 1px solid rgba(128, 128, 128, 0.5); }"
        "QLabel#QLabel_14px_96_normal { font-size: 14px; color: rgba(255, 255, 255, 0.96); }"
        // The dialogs' buttons in the size of the dialogs' titles.
        "NStyleButton, QPushButton[class], QPushButton[custommessageBtn] { font-size: 14px; }");
}

QString hintSheet()
{
    return QssLoader::load(QStringLiteral(":/style/hintwidget.css"));
}

QString hostTextSheet()
{
    return QStringLiteral("EditAreaHint, EditAreaHint QLabel, ToolTipAreaHint, ToolTipAreaHint QLabel,"
                          " TipsDialog QLabel { font-size: 13px; }");
}

// Like the other label factories here, this returns a label without a parent; the caller has to
// place it in a layout or delete it.
QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.92); font-weight: 600; font-size: 15px;"
                                        " padding: 6px 0px 0px 0px;"));
    label->setIndent(0);
    return label;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(168, 168, 176); font-size: 13px;"));
    // With wrapping on, the height follows the width, so a caption needs a column that can grow,
    // or it becomes narrow and tall.
    label->setWordWrap(true);
    return label;
}

QLabel* statusLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.85); font-size: 14px;"));
    return label;
}

QLineEdit* lineEdit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(56, 60, 61); border: 1px solid #43434B;"
                                       " border-radius: 2px; color: rgba(255, 255, 255, 0.96); padding: 2px 6px;"
                                       " font-size: 14px; }"
                                       "QLineEdit:hover { border-color: rgb(197, 221, 254); }"
                                       "QLineEdit:focus { border-color: rgb(47, 84, 235); }"));
    return edit;
}

QLabel* bodyText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.65); font-size: 14px;"));
    return label;
}

// Only the height is fixed here; alignLaunchers sets the width once the texts of all buttons are
// known.
NStyleButton* launcher(const QString& text, QWidget* parent)
{
    auto* button = new NStyleButton(text, parent);
    button->setClassicStyle(NStyleButton::Style_Default);
    button->setFixedHeight(30);
    return button;
}

void alignLaunchers(const QList<NStyleButton*>& buttons)
{
    // Two passes, because the widest text must be known before a width is set: texts of 60 and 110
    // pixels make both buttons 146 wide. An empty list changes nothing.
    int width = 0;
    for (NStyleButton* button : buttons) {
        // In the font the page's sheet gives it.
        button->ensurePolished();
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()));
    }
    for (NStyleButton* button : buttons)
        button->setFixedWidth(width + 36);
}

// `grid` must not be null, since it is written without a check. The layout belongs to the returned
// widget, so the pointer is valid only while that page lives.
QWidget* page(QGridLayout** grid)
{
    auto* widget = new QWidget;
    auto* layout = new QGridLayout(widget);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(8);
    *grid = layout;
    return widget;
}

// The old lines are read in the initializer list, before the body overwrites them.
WatermarkScope::WatermarkScope(const QStringList& lines)
    : m_previous(WatermarkWidgetInstance::Instance()->getWatermakText())
{
    QStringList copy = lines;
    WatermarkWidgetInstance::Instance()->setWatermarkText(copy);
}

// With nested scopes, the inner one restores the outer one's lines and the outer one restores the
// original. Ending them in another order would bring back the wrong text.
WatermarkScope::~WatermarkScope()
{
    WatermarkWidgetInstance::Instance()->setWatermarkText(m_previous);
}

namespace {

// reject() ends a QDialog's exec() with the Rejected code; a modal widget that is no QDialog can
// only be closed.
void dismiss(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

// `open` is expected to block until its dialog ends, and this function returns only after it does.
// If the dialog is gone before a poll sees it, the result stays false.
bool shootModal(const QString& dir, const QString& file, const std::function<void()>& open)
{
    bool written = false;
    // Both timers live for this call only.
    QTimer poll;
    poll.setInterval(10);
    // Capturing by reference is sound because the timers are locals, destroyed with their
    // connections before the captured variables go.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before processEvents, which could otherwise deliver another timeout and enter
        // this handler a second time.
        poll.stop();
        // Running events can close and delete the dialog; the guard then turns null and no shot is
        // taken.
        QPointer<QWidget> guard = modal;
        // One turn of the dialog's own loop lays it out and polishes it.
        QApplication::processEvents();
        if (!guard)
            return;
        // Saved before the dismissal, since a dialog that deletes itself on closing may not
        // outlast it.
        written = Gallery::saveShot(guard, dir, file);
        dismiss(guard);
    });
    // Should no dialog show up, or the shot leave it open, nothing hangs.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        poll.stop();
        if (QWidget* modal = QApplication::activeModalWidget())
            dismiss(modal);
    });
    // Both timers must be running before open() blocks, as their handlers fire inside the dialog's
    // loop. Polling every 10 ms catches the dialog soon after it appears; the other timer steps in
    // after 5 seconds.
    poll.start();
    watchdog.start(5000);
    open();
    return written;
}

// The caller keeps ownership. Hiding, unlike closing, does not trigger delete-on-close, so a
// window on the stack or in a smart pointer stays valid.
bool shootWindow(QWidget* window, const QString& dir, const QString& file)
{
    window->show();
    QApplication::processEvents();
    const bool written = Gallery::saveShot(window, dir, file);
    window->hide();
    return written;
}

} // namespace DialogShowcase
