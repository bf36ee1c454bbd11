/*
 * Shows the hint strips, toasts, loading and result boxes on one gallery page, and renders the
 * popups to image files. Strips are embedded in the page and take their look from its style sheet,
 * so the sheet is set before any of them is made. Popups are created on a click over the page's
 * window, get sheets of their own and are mostly freed by a timer or on close; the toast is a
 * shared instance and stays. The shots use local widgets, each in its own scope.
 */
#include "gallerypage.h"

#include "dialogshowcase.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QEventLoop>

#include <functional>

using namespace DialogShowcase;

namespace {

// Entry i belongs to the level that casting i to eToastHintLevel gives, so the order of both lists
// must follow that enum. The page loop reads entries 0 to 3 of each.
const QStringList kLevelNames = {QStringLiteral("Information"), QStringLiteral("Error"), QStringLiteral("Right"),
                                 QStringLiteral("Warning")};
const QStringList kLevelTexts = {QStringLiteral("Brightness lies between 0 and 100."),
                                 QStringLiteral("The address is already in use."),
                                 QStringLiteral("The address is free."),
                                 QStringLiteral("The gateway is outside the subnet.")};
constexpr int kStripWidth = 330;

// The steps have an order: parent first, so that the page's sheet applies, then size and polish,
// and the text last, when font and width are both settled.
EditAreaHint* editHint(QWidget* parent, const QString& text, int level, bool close)
{
    auto* hint = new EditAreaHint(parent);
    hint->setMinWidth(kStripWidth);
    // No layout has run yet, so the strip is given its width by hand; otherwise the text would be
    // set on a strip of Qt's default size.
    hint->resize(kStripWidth, 24);
    // The strip measures its text in the font the host's sheet gives it.
    hint->ensurePolished();
    hint->setText(text, eToastHintLevel(level), false, close);
    return hint;
}

QWidget* createPromptsPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = DialogShowcase::page(&grid);
    // The host applies the hint sheet; the hints only set the properties it
    // matches. The dialogs opened from here take the host's look as well.
    page->setStyleSheet(hostSheet() + hintSheet() + hostTextSheet());
    int row = 0;

