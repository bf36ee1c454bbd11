#pragma once

#include <QObject>
#include <QVector>
#include <QWidget>

#include <memory>

namespace monkey {

// The runner's side of a setter walk: step() says whether the call may run
// (known faults are skipped, a deleted object ends the walk), done() renders
// and checks what the call left behind.
class Steps
{
public:
    virtual ~Steps() = default;
    virtual bool step(const char* setter, int profile) = 0;
    virtual void done() = 0;
};

// One exported class of the library. `name` is written as in its header,
// with its namespace. `create` builds it (a non-widget class is built on
// whatever host it needs, returned as the QObject that owns it).
struct Entry {
    const char* name;
    const char* family;
    QObject* (*create)(QWidget* parent);
    void (*setters)(QObject* object, Steps& steps);
};

// Every entry, in a fixed order.
const QVector<Entry>& registry();

// The setters of a class that has no public setter of its own.
inline void noSetters(QObject*, Steps&) {}

} // namespace monkey

// Calls a setter once per value profile (see values.h); `p` is the profile.
#define SET(fn, ...)                                        \
    for (int p : mk::order)                                 \
        if (c.step(#fn, p)) {                               \
            w->fn(__VA_ARGS__);                             \
            c.done();                                       \
        }

namespace monkey {

constexpr const char* UiHolderName = "monkeyUiHolder";

// Owns a plain (non-QObject) object for as long as its host lives.
template <class T>
class UiHolder : public QObject
{
public:
    explicit UiHolder(QObject* parent) : QObject(parent), ui(new T) { setObjectName(UiHolderName); }
    std::unique_ptr<T> ui;
};

// For classes whose constructor takes a QFrame as parent.
template <class T>
T* adopt(T* widget, QWidget* parent)
{
    if (parent)
        widget->setParent(parent);
    return widget;
}

// Puts a delegate on a list view with a few rows; the view owns it.
QWidget* delegateHost(QObject* delegate, QWidget* parent);

} // namespace monkey
