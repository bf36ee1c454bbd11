#pragma once

// Small observers the widget suites share.

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events of the objects it filters; given a widget, it
// filters that one.
class PaintCounter : public QObject
{
public:
    PaintCounter() = default;
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Deletes its target from whatever signal it is connected to, as a host's
// slot may.
class Deleter : public QObject
{
    Q_OBJECT
public:
    QWidget* target = nullptr;
    int calls = 0;
public slots:
    void deleteTarget()
    {
        ++calls;
        delete target;
        target = nullptr;
    }
};