    grid->addWidget(heading(QStringLiteral("EditAreaHint")), row, 0, 1, 2);
    grid->addWidget(heading(QStringLiteral("ToolTipAreaHint")), row++, 2);
    // The close button alternates to show both forms: on the strips at levels 1 and 3, on the
    // tool-tip hints at level 1 only.
    for (int level = 0; level < 4; ++level) {
        grid->addWidget(caption(kLevelNames[level]), row, 0);
        grid->addWidget(editHint(page, kLevelTexts[level], level, level % 2 == 1), row, 1);
        auto* tip = new ToolTipAreaHint(page);
        // As in editHint(), the style has to be applied before the text is set.
        tip->ensurePolished();
        tip->setText(kLevelNames[level], eToastHintLevel(level), false, level == 1);
        grid->addWidget(tip, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    // Row 5, after the heading and four levels. The third column goes on from here on its own: the
    // loading window's heading sits in row 5 beside the wrapped strip, and the window spans rows 6
    // and 7 beside the next two.
    const int tipsEnd = row;

    grid->addWidget(caption(QStringLiteral("Wrapped")), row, 0);
    grid->addWidget(editHint(page,
                             QStringLiteral("Receiving card 12 did not answer. Check the network cable to the "
                                            "cabinet, then send again."),
                             1, true),
                    row++, 1);
    grid->addWidget(caption(QStringLiteral("Cut (updateTextV2)")), row, 0);
    auto* cut = editHint(page,
                         QStringLiteral("A long notice cut at the right, with an ellipsis; hover it to read "
                                        "the whole text."),
                         3, false);
    // Takes no text, so it works on what editHint() has already set and has to come after it.
    cut->updateTextV2();
    grid->addWidget(cut, row++, 1);
    grid->addWidget(caption(QStringLiteral("setNormalBackgroud")), row, 0);
    auto* plain = editHint(page, QStringLiteral("Black, without a border."), 0, false);
    plain->setNormalBackgroud();
    grid->addWidget(plain, row++, 1);

    // The loading window beside the long strips, under the tool-tip hints.
    grid->addWidget(heading(QStringLiteral("LoadingWindow")), tipsEnd, 2);
    auto* loading = new LoadingWindow(page);
    loading->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.65);"));
    loading->startMovie();
    grid->addWidget(loading, tipsEnd + 1, 2, 2, 1, Qt::AlignLeft | Qt::AlignTop);

    grid->addWidget(heading(QStringLiteral("Toasts and result boxes")), row++, 0, 1, 3);
    // A grid of its own, so that the width of the launchers does not push the strip columns above
    // it apart.
    auto* popups = new QGridLayout;
    popups->setHorizontalSpacing(16);
    popups->setVerticalSpacing(8);
    grid->addLayout(popups, row++, 0, 1, 3);
    int popupRow = 0;
    // The callbacks ask the guard for window() at the click, not now: while the page is being
    // built it need not be inside its final window yet.
    QPointer<QWidget> guard = page;
    QList<NStyleButton*> launchers;
    // Only the second addWidget() moves popupRow on, which keeps a button and its note in one row.
    // The locals are captured by reference for use during the build alone.
    const auto addButton = [&](const QString& text, const QString& note, std::function<void()> open) {
        NStyleButton* button = launcher(text, page);
        launchers << button;
        QObject::connect(button, &QPushButton::clicked, page, open);
        popups->addWidget(button, popupRow, 0);
        popups->addWidget(caption(note), popupRow++, 1);
    };
    addButton(QStringLiteral("Toast"), QStringLiteral("The application-wide toast, 40 px below the window's top, "
                                                      "hidden after 1.5 s."),
              [guard] {
                  if (guard)
                      Toast::instance()->setText(QPoint(0, 40), QStringLiteral("Parameters sent to 24 cards"),
                                                 guard->window(), Hint_Right, true);
              });
    addButton(QStringLiteral("ToastHintBox"), QStringLiteral("Large toast over the window's middle, closed after 3 s."),
              [guard] {
                  if (!guard)
                      return;
                  auto* box = new ToastHintBox(guard->window());
                  box->setAttribute(Qt::WA_DeleteOnClose);
                  // The box is a child of the window, not of the page, so the page's sheet does
                  // not reach it and it needs its own before the text is set.
                  box->setStyleSheet(hostSheet() + hintSheet());
                  box->setText(QStringLiteral("The screen configuration was saved."), ToastHint_Right);
              });
    addButton(QStringLiteral("LoadingDialog"),
              QStringLiteral("Busy for 1.5 s, then the success result, hidden 2 s later."), [guard] {
                  if (!guard)
                      return;
                  auto* dialog = new LoadingDialog(guard->window());
                  dialog->setStyleSheet(hintSheet());
                  dialog->setTextLabelValue(QStringLiteral("General"));
                  dialog->show();
                  QTimer::singleShot(1500, dialog, [dialog] { dialog->setShowResult(true, QStringLiteral("Done")); });
                  // The result comes at 1.5 s and is hidden 2 s later, at 3.5 s, so deleting at 4
                  // s leaves half a second to spare. Hiding is not closing, so the dialog would
                  // otherwise remain under the window. With the dialog as context, neither timer
                  // fires once it is gone.
                  QTimer::singleShot(4000, dialog, [dialog] { dialog->deleteLater(); });
              });
    addButton(QStringLiteral("TipsDialog"), QStringLiteral("Failure result box, hidden 2 s after it is shown."),
              [guard] {
                  if (!guard)
                      return;
                  auto* dialog = new TipsDialog(guard->window());
                  dialog->setStyleSheet(hostSheet() + hintSheet() + hostTextSheet());
                  dialog->ensurePolished();
                  dialog->setShowResult(false, QStringLiteral("Sending failed: 3 receiving cards did not answer."));
                  dialog->show();
                  // Half a second after the box hides itself, for the same reason as with the
                  // loading dialog.
                  QTimer::singleShot(2500, dialog, [dialog] { dialog->deleteLater(); });
              });
    alignLaunchers(launchers);
    popups->setColumnStretch(1, 1);

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Leaves the widget to the caller, which allows local widgets and several shots of one dialog in
// different states.
void shoot(QWidget* widget, const QString& dir, const QString& what)
{
    shootWindow(widget, dir, QStringLiteral("prompts-%1.png").arg(what));
}

void promptsShots(const QString& dir)
{
    {
        // The toast lives inside a window; the shot is of that window.
        QWidget host;
        host.setStyleSheet(QStringLiteral("background: rgb(30, 30, 34);"));
        host.resize(360, 100);
        host.show();
        Toast::instance()->setText(QPoint(0, 35), QStringLiteral("Parameters sent to 24 cards"), &host, Hint_Right,
                                   false);
        shoot(&host, dir, QStringLiteral("toast"));
        // Detaches the shared toast before host goes out of scope. Host's destructor deletes its
        // children, and the next user of instance() would be left with a destroyed toast.
        Toast::instance()->setParent(nullptr);
    }
    // The loop value picks a case and is not the hint level: 0 stands for level 2, saved as
    // "right", and 1 for level 1, saved as "error".
    for (int level : {0, 1}) {
        ToastHintBox box;
        box.setStyleSheet(hostSheet() + hintSheet());
        box.setText(level == 0 ? QStringLiteral("The screen configuration was saved to the controller.")
                               : QStringLiteral("The controller did not answer."),
                    eToastHintLevel(level == 0 ? 2 : 1));
        shoot(&box, dir, QStringLiteral("toasthintbox-%1").arg(level == 0 ? QStringLiteral("right")
                                                                          : QStringLiteral("error")));
    }
    {
        LoadingDialog dialog;
        dialog.setStyleSheet(hintSheet());
        dialog.setTextLabelValue(QStringLiteral("General"));
        // One dialog goes through all three looks, so the busy shot has to be taken before the
        // first result is set.
        shoot(&dialog, dir, QStringLiteral("loadingdialog-busy"));
        dialog.setShowResult(true, QStringLiteral("Done"));
        shoot(&dialog, dir, QStringLiteral("loadingdialog-success"));
        dialog.setResult(false, QStringLiteral("Reading the cards failed"));
        shoot(&dialog, dir, QStringLiteral("loadingdialog-failure"));
    }
    {
        TipsDialog dialog;
        dialog.setStyleSheet(hostSheet() + hintSheet() + hostTextSheet());
        dialog.ensurePolished();
        dialog.setShowResult(true, QStringLiteral("Saved"));
        shoot(&dialog, dir, QStringLiteral("tipsdialog-success"));
        dialog.setShowResult(false, QStringLiteral("Sending failed: 3 receiving cards did not answer."));
        shoot(&dialog, dir, QStringLiteral("tipsdialog-failure"));
    }
    {
        LoadingWindow window;
        window.setStyleSheet(QStringLiteral("background: rgb(30, 30, 34); color: rgba(255, 255, 255, 0.65);"));
        window.resize(200, 120);
        window.startMovie();
        // A few frames on, so the shot shows the spinner turning.
        QEventLoop loop;
        // Frames advance only while events are processed, so a local loop runs for 400 ms instead
        // of a plain sleep. The quit is scheduled before exec(), which would otherwise not return.
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        window.show();
        loop.exec();
        shoot(&window, dir, QStringLiteral("loadingwindow"));
        window.stopMovie();
    }
}

} // namespace

GALLERY_PAGE(35, QStringLiteral("prompts"), QStringLiteral("Prompts"), createPromptsPage, promptsShots);
