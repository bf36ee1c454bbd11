/*
 * Builds the gallery page for the two progress dialogs and the scene text item, and renders the
 * dialogs to image files. makeBox() and makeUpgrade() put a dialog into a given state for both
 * uses: the launchers pass the page as parent and drive the dialog with a timer, while the shots
 * pass null and take it as it stands. A launched dialog deletes itself when it ends, and its timer
 * is its child, so the two go together. Callbacks reach the status label through a QPointer
 * because they run long after the page has been built.
 */
#include "gallerypage.h"

#include "dialogshowcase.h"

#include <tessera/tessera.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

using namespace DialogShowcase;

namespace {

// The two flags are independent: busy leaves the bar without any value, block adds the block mode
// on top of either look. The box belongs to the parent if there is one; with a null parent the
// caller has to delete it.
ProgressBarDialog* makeBox(QWidget* parent, bool busy, bool block)
{
    auto* box = new ProgressBarDialog(parent);
    box->setStyleSheet(hostSheet());
    box->setTileName(QStringLiteral("Sending the layout"));
    box->setProgressName(busy ? QStringLiteral("Looking for receiving cards...")
                              : QStringLiteral("Writing receiving card 5 of 12"));
    if (!busy) {
        // The reset comes before the first value, the same order the launcher's timer keeps when
        // it turns from busy to counting.
        box->resetProgress();
        box->setProgressValue(42.9);
    }
    if (block)
        box->setBlockMode();
    return box;
}

enum class UpgradeState { Running, Succeeded, Failed };

// Each state sets title, value, bar style and cancel button together, so a new state has to cover
// all four. Running leaves the bar style as constructed; the two end states choose it by success
// or failure.
UpgradeProgressBarDialog* makeUpgrade(QWidget* parent, UpgradeState state)
{
    auto* dialog = new UpgradeProgressBarDialog(parent);
    dialog->setStyleSheet(hostSheet());
    dialog->setTitle(QStringLiteral("Firmware upgrade"));
    // The finish and cancel texts come with the first language change; the
    // gallery sets them up front.
    dialog->updateLanguage();
    switch (state) {
    case UpgradeState::Running:
        dialog->setProgressTitle(QStringLiteral("Upgrading controller 2..."));
        dialog->setProgressValue(57);
        // The flag is false only while the upgrade is running. Both end states pass true, as does
        // the launcher's timer on reaching 100.
        dialog->updateCancelBtnState(false);
        break;
    case UpgradeState::Succeeded:
        dialog->setProgressTitle(QStringLiteral("Upgrade finished"));
        dialog->setProgressValue(100);
        dialog->updateProgressBarStyle(true);
        dialog->updateCancelBtnState(true);
        break;
    case UpgradeState::Failed:
        dialog->setProgressTitle(QStringLiteral("Upgrade failed: controller 2 did not answer"));
        dialog->setProgressValue(63);
        dialog->updateProgressBarStyle(false);
        dialog->updateCancelBtnState(true);
        break;
    }
    return dialog;
}

// The scene and the view both belong to parent, and the scene owns its items, so the caller only
// has to place the view. The label is written to, never owned.
QGraphicsView* makeScene(QWidget* parent, QLabel* status)
{
    auto* scene = new QGraphicsScene(parent);
    scene->setBackgroundBrush(QColor(38, 38, 43));
    // A fixed scene rectangle stops the scene from growing when an item is dragged outwards. At
    // 420 x 140 inside the 440 x 160 frameless view it leaves 10 px on each side and needs no
    // scroll bars.
    scene->setSceneRect(0, 0, 420, 140);

    // Label and scene can be destroyed in either order, so the report goes through a guard and
    // does nothing once the label is gone. Each connection below keeps its own copy of report.
    QPointer<QLabel> statusGuard = status;
    const auto report = [statusGuard](const QString& text) {
        if (statusGuard)
            statusGuard->setText(text);
    };

    auto* plain = new TextContentItem(QStringLiteral("Click to rename me"));
    plain->setPos(20, 20);
    scene->addItem(plain);
    QObject::connect(plain, &TextContentItem::signal_textPressed, plain, [plain, report](QPointF pos) {
        report(QStringLiteral("Pressed at (%1, %2): editing, Return ends").arg(pos.x()).arg(pos.y()));
        // A Qt text item becomes focusable through its interaction flags, so they are set before
        // the focus is asked for; the other way round the first click would not start the editing.
        plain->setTextInteractionFlags(Qt::TextEditorInteraction);
        plain->setFocus();
    });
    QObject::connect(plain, &TextContentItem::signal_editingFinished, plain, [plain, report] {
        report(QStringLiteral("Editing finished: \"%1\"").arg(plain->toPlainText()));
    });

    auto* framed = new TextContentItem(QStringLiteral("With border"));
    framed->setHasBorder(true);
    framed->setPos(20, 70);
    scene->addItem(framed);

    auto* movable = new TextContentItem(QStringLiteral("Drag me (move enabled)"));
    movable->setMoveEnable(true);
    movable->setHasBorder(true);
    movable->setPos(200, 70);
    scene->addItem(movable);
    // A frame the item sits on takes the presses it leaves alone.
    auto* holder = scene->addRect(movable->boundingRect(), Qt::NoPen);
    holder->setFlag(QGraphicsItem::ItemIsMovable);
    // The holder's rectangle is in the item's own coordinates, so giving it the item's position
    // covers the item exactly. This has to be read before the item is moved to (0, 0): the holder
    // takes (200, 70), and the item, now relative to the holder, stays where it was in the scene.
    holder->setPos(movable->pos());
    movable->setPos(0, 0);
    movable->setParentItem(holder);

    auto* pressed = new TextContentItem(QStringLiteral("Pressed look"));
    pressed->setSelect(true);
    pressed->setPos(200, 20);
    scene->addItem(pressed);

    auto* view = new QGraphicsView(scene, parent);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(440, 160);
    return view;
}

// Builds the rows from top to bottom with one running counter, so the order of the calls is the
// order on the page. The helper takes its locals by reference and is used only while this function
// runs; the open callbacks run later, on a click, and so capture by value.
QWidget* createProgressDialogsPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = DialogShowcase::page(&grid);
    // The dialogs open over the page and take the host's look from it.
    page->setStyleSheet(hostSheet());
    QLabel* status = statusLabel(QStringLiteral("Status: -"));
    int row = 0;
    QList<NStyleButton*> launchers;
    const auto addRow = [&](const QString& button, const QString& text, std::function<void()> open) {
        NStyleButton* push = launcher(button, page);
        launchers << push;
        QObject::connect(push, &QPushButton::clicked, page, open);
        grid->addWidget(push, row, 0, Qt::AlignTop);
        grid->addWidget(caption(text), row, 1);
        ++row;
    };
    QPointer<QLabel> statusGuard = status;

