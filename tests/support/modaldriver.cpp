/*
 * Lets a test operate a modal dialog whose exec() blocks the caller. Two timers started by the
 * constructor fire inside the dialog's own event loop: the poll hands the first visible modal
 * widget to the action, once, and the watchdog closes whatever is still modal when its time runs
 * out. Create the driver before the dialog is opened.
 */
#include "support/modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QtTest>

ModalDriver::ModalDriver(Action action, int watchdogMs, QObject* parent)
    : QObject(parent)
    , m_action(std::move(action))
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
    m_poll.start();
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &ModalDriver::watchdog);
    m_watchdog.start(watchdogMs);
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Stopped before the action runs, since an action that spins an event loop would otherwise be
    // called again by the next tick.
    m_poll.stop();
    m_found = true;
    m_dialog = modal;
    if (m_action)
        m_action(modal);
}

void ModalDriver::watchdog()
{
    m_poll.stop();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // Set only when a modal widget is still open, so a dialog closed in time leaves it false.
        m_timedOut = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

namespace TestSupport {

bool clickButton(QWidget* dialog, const QString& text)
{
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool clickButtonNamed(QWidget* dialog, const QString& objectName)
{
    if (auto* button = dialog->findChild<QAbstractButton*>(objectName)) {
        button->click();
        return true;
    }
    return false;
}

void sendKey(QWidget* dialog, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(dialog, &release);
}

} // namespace TestSupport
