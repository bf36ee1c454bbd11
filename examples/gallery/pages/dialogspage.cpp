/*
 * Builds a page of buttons that each open one kind of dialog modally and report its result code,
 * and a shot function that writes the same dialogs to image files. Both paths share the subclasses
 * and factories below, so a change to a dialog shows up in both. On the page a dialog is created
 * per click with the page as parent and run by exec(); for the shots it has no parent and is only
 * shown briefly. The watermark text is a global that the page's edit writes and both paths read.
 */
#include "gallerypage.h"

#include "dialogshowcase.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace DialogShowcase;

namespace {

// What this page's watermark dialog is stamped with (" · " starts line two).
QString g_watermarkText = QStringLiteral("operator 7 · 2024-05-01");

// "a · b" gives the lines "a" and "b". Text without the separator stays one line, and empty text
// gives a list with one empty string, not an empty list.
QStringList watermarkLines()
{
    return g_watermarkText.split(QStringLiteral(" · "));
}

// A titled dialog whose OK and Cancel end it, as a host's subclass would.
class SettingsDialog : public VDialog
{
public:
    // Sets the host sheet on itself, so it looks the same with the page as parent and with none,
    // as in the shots.
    explicit SettingsDialog(QWidget* parent)
        : VDialog(parent)
    {
        setStyleSheet(hostSheet());
        setWindowTitle(QStringLiteral("Screen settings"));
        setExtensionText(QStringLiteral("cabinet 3"));
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(24, 16, 24, 16);
        layout->addWidget(bodyText(QStringLiteral("Brightness and colour temperature are written to every "
                                                  "receiving card of the cabinet.")));
        layout->addStretch();
        setLayout(layout);
        setFixedSize(400, 200);
        // These connections decide what exec() returns: accept gives 1 and reject gives 0, which
        // the page then prints.
        connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
        connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    }
};

// Neither sets a sheet nor the watermark itself: over the page it inherits the page's sheet, and
// the stamp's lines come from the WatermarkScope that its users create first.
class StampedDialog : public WatermarkDialog
{
public:
    explicit StampedDialog(QWidget* parent)
        : WatermarkDialog(parent)
    {
        setWindowTitle(QStringLiteral("Export report"));
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(24, 16, 24, 16);
        layout->addWidget(bodyText(QStringLiteral("The report carries the operator's watermark. The buttons "
                                                  "below the stamp still take clicks.")));
        layout->addStretch();
        setLayout(layout);
        setFixedSize(420, 220);
        setOKBtnTitle(QStringLiteral("Export"));
        connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
        connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    }
};

// The caller owns the result; both users hold it in a unique_ptr. The content is put together from
// the inside out: edit into border, border into dialog.
CommonDialog* makeCommonDialog(QWidget* parent)
{
    auto* dialog = new CommonDialog(parent);
    dialog->setStyleSheet(hostSheet());
    dialog->setTitleLabel(QStringLiteral("Rename preset"));
    auto* border = new VDialogViewBorder;
    QLineEdit* edit = lineEdit(QStringLiteral("Evening show"), nullptr);
    border->setBorder(edit);
    dialog->setContentWidget(border);
    dialog->setDialogSize(360, 150);
    return dialog;
}

VMessageBox* makeBareBox(QWidget* parent)
{
    auto* box = new VMessageBox(parent);
    box->setWindowTitle(QStringLiteral("VMessageBox"));
    // Passing the box to the constructor installs the layout at once, so no setLayout call
    // follows.
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(bodyText(QStringLiteral("A bare dialog with the window system's frame, for hosts that "
                                              "build their own box.")));
    // Only a starting size, unlike the fixed sizes of the two subclasses above, so the user can
    // still resize this box.
    box->resize(340, 90);
    return box;
}

// `deleteOnClose` settles who frees the box. Pass true when nobody keeps the pointer, as the page
// does, and false when a smart pointer owns it, as in the shots; true together with a unique_ptr
// would delete it twice.
CustomModelMessageBox* makeFixedBox(QWidget* parent, bool deleteOnClose)
{
    auto* box = new CustomModelMessageBox(deleteOnClose, parent);
    box->setStyleSheet(hostSheet());
    box->setBoxInformation(QStringLiteral("Restart the controller"),
                           QStringLiteral("The controller restarts and the screen goes dark for a few seconds."),
                           QPixmap(QStringLiteral(":/image/messagebox/question.png")), false, false, false, false,
                           QStringLiteral("Later"), QStringLiteral("Restart"), QStringLiteral("Cancel"));
    return box;
}

CustomModelMessageBox* makeFittedBox(QWidget* parent, bool deleteOnClose)
{
    auto* box = new CustomModelMessageBox(deleteOnClose, parent);
    box->setStyleSheet(hostSheet());
    // The note goes in first, so it is already there when the next call fits the box to its lines
    // and the note.
    box->setNoteText(QStringLiteral("Cards that were offline keep their old settings."));
    box->setLinefeedInformation(QStringLiteral("Settings sent"),
                                QStringLiteral("Sent to 24 receiving cards.\nAll cards answered."),
                                QPixmap(QStringLiteral(":/image/messagebox/information.png")), false, false, true,
                                true, QString(), QStringLiteral("OK"), QString());
    return box;
}

QWidget* createDialogsPage()
{
    QGridLayout* grid = nullptr;
    // The qualifier is needed: the new variable `page` already hides the function of that name
    // within its own initializer.
    QWidget* page = DialogShowcase::page(&grid);
    // The dialogs open over the page and take the host's look from it.
    page->setStyleSheet(hostSheet());
    QLabel* result = statusLabel(QStringLiteral("Result: -"));
    // A result arrives only after exec() returns, and the page may have been destroyed while the
    // dialog's loop ran. The guard is null then, and the report is dropped.
    QPointer<QLabel> resultGuard = result;
    // Captured by value, because the click handlers keep copies of this lambda long after the
    // function has returned. For example, "VDialog" with code 1 reads "Result of VDialog: 1".
    const auto report = [resultGuard](const QString& what, int code) {
        if (resultGuard)
            resultGuard->setText(QStringLiteral("Result of %1: %2").arg(what).arg(code));
    };

    int row = 0;
    QList<NStyleButton*> launchers;
    // This lambda may capture by reference since it is used only while the page is being built.
    // The `open` callbacks outlive it, so they capture `page` and `report` by value.
    const auto addRow = [&](const QString& button, const QString& text, std::function<void()> open) {
        NStyleButton* push = launcher(button, page);
        launchers << push;
        // With `page` as the context object, Qt drops the connection when the page is destroyed.
        QObject::connect(push, &QPushButton::clicked, page, open);
        grid->addWidget(push, row, 0, Qt::AlignTop);
        grid->addWidget(caption(text), row, 1);
        ++row;
    };

    grid->addWidget(heading(QStringLiteral("Titled dialogs")), row++, 0, 1, 2);
    addRow(QStringLiteral("VDialog"),
           QStringLiteral("Titled dialog with an extension text: drag it by its title, close it with the button. "
                          "The host's subclass connects OK and Cancel."),
           [page, report] {
               // On the stack although it has a parent: the dialog is destroyed at the end of the
               // click, which also removes it from the page's children.
               SettingsDialog dialog(page);
               report(QStringLiteral("VDialog"), dialog.exec());
           });
    addRow(QStringLiteral("CommonDialog"),
           QStringLiteral("Ready-made titled dialog; its content is a VDialogViewBorder around a line edit."),
           [page, report] {
               std::unique_ptr<CommonDialog> dialog(makeCommonDialog(page));
               report(QStringLiteral("CommonDialog"), dialog->exec());
           });
    addRow(QStringLiteral("WatermarkDialog"),
           QStringLiteral("Titled dialog with the application-wide watermark laid over its content."),
           [page, report] {
               // Declared before the dialog, so it is destroyed after it and the stamp stays set
               // for the dialog's whole life. The lines are read on each click, so an edit on the
               // page takes effect at the next opening.
               WatermarkScope watermark(watermarkLines());
               StampedDialog dialog(page);
               report(QStringLiteral("WatermarkDialog"), dialog.exec());
           });
    addRow(QStringLiteral("VMessageBox"), QStringLiteral("A bare dialog with the window system's frame."),
           [page, report] {
               std::unique_ptr<VMessageBox> box(makeBareBox(page));
               report(QStringLiteral("VMessageBox"), box->exec());
           });

    grid->addWidget(heading(QStringLiteral("Custom message boxes")), row++, 0, 1, 2);
    addRow(QStringLiteral("CustomModelMessageBox"),
           QStringLiteral("Fixed 480 x 216 box: Restart (1), Later (2), Cancel (0); the close button gives 255. "
                          "It deletes itself when closed."),
           [page, report] {
               // The pointer is not kept, because the box frees itself on closing; only the
               // returned code is used afterwards.
               report(QStringLiteral("CustomModelMessageBox"), makeFixedBox(page, true)->exec());
           });
    addRow(QStringLiteral("Fitted box"),
           QStringLiteral("setLinefeedInformation: the box fits its two lines and the note below them."),
           [page, report] { report(QStringLiteral("fitted box"), makeFittedBox(page, true)->exec()); });
    // Has to follow the last addRow, as a button added later would keep its own width. The buttons
    // are already children of the page, so they are measured with its sheet applied.
    alignLaunchers(launchers);

    grid->addWidget(heading(QStringLiteral("Watermark")), row++, 0, 1, 2);
    QLineEdit* watermark = lineEdit(g_watermarkText, page);
    // Runs on each change of the text. The global outlives the page, so a page created later
    // starts with the last text entered.
    QObject::connect(watermark, &QLineEdit::textChanged, page, [](const QString& text) { g_watermarkText = text; });
    // `row` is not advanced here because the caption shares this row; the next call moves on.
    grid->addWidget(watermark, row, 0);
    grid->addWidget(caption(QStringLiteral("The WatermarkDialog's stamp; \" · \" starts its second line.")), row++, 1);
    grid->addWidget(result, row++, 0, 1, 2);
    // `row` is one past the result line, 11 here, and takes the spare height. Column 1 takes the
    // spare width, which gives the wrapping captions room.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Puts the page's prefix on the file name: "vdialog" becomes dialogs-vdialog.png.
void shoot(QWidget* dialog, const QString& dir, const QString& what)
{
    shootWindow(dialog, dir, QStringLiteral("dialogs-%1.png").arg(what));
}

// Each dialog has its own block, so it is destroyed before the next one is made. None of them runs
// exec(), which is why the plain window shot is enough.
void dialogsShots(const QString& dir)
{
    {
        SettingsDialog dialog(nullptr);
        shoot(&dialog, dir, QStringLiteral("vdialog"));
    }
    {
        std::unique_ptr<CommonDialog> dialog(makeCommonDialog(nullptr));
        shoot(dialog.get(), dir, QStringLiteral("commondialog"));
    }
    {
        std::unique_ptr<VMessageBox> box(makeBareBox(nullptr));
        shoot(box.get(), dir, QStringLiteral("vmessagebox"));
    }
    {
        std::unique_ptr<CustomModelMessageBox> box(makeFixedBox(nullptr, false));
        shoot(box.get(), dir, QStringLiteral("custommodelmessagebox"));
    }
    {
        std::unique_ptr<CustomModelMessageBox> box(makeFittedBox(nullptr, false));
        shoot(box.get(), dir, QStringLiteral("custommodelmessagebox-fitted"));
    }
    {
        // The scope ends with this block and puts the previous watermark back, so taking shots
        // leaves the shared lines as they were.
        WatermarkScope watermark(watermarkLines());
        StampedDialog dialog(nullptr);
        shoot(&dialog, dir, QStringLiteral("watermarkdialog"));
    }
}

} // namespace

GALLERY_PAGE(31, QStringLiteral("dialogs"), QStringLiteral("Dialogs"), createDialogsPage, dialogsShots);