    grid->addWidget(heading(QStringLiteral("ProgressBarDialog")), row++, 0, 1, 2);
    addRow(QStringLiteral("ProgressBarDialog"),
           QStringLiteral("Busy first, then counting up; Cancel or the close button hide it and raise the cancel "
                          "flag."),
           [page, statusGuard] {
               ProgressBarDialog* box = makeBox(page, true, false);
               // Closing is what frees the box. Without this every click would leave another
               // hidden box under the page until the page itself is destroyed.
               box->setAttribute(Qt::WA_DeleteOnClose);
               box->open();
               auto* timer = new QTimer(box);
               QPointer<ProgressBarDialog> guard = box;
               // The callback is a const lambda and could not change a plain captured int. The
               // shared count lives as long as the connection that holds it.
               auto step = std::make_shared<int>(0);
               QObject::connect(timer, &QTimer::timeout, box, [guard, step, statusGuard] {
                   if (!guard)
                       return;
                   // Cancelling only hides the box, so the next tick has to notice the flag,
                   // report it and close the box for good. The flag is read before the close,
                   // while the guard still points to the box.
                   if (guard->isCancel() || *step > 110) {
                       if (statusGuard)
                           statusGuard->setText(guard->isCancel() ? QStringLiteral("Progress box cancelled")
                                                                  : QStringLiteral("Progress box done"));
                       guard->close();
                       return;
                   }
                   // Steps 0 to 9 stay busy, about 0.6 s at 60 ms a tick. Step 10 switches to
                   // counting, step 11 shows 0.999 and step 110 shows 99.9; step 111 then ends the
                   // run, so the bar never gets to a full 100.
                   if (*step == 10) {
                       guard->resetProgress();
                       guard->setProgressName(QStringLiteral("Writing receiving cards"));
                   }
                   if (*step > 10)
                       guard->setProgressValue((*step - 10) * 0.999);
                   ++*step;
               });
               timer->start(60);
           });
    addRow(QStringLiteral("Blocking box"), QStringLiteral("setBlockMode(): neither button can cancel. Return ends it."),
           [page] {
               ProgressBarDialog* box = makeBox(page, false, true);
               box->setAttribute(Qt::WA_DeleteOnClose);
               // exec() blocks in its own event loop and, with the delete-on-close attribute set,
               // deletes the dialog before it returns. Nothing may use the pointer after this
               // call.
               box->exec();
           });
    grid->addWidget(heading(QStringLiteral("UpgradeProgressBarDialog")), row++, 0, 1, 2);
    addRow(QStringLiteral("UpgradeProgressBarDialog"),
           QStringLiteral("Runs to 100 % and turns green; finish accepts. Cancel rejects and reports "
                          "signal_cancel_download."),
           [page, statusGuard] {
               UpgradeProgressBarDialog* dialog = makeUpgrade(page, UpgradeState::Running);
               // makeUpgrade() leaves a running dialog at 57 for the shot; the live run has to
               // start from 0.
               dialog->setProgressValue(0);
               dialog->setAttribute(Qt::WA_DeleteOnClose);
               // Both signals are connected before exec(), which does not return until the dialog
               // has ended.
               QObject::connect(dialog, &UpgradeProgressBarDialog::signal_cancel_download, page, [statusGuard] {
                   if (statusGuard)
                       statusGuard->setText(QStringLiteral("Upgrade cancelled"));
               });
               QObject::connect(dialog, &UpgradeProgressBarDialog::siganl_click_OkBtn, page, [statusGuard] {
                   if (statusGuard)
                       statusGuard->setText(QStringLiteral("Upgrade finished"));
               });
               auto* timer = new QTimer(dialog);
               QPointer<UpgradeProgressBarDialog> guard = dialog;
               QObject::connect(timer, &QTimer::timeout, dialog, [guard, timer] {
                   if (!guard)
                       return;
                   // The dialog's own value serves as the counter, so there is no second count to
                   // keep in step. One step every 40 ms takes about 4 s from 0 to 100.
                   const int next = guard->progressValue() + 1;
                   guard->setProgressValue(next);
                   if (next >= 100) {
                       // Stopping here keeps the value from running past 100 and the end state
                       // from being applied again. The dialog stays open until the user answers
                       // it.
                       timer->stop();
                       guard->setProgressTitle(QStringLiteral("Upgrade finished"));
                       guard->updateProgressBarStyle(true);
                       guard->updateCancelBtnState(true);
                   }
               });
               timer->start(40);
               dialog->exec();
           });
    addRow(QStringLiteral("Failed upgrade"), QStringLiteral("updateProgressBarStyle(false): the bar in red."),
           [page] {
               UpgradeProgressBarDialog* dialog = makeUpgrade(page, UpgradeState::Failed);
               dialog->setAttribute(Qt::WA_DeleteOnClose);
               dialog->exec();
           });

