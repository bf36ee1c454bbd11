#include "gallerypage.h"

#include <tessera/tessera.h>

#include <zrwidgets/qssloader.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The host applies the hint sheet; the hints only set the properties it matches.
QString hintSheet()
{
    return QssLoader::load(QStringLiteral(":/style/hintwidget.css"));
}

QString hostSheet()
{
    return QssLoader::load(QStringLiteral(":/brindle/resource/style/global_style.css"));
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    label->setWordWrap(true);
    return label;
}

const QStringList kLevelNames = {QStringLiteral("Information"), QStringLiteral("Error"), QStringLiteral("Right"),
                                 QStringLiteral("Warning")};

EditAreaHint* editHint(QWidget* parent, const QString& text, int level, bool close, int width = 400)
{
    auto* hint = new EditAreaHint(parent);
    hint->setMinWidth(width);
    hint->resize(width, 24);
    hint->setText(text, eToastHintLevel(level), false, close);
    return hint;
}

QWidget* createPromptsPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(hintSheet());
    auto* grid = new QGridLayout(page);
    int row = 0;

    grid->addWidget(caption(QStringLiteral("EditAreaHint, one per level (close button on the right ones):")), row++,
                    0, 1, 3);
    for (int level = 0; level < 4; ++level) {
        grid->addWidget(caption(kLevelNames[level]), row, 0);
        grid->addWidget(editHint(page, QStringLiteral("Brightness lies between 0 and 100."), level,
                                 level % 2 == 1),
                        row, 1);
        auto* tip = new ToolTipAreaHint(page);
        tip->setText(QStringLiteral("ToolTipAreaHint: %1").arg(kLevelNames[level]), eToastHintLevel(level), false,
                     level == 1);
        grid->addWidget(tip, row, 2);
        ++row;
    }

    grid->addWidget(caption(QStringLiteral("wrapped")), row, 0);
    grid->addWidget(editHint(page,
                             QStringLiteral("Receiving card 12 did not answer. Check the network cable to the "
                                            "cabinet, then send again."),
                             1, true),
                    row++, 1);
    grid->addWidget(caption(QStringLiteral("cut (updateTextV2)")), row, 0);
    auto* cut = editHint(page,
                         QStringLiteral("A long notice cut at the right with an ellipsis; hover it for the whole "
                                        "text."),
                         3, false);
    cut->updateTextV2();
    grid->addWidget(cut, row++, 1);
    grid->addWidget(caption(QStringLiteral("normal background")), row, 0);
    auto* plain = editHint(page, QStringLiteral("Black strip without border."), 0, false);
    plain->setNormalBackgroud();
    grid->addWidget(plain, row++, 1);

    grid->addWidget(caption(QStringLiteral("LoadingWindow:")), row, 0);
    auto* loading = new LoadingWindow(page);
    loading->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.65);"));
    loading->startMovie();
    grid->addWidget(loading, row++, 1);

    QPointer<QWidget> guard = page;
    const auto addButton = [&](const QString& text, const QString& note, std::function<void()> open) {
        auto* button = new QPushButton(text, page);
        QObject::connect(button, &QPushButton::clicked, page, open);
        grid->addWidget(button, row, 0);
        grid->addWidget(caption(note), row++, 1, 1, 2);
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
                  QPointer<LoadingDialog> alive = dialog;
                  QTimer::singleShot(1500, dialog, [dialog] { dialog->setShowResult(true, QStringLiteral("Done")); });
                  QTimer::singleShot(4000, dialog, [dialog] { dialog->deleteLater(); });
              });
    addButton(QStringLiteral("TipsDialog"), QStringLiteral("Failure result box, hidden 2 s after it is shown."),
              [guard] {
                  if (!guard)
                      return;
                  auto* dialog = new TipsDialog(guard->window());
                  dialog->setStyleSheet(hostSheet() + hintSheet());
                  dialog->setShowResult(false, QStringLiteral("Sending failed"));
                  dialog->show();
                  QTimer::singleShot(2500, dialog, [dialog] { dialog->deleteLater(); });
              });

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

void shoot(QWidget* widget, const QString& dir, const QString& what)
{
    widget->show();
    QApplication::processEvents();
    Gallery::saveShot(widget, dir, QStringLiteral("prompts-%1.png").arg(what));
    widget->hide();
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
        Toast::instance()->setParent(nullptr);
    }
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
        shoot(&dialog, dir, QStringLiteral("loadingdialog-busy"));
        dialog.setShowResult(true, QStringLiteral("Done"));
        shoot(&dialog, dir, QStringLiteral("loadingdialog-success"));
        dialog.setResult(false, QStringLiteral("Reading the cards failed"));
        shoot(&dialog, dir, QStringLiteral("loadingdialog-failure"));
    }
    {
        TipsDialog dialog;
        dialog.setStyleSheet(hostSheet() + hintSheet());
        dialog.setShowResult(true, QStringLiteral("Saved"));
        shoot(&dialog, dir, QStringLiteral("tipsdialog-success"));
        dialog.setShowResult(false, QStringLiteral("Sending failed: 3 receiving cards did not answer."));
        shoot(&dialog, dir, QStringLiteral("tipsdialog-failure"));
    }
    {
        LoadingWindow window;
        window.setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.65);"));
        window.resize(200, 120);
        window.startMovie();
        shoot(&window, dir, QStringLiteral("loadingwindow"));
        window.stopMovie();
    }
}

} // namespace

GALLERY_PAGE(35, QStringLiteral("prompts"), QStringLiteral("Prompts"), createPromptsPage, promptsShots);
