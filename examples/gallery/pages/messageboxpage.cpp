/*
 * Offers a launcher for each way of asking through ModelDialog's static calls, and takes a
 * screenshot of each box. The table from boxKinds drives both: the page makes a button and a
 * caption per entry, and the shots open the entries one after the other. A click sets the
 * watermark, runs the box and writes the returned code into the result label, provided the label
 * still exists. The two line edits rewrite g_watermark, which the next click reads; the shots use
 * a fixed watermark, so typed text can't change them.
 */
#include "gallerypage.h"

#include "dialogshowcase.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

using namespace DialogShowcase;

namespace {

// Joins 40 sentences with spaces and no line breaks, so the box gets one long paragraph that it
// must wrap and scroll by itself.
QString longText()
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Receiving card %1 did not answer within the time-out and was skipped.").arg(i);
    return lines.join(QLatin1Char(' '));
}

// One way a host asks: the static function it calls, with its own title,
// text and buttons.
struct BoxKind {
    // Becomes part of the file name, as "error" gives messagebox-error.png, so it must be unique
    // or one shot would replace another.
    QString name;  // screenshot suffix
    QString label; // launcher text
    // Only shown as a caption. Nothing ties it to `run`, so a change to one has to be repeated in
    // the other.
    QString call;  // what the launcher calls
    // Takes the parent for the box and returns the code that the static call gives back.
    std::function<int(QWidget*)> run;
};

// The order here is the order of the page's rows and of the shots.
QVector<BoxKind> boxKinds()
{
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Cancel");
    // The lambdas run long after this function has returned, so they copy `ok` and `cancel`
    // instead of referring to them.
    return {
        {QStringLiteral("error"), QStringLiteral("Error"),
         QStringLiteral("errorMessageBox(parent, title, text, \"Retry\", \"Cancel\")"),
         [=](QWidget* p) {
             return ModelDialog::errorMessageBox(p, QStringLiteral("Sending failed"),
                                                 QStringLiteral("Receiving card 5 did not answer. Check the network "
                                                                "cable to the cabinet and send again."),
                                                 QStringLiteral("Retry"), cancel);
         }},
        {QStringLiteral("information"), QStringLiteral("Information"),
         QStringLiteral("informationMessageBox(parent, title, text, \"OK\")"),
         [=](QWidget* p) {
             return ModelDialog::informationMessageBox(p, QStringLiteral("Firmware 4.2 is available"),
                                                       QStringLiteral("The controller keeps its current firmware "
                                                                      "until you start the upgrade."),
                                                       ok);
         }},
        {QStringLiteral("question"), QStringLiteral("Question"),
         QStringLiteral("questionMessageBox(parent, title, text, \"Delete\", \"Cancel\")"),
         [=](QWidget* p) {
             return ModelDialog::questionMessageBox(p, QStringLiteral("Delete the selected screens?"),
                                                    QStringLiteral("The screens and their calibration data will "
                                                                   "be removed from the project."),
                                                    QStringLiteral("Delete"), cancel);
         }},
        {QStringLiteral("question-apply-custom"), QStringLiteral("Question with Apply"),
         QStringLiteral("questionMessageBox(parent, title, text, true, true, \"Apply\", \"OK\", \"Cancel\", "
                        "\"Details\")"),
         [=](QWidget* p) {
             return ModelDialog::questionMessageBox(p, QStringLiteral("Use the new brightness?"),
                                                    QStringLiteral("Apply tries it on the screen and keeps this "
                                                                   "box open; OK keeps it."),
                                                    true, true, QStringLiteral("Apply"), ok, cancel,
                                                    QStringLiteral("Details"));
         }},
        {QStringLiteral("question-check"), QStringLiteral("Question with check box"),
         QStringLiteral("questionMessageBoxWithCheck(parent, title, text, \"I understand\", \"Reset\", \"Cancel\")"),
         [=](QWidget* p) {
             return ModelDialog::questionMessageBoxWithCheck(
                 p, QStringLiteral("Reset the controller?"),
                 QStringLiteral("Every setting returns to its factory value."), QStringLiteral("I understand"),
                 QStringLiteral("Reset"), cancel);
         }},
        {QStringLiteral("success"), QStringLiteral("Success"),
         QStringLiteral("successMessageBox(parent, title, text, \"OK\", true)"),
         [=](QWidget* p) {
             // The last argument asks for a modal box. The page's "not modal" launcher passes
             // false to the same function and gets its code back at once.
             return ModelDialog::successMessageBox(p, QStringLiteral("Layout saved"),
                                                   QStringLiteral("The layout was written to all 24 receiving "
                                                                  "cards."),
                                                   ok, true);
         }},
        {QStringLiteral("warning"), QStringLiteral("Warning"),
         QStringLiteral("warningMessageBox(parent, title, text, \"OK\")"),
         [=](QWidget* p) {
             return ModelDialog::warningMessageBox(p, QStringLiteral("Cabinet 3 is running hot"),
                                                   QStringLiteral("It reports 68 \u00b0C. Lower the brightness or "
                                                                  "check its fans."),
                                                   ok);
         }},
        {QStringLiteral("title-only"), QStringLiteral("Title only"),
         QStringLiteral("errorMessageBox(parent, title, QString(), \"OK\", false)"),
         [=](QWidget* p) {
             return ModelDialog::errorMessageBox(p, QStringLiteral("The controller is not connected."), QString(),
                                                 ok, false);
         }},
        {QStringLiteral("long-text"), QStringLiteral("Long text"),
         QStringLiteral("warningMessageBox(parent, title, long text, \"OK\", \"Cancel\"): the text scrolls"),
         [=](QWidget* p) {
             // longText() is called inside the lambda, so the text is built when the box opens and
             // not each time the table is made.
             return ModelDialog::warningMessageBox(p, QStringLiteral("Some receiving cards were skipped"),
                                                   longText(), ok, cancel);
         }},
    };
}

