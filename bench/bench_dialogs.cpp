// The message boxes side by side with QMessageBox: each static function
// against a QMessageBox with the same title, text and buttons, created,
// shown and closed. The modal cases run both sides through their exec() with
// a zero-timer closer; the object case shows and closes the dialog without a
// modal loop.
//
//   bench_dialogs [--rounds N] [--filter TEXT]   (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/modeldialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

const QString kTitle = QStringLiteral("Delete the selected recordings?");
const QString kText = QStringLiteral("The recordings are removed from the device and cannot be restored. "
                                     "Recordings that are still being written are kept.");
const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Cancel");
const QString kApply = QStringLiteral("Apply");
const QString kCustom = QStringLiteral("Details");
const QString kCheck = QStringLiteral("I understand");

int iterations()
{
    return bench::options().underValgrind ? 3 : 20;
}

// Once the modal loop has started, lets the dialog be exposed and painted,
// then closes it.
void closeSoon()
{
    QTimer::singleShot(0, [] {
        QCoreApplication::processEvents();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

std::function<void()> repeated(std::function<void()> once)
{
    return [once] {
        for (int i = 0; i < iterations(); ++i) {
            closeSoon();
            once();
        }
    };
}

int stockBox(QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, bool withCustom = false,
             bool withCheck = false)
{
    QMessageBox box(icon, kTitle, kText, buttons);
    if (withCustom)
        box.addButton(kCustom, QMessageBox::ActionRole);
    if (withCheck)
        box.setCheckBox(new QCheckBox(kCheck));
    return box.exec();
}

void modalCases()
{
    using B = QMessageBox;
    bench::compare("errorMessageBox one button", repeated([] { stockBox(B::Critical, B::Ok); }),
                   repeated([] { ModelDialog::errorMessageBox(nullptr, kTitle, kText, kOk); }));
    bench::compare("errorMessageBox two buttons", repeated([] { stockBox(B::Critical, B::Ok | B::Cancel); }),
                   repeated([] { ModelDialog::errorMessageBox(nullptr, kTitle, kText, kOk, kCancel); }));
    bench::compare("informationMessageBox", repeated([] { stockBox(B::Information, B::Ok); }),
                   repeated([] { ModelDialog::informationMessageBox(nullptr, kTitle, kText, kOk); }));
    bench::compare("questionMessageBox", repeated([] { stockBox(B::Question, B::Ok | B::Cancel); }),
                   repeated([] { ModelDialog::questionMessageBox(nullptr, kTitle, kText, kOk, kCancel); }));
    bench::compare("questionMessageBox apply",
                   repeated([] { stockBox(B::Question, B::Apply | B::Ok | B::Cancel); }), repeated([] {
                       ModelDialog::questionMessageBox(nullptr, kTitle, kText, false, kApply, kOk, kCancel);
                   }));
    bench::compare("questionMessageBox apply custom",
                   repeated([] { stockBox(B::Question, B::Apply | B::Ok | B::Cancel, true); }), repeated([] {
                       ModelDialog::questionMessageBox(nullptr, kTitle, kText, true, true, kApply, kOk, kCancel,
                                                       kCustom);
                   }));
    bench::compare("questionMessageBoxWithCheck",
                   repeated([] { stockBox(B::Question, B::Ok | B::Cancel, false, true); }), repeated([] {
                       ModelDialog::questionMessageBoxWithCheck(nullptr, kTitle, kText, kCheck, kOk, kCancel);
                   }));
    bench::compare("successMessageBox two buttons", repeated([] { stockBox(B::Information, B::Ok | B::Cancel); }),
                   repeated([] { ModelDialog::successMessageBox(nullptr, kTitle, kText, kOk, kCancel); }));
    bench::compare("successMessageBox one button", repeated([] { stockBox(B::Information, B::Ok); }),
                   repeated([] { ModelDialog::successMessageBox(nullptr, kTitle, kText, kOk, true); }));
    bench::compare("warningMessageBox two buttons", repeated([] { stockBox(B::Warning, B::Ok | B::Cancel); }),
                   repeated([] { ModelDialog::warningMessageBox(nullptr, kTitle, kText, kOk, kCancel); }));
    bench::compare("warningMessageBox one button", repeated([] { stockBox(B::Warning, B::Ok); }),
                   repeated([] { ModelDialog::warningMessageBox(nullptr, kTitle, kText, kOk); }));
    // QMessageBox takes its title as the window's; the title-only box shows
    // it in the box, so the stock side shows it as its text.
    bench::compare("title-only messagebox", repeated([] {
                       QMessageBox box(QMessageBox::Warning, kTitle, kTitle, QMessageBox::Ok);
                       box.exec();
                   }),
                   repeated([] { ModelDialog::warningMessageBox(nullptr, kTitle, QString(), kOk); }));
}

// Without a modal loop: the non-modal success box is shown and returns at
// once; it is closed and deleted as a host's user would close it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void nonModalCases()
{
    bench::compare(
        "successMessageBox non-modal show+close",
        [] {
            for (int i = 0; i < iterations(); ++i) {
                auto* box = new QMessageBox(QMessageBox::Information, kTitle, kText, QMessageBox::Ok);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->show();
                box->raise();
                QCoreApplication::processEvents();
                box->close();
                flushDeletes();
            }
        },
        [] {
            for (int i = 0; i < iterations(); ++i) {
                ModelDialog::successMessageBox(nullptr, kTitle, kText, kOk, false);
                QCoreApplication::processEvents();
                if (auto* box = qobject_cast<ModelDialogUI*>(QApplication::activeWindow()))
                    box->close();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qobject_cast<ModelDialogUI*>(w) && w->isVisible())
                        w->close();
                flushDeletes();
            }
        });

    bench::compare(
        "ModelDialogUI object show+close",
        [] {
            for (int i = 0; i < iterations(); ++i) {
                QMessageBox box(QMessageBox::Question, kTitle, kText, QMessageBox::Ok | QMessageBox::Cancel);
                box.show();
                QCoreApplication::processEvents();
                box.close();
            }
        },
        [] {
            for (int i = 0; i < iterations(); ++i) {
                ModelDialogUI box(nullptr, false);
                box.setDialogInformation(kTitle, kText, QStringLiteral("WarningDialog"), false, true, true, false,
                                         false, QString(), kOk, kCancel, QString());
                box.show();
                QCoreApplication::processEvents();
                box.close();
            }
        });
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform reports every fixed size of a window; the
    // printing would be measured with it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());
    modalCases();
    nonModalCases();
    return 0;
}
