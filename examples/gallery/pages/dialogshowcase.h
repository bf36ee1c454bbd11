#pragma once

// What the dialog, message-box, progress and prompt pages share: the host
// look they give the library's dialogs, their page furniture, the watermark
// each of them sets for its own dialogs, and the shots of dialogs that run
// their own modal loop.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class NStyleButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace DialogShowcase {

// The host's look for the dialogs: the frame, its lines, the message boxes'
// "Active" and "NoActive" buttons and the captions the host names. A dialog
// gets it on itself, or through the page it is opened from.
QString hostSheet();
// The library's hint sheet, which a host applies where it shows hints.
QString hintSheet();
// The text size a host of this dark style gives hints and result boxes:
// their one-line strips and two-line labels are laid out for it. They
// measure their texts in their own fonts, so a hint or box is polished
// (ensurePolished) before its text is set.
QString hostTextSheet();

// Page furniture.
QLabel* heading(const QString& text);
QLabel* caption(const QString& text);
QLabel* bodyText(const QString& text);
QLabel* statusLabel(const QString& text);
QLineEdit* lineEdit(const QString& text, QWidget* parent);
NStyleButton* launcher(const QString& text, QWidget* parent);
// Gives the page's launchers one width, that of the widest text.
void alignLaunchers(const QList<NStyleButton*>& buttons);
// A page whose content stands at the top left with the usual margins.
QWidget* page(QGridLayout** grid);

// Sets the application-wide watermark for as long as it lives, and puts
// back what was there before: the pages share that one list.
class WatermarkScope
{
public:
    explicit WatermarkScope(const QStringList& lines);
    ~WatermarkScope();
    WatermarkScope(const WatermarkScope&) = delete;
    WatermarkScope& operator=(const WatermarkScope&) = delete;

private:
    QStringList m_previous;
};

// Runs `open`, which opens a modal dialog the way a host does (a static
// function, exec()); while the dialog's own loop runs, it is written to
// dir/file and rejected. Returns whether a shot was written.
bool shootModal(const QString& dir, const QString& file, const std::function<void()>& open);
// Shows a window, writes it to dir/file and hides it again.
bool shootWindow(QWidget* window, const QString& dir, const QString& file);

} // namespace DialogShowcase
