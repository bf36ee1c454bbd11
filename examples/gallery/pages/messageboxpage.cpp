#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kTitle = QStringLiteral("Delete the selected screens?");
const QString kText = QStringLiteral("The screens and their calibration data will be removed from the project.");

QString longText()
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Receiving card %1 did not answer within the time-out and was skipped.").arg(i);
    return lines.join(QLatin1Char(' '));
}

struct BoxKind {
    QString name;  // screenshot suffix
    QString label; // page button text
    std::function<int(QWidget*)> run;
    // Fills a dialog the way the static function does, for a non-modal shot.
    std::function<void(ModelDialogUI*)> fill;
};

QVector<BoxKind> boxKinds()
{
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Cancel");
    const QString apply = QStringLiteral("Apply");
    auto fill = [=](const QString& icon, const QString& text, bool okShown, bool cancelShown, bool applyShown,
                    bool customShown) {
        return [=](ModelDialogUI* dialog) {
            dialog->setDialogInformation(kTitle, text, icon, false, okShown, cancelShown, applyShown, customShown,
                                         applyShown ? apply : QString(), okShown ? ok : QString(),
                                         cancelShown ? cancel : QString(),
                                         customShown ? QStringLiteral("Details") : QString());
        };
    };
    return {
        {QStringLiteral("error"), QStringLiteral("Error"),
         [=](QWidget* p) { return ModelDialog::errorMessageBox(p, kTitle, kText, ok, cancel); },
         fill(QStringLiteral("ErrorDialog"), kText, true, true, false, false)},
        {QStringLiteral("information"), QStringLiteral("Information"),
         [=](QWidget* p) { return ModelDialog::informationMessageBox(p, kTitle, kText, ok); },
         fill(QStringLiteral("InformationDialog"), kText, true, false, false, false)},
        {QStringLiteral("question"), QStringLiteral("Question"),
         [=](QWidget* p) { return ModelDialog::questionMessageBox(p, kTitle, kText, ok, cancel); },
         fill(QStringLiteral("WarningDialog"), kText, true, true, false, false)},
        {QStringLiteral("question-apply-custom"), QStringLiteral("Question: Apply and custom"),
         [=](QWidget* p) {
             return ModelDialog::questionMessageBox(p, kTitle, kText, true, true, apply, ok, cancel,
                                                    QStringLiteral("Details"));
         },
         fill(QStringLiteral("WarningDialog"), kText, true, true, true, true)},
        {QStringLiteral("question-check"), QStringLiteral("Question with check box"),
         [=](QWidget* p) {
             return ModelDialog::questionMessageBoxWithCheck(p, kTitle, kText, QStringLiteral("I understand"), ok,
                                                             cancel);
         },
         [=](ModelDialogUI* dialog) {
             dialog->initCheckBoxInfo(QStringLiteral("I understand"));
             dialog->setDialogInformation(kTitle, kText, QStringLiteral("WarningDialog"), false, true, true, false,
                                          false, QString(), ok, cancel, QString());
         }},
        {QStringLiteral("success"), QStringLiteral("Success"),
         [=](QWidget* p) { return ModelDialog::successMessageBox(p, kTitle, kText, ok, true); },
         fill(QStringLiteral("SuccessDialog"), kText, true, false, false, false)},
        {QStringLiteral("warning"), QStringLiteral("Warning"),
         [=](QWidget* p) { return ModelDialog::warningMessageBox(p, kTitle, kText, ok, cancel); },
         fill(QStringLiteral("WarningDialog"), kText, true, true, false, false)},
        {QStringLiteral("title-only"), QStringLiteral("Title only"),
         [=](QWidget* p) { return ModelDialog::errorMessageBox(p, kTitle, QString(), ok, false); },
         fill(QStringLiteral("ErrorDialog"), QString(), true, false, false, false)},
        {QStringLiteral("long-text"), QStringLiteral("Long text (scrolls)"),
         [=](QWidget* p) { return ModelDialog::warningMessageBox(p, kTitle, longText(), ok, cancel); },
         fill(QStringLiteral("WarningDialog"), longText(), true, true, false, false)},
    };
}

QWidget* createMessageBoxPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* watermarkRow = new QHBoxLayout;
    watermarkRow->addWidget(new QLabel(QStringLiteral("Watermark (line one, line two):")));
    auto* lineOne = new QLineEdit(QStringLiteral("operator"), page);
    auto* lineTwo = new QLineEdit(QStringLiteral("10.0.0.7"), page);
    watermarkRow->addWidget(lineOne);
    watermarkRow->addWidget(lineTwo);
    layout->addLayout(watermarkRow);
    auto applyWatermark = [lineOne, lineTwo] {
        QStringList list;
        if (!lineOne->text().isEmpty() || !lineTwo->text().isEmpty())
            list << lineOne->text() << lineTwo->text();
        WatermarkWidgetInstance::Instance()->setWatermarkText(list);
    };
    QObject::connect(lineOne, &QLineEdit::textChanged, page, applyWatermark);
    QObject::connect(lineTwo, &QLineEdit::textChanged, page, applyWatermark);
    applyWatermark();

    auto* resultLabel = new QLabel(QStringLiteral("Result: -"), page);
    // The page may be gone by the time a modal box returns (the host quits
    // from inside the box's loop).
    QPointer<QLabel> result = resultLabel;
    auto* grid = new QGridLayout;
    const QVector<BoxKind> kinds = boxKinds();
    int index = 0;
    for (const BoxKind& kind : kinds) {
        auto* button = new QPushButton(kind.label, page);
        const auto run = kind.run;
        // Without a parent the box brings its own sheets (icons included) and
        // centres on the primary screen.
        QObject::connect(button, &QPushButton::clicked, page, [run, result] {
            const int code = run(nullptr);
            if (result)
                result->setText(QStringLiteral("Result: %1").arg(code));
        });
        grid->addWidget(button, index / 3, index % 3);
        ++index;
    }
    auto* nonModal = new QPushButton(QStringLiteral("Success (non-modal)"), page);
    QObject::connect(nonModal, &QPushButton::clicked, page, [result] {
        result->setText(QStringLiteral("Result: %1").arg(
            ModelDialog::successMessageBox(nullptr, kTitle, kText, QStringLiteral("OK"), false)));
    });
    grid->addWidget(nonModal, index / 3, index % 3);
    layout->addLayout(grid);
    layout->addWidget(resultLabel);
    layout->addStretch();
    return page;
}

void messageBoxShots(const QString& dir)
{
    QStringList list{QStringLiteral("operator"), QStringLiteral("10.0.0.7")};
    WatermarkWidgetInstance::Instance()->setWatermarkText(list);
    for (const BoxKind& kind : boxKinds()) {
        // Shown without a parent and without its modal loop, so it can be
        // rendered and closed again.
        ModelDialogUI dialog(nullptr, false);
        kind.fill(&dialog);
        dialog.show();
        QApplication::processEvents();
        Gallery::saveShot(&dialog, dir, QStringLiteral("messagebox-%1.png").arg(kind.name));
        dialog.hide();
    }
}

} // namespace

GALLERY_PAGE(40, QStringLiteral("messagebox"), QStringLiteral("Message boxes"), createMessageBoxPage, messageBoxShots);