    // Called after the last addRow(), so that the list holds all the launchers.
    alignLaunchers(launchers);

    grid->addWidget(heading(QStringLiteral("TextContentItem")), row++, 0, 1, 2);
    grid->addWidget(caption(QStringLiteral("In a scene: plain (click to edit), pressed look, with border, and "
                                           "move-enabled on a movable holder.")),
                    row++, 0, 1, 2);
    grid->addWidget(makeScene(page, status), row++, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(status, row++, 0, 1, 2);
    // The counter now stands one past the last used row, at 10, and that empty row takes the spare
    // height so the others stay at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Takes over the dialog and deletes it after the shot, so callers can pass a fresh one straight
// from the make functions and must not keep the pointer.
void shoot(QWidget* dialog, const QString& dir, const QString& what)
{
    shootWindow(dialog, dir, QStringLiteral("progressdialogs-%1.png").arg(what));
    delete dialog;
}

// No timer is attached here, so each dialog shows the fixed values of its make function and the
// shots come out the same from run to run.
void progressDialogsShots(const QString& dir)
{
    shoot(makeBox(nullptr, true, false), dir, QStringLiteral("progressbardialog-busy"));
    shoot(makeBox(nullptr, false, false), dir, QStringLiteral("progressbardialog"));
    shoot(makeBox(nullptr, false, true), dir, QStringLiteral("progressbardialog-block"));
    shoot(makeUpgrade(nullptr, UpgradeState::Running), dir, QStringLiteral("upgrade-running"));
    shoot(makeUpgrade(nullptr, UpgradeState::Succeeded), dir, QStringLiteral("upgrade-succeeded"));
    shoot(makeUpgrade(nullptr, UpgradeState::Failed), dir, QStringLiteral("upgrade-failed"));
}

} // namespace

GALLERY_PAGE(33, QStringLiteral("progressdialogs"), QStringLiteral("Progress dialogs"), createProgressDialogsPage,
             progressDialogsShots);