// The host's text size for the boxes' texts, beside their 14-px bold titles,
// and its check box.
QString boxSheet()
{
    // This function's own rules come last, because between rules of equal weight in a style sheet
    // the later one wins.
    return hostSheet() + hintSheet()
        + QStringLiteral(
               "QLabel#ModelDialogUITipLabel { font-size: 14px; }"
               "QCheckBox { color: rgba(255, 255, 255, 0.85); spacing: 8px; font-size: 14px; }"
               "QCheckBox::indicator { width: 16px; height: 16px; }"
               "QCheckBox::indicator:unchecked { image: url(:/image/checkbox/Light/Checkbox_notselected_normal.png); }"
               "QCheckBox::indicator:unchecked:hover { image: url(:/image/checkbox/Light/Checkbox_notselected_hover.png); }"
               "QCheckBox::indicator:checked { image: url(:/image/checkbox/Light/Checkbox_selected_normal.png); }"
               "QCheckBox::indicator:checked:hover { image: url(:/image/checkbox/Light/Checkbox_selected_hover.png); }");
}

// What the page's boxes are stamped with; each box reads it when it opens.
QStringList g_watermark{QStringLiteral("operator 7"), QStringLiteral("10.0.0.7")};

QWidget* createMessageBoxPage()
{
    // Filled in by the page helper through its pointer argument; rows are added to it from here
    // on.
    QGridLayout* grid = nullptr;
    QWidget* page = DialogShowcase::page(&grid);
    // The boxes open over the page and take the host's look from it.
    page->setStyleSheet(boxSheet());
    // The next free grid row. It is raised by the last widget placed in a row, so items that share
    // a row use the same number.
    int row = 0;
    grid->addWidget(heading(QStringLiteral("ModelDialog: one static call per question")), row++, 0, 1, 2);

    // Made before the launchers, whose lambdas need it, but placed in the grid only at the end.
    QLabel* resultLabel = statusLabel(QStringLiteral("Result: -"));
    // The page may be gone by the time a modal box returns (the host quits
    // from inside the box's loop).
    QPointer<QLabel> result = resultLabel;
    // Turns null when the page is destroyed, so a box is never given a dangling parent.
    QPointer<QWidget> pageGuard = page;
    QList<NStyleButton*> launchers;
    for (const BoxKind& kind : boxKinds()) {
        NStyleButton* button = launcher(kind.label, page);
        launchers << button;
        // Copied out because `kind` refers to an element of a temporary list that is gone after
        // the loop, while the click comes later.
        const auto run = kind.run;
        // With the page as context object, the connection ends when the page is destroyed.
        QObject::connect(button, &QPushButton::clicked, page, [run, result, pageGuard] {
            // A named local, so the watermark stays set until the lambda ends, through the whole
            // run of a modal box.
            WatermarkScope watermark(g_watermark);
            const int code = run(pageGuard);
            if (result)
                result->setText(QStringLiteral("Result: %1").arg(code));
        });
        grid->addWidget(button, row, 0);
        grid->addWidget(caption(kind.call), row++, 1);
    }
    // Kept out of boxKinds, so it gets a row here but no screenshot.
    NStyleButton* nonModal = launcher(QStringLiteral("Success, not modal"), page);
    launchers << nonModal;
    QObject::connect(nonModal, &QPushButton::clicked, page, [result, pageGuard] {
        // This scope ends right after the call returns, while the box is still open; that is
        // enough because the box reads the watermark on opening.
        WatermarkScope watermark(g_watermark);
        const int code = ModelDialog::successMessageBox(pageGuard, QStringLiteral("Layout saved"),
                                                        QStringLiteral("The box stays open; the call has returned."),
                                                        QStringLiteral("OK"), false);
        if (result)
            result->setText(QStringLiteral("Result: %1 (returned at once)").arg(code));
    });
    grid->addWidget(nonModal, row, 0);
    grid->addWidget(caption(QStringLiteral("successMessageBox(parent, title, text, \"OK\", false): returns 1 at "
                                           "once")),
                    row++, 1);
    // Needs the full list, so it comes after the last launcher has been added.
    alignLaunchers(launchers);

    grid->addWidget(heading(QStringLiteral("Watermark over the boxes")), row++, 0, 1, 2);
    auto* watermarkRow = new QHBoxLayout;
    // value() gives an empty string when the list is too short. That happens when both lines were
    // cleared earlier and the page is then built again; plain indexing would be out of range.
    QLineEdit* lineOne = lineEdit(g_watermark.value(0), page);
    QLineEdit* lineTwo = lineEdit(g_watermark.value(1), page);
    watermarkRow->addWidget(lineOne);
    watermarkRow->addWidget(lineTwo);
    // Stores either no entries or exactly two. With "operator 7" and an empty second line the list
    // is {"operator 7", ""}, so each text keeps its place; with both lines empty there is nothing
    // to stamp.
    const auto store = [lineOne, lineTwo] {
        g_watermark.clear();
        if (!lineOne->text().isEmpty() || !lineTwo->text().isEmpty())
            g_watermark << lineOne->text() << lineTwo->text();
    };
    // Both edits share one slot, since it rebuilds the whole list from the two texts whichever of
    // them changed.
    QObject::connect(lineOne, &QLineEdit::textChanged, page, store);
    QObject::connect(lineTwo, &QLineEdit::textChanged, page, store);
    grid->addWidget(caption(QStringLiteral("Line one, line two:")), row, 0);
    grid->addLayout(watermarkRow, row++, 1);
    grid->addWidget(resultLabel, row++, 0, 1, 2);
    // `row` now points one past the last used row, which takes up the spare height and keeps the
    // content at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

void messageBoxShots(const QString& dir)
{
    // The host the boxes open over, with the page's look.
    QWidget host;
    host.setStyleSheet(boxSheet());
    host.resize(780, 620);
    // One scope covers all the shots.
    WatermarkScope watermark({QStringLiteral("operator 7"), QStringLiteral("10.0.0.7")});
    for (const BoxKind& kind : boxKinds()) {
        const auto run = kind.run;
        // The lambda refers to `run` and `host` by reference, so it may only be called before
        // shootModal returns. The box's code is dropped, as the shots only need the picture.
        shootModal(dir, QStringLiteral("messagebox-%1.png").arg(kind.name), [&] { run(&host); });
    }
}

} // namespace

GALLERY_PAGE(40, QStringLiteral("messagebox"), QStringLiteral("Message boxes"), createMessageBoxPage, messageBoxShots);
