#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives a modal dialog from inside its own event loop: once a modal widget
// is active, the action runs on it. If none shows up in time, or the action
// leaves the dialog open, the watchdog rejects whatever modal widget is
// active so a failed lookup cannot hang the test run.
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* dialog)>;

    explicit ModalDriver(Action action, int watchdogMs = 5000, QObject* parent = nullptr);
    ~ModalDriver() override;

    bool found() const { return m_found; }
    bool timedOut() const { return m_timedOut; }
    // The dialog the action ran on (null once it was deleted).
    QWidget* dialog() const { return m_dialog; }

private:
    void poll();
    void watchdog();

    Action m_action;
    QTimer m_poll;
    QTimer m_watchdog;
    QPointer<QWidget> m_dialog;
    bool m_found = false;
    bool m_timedOut = false;
};

namespace TestSupport {

// Clicks the first child button of the dialog whose text is `text`.
bool clickButton(QWidget* dialog, const QString& text);
// Clicks the child button with this object name.
bool clickButtonNamed(QWidget* dialog, const QString& objectName);
// Sends a key press and release to the dialog itself.
void sendKey(QWidget* dialog, int key);

} // namespace TestSupport
