#pragma once

#include <QEvent>
#include <QObject>
#include <QVector>

#include <functional>
#include <initializer_list>

namespace TesseraPrivate {

// Runs a handler for some events of a widget before the widget itself handles
// them, for widgets that follow events without an event handler of their own.
// The hook is the widget's child, so it goes with the widget. Events that come
// while the widget is destroyed past its own class (QWidget's destructor hides
// it again) are left alone: the handler works on that class.
class EventHook : public QObject
{
public:
    using Handler = std::function<void(QEvent*)>;

    template <typename Target>
    static void install(Target* target, std::initializer_list<QEvent::Type> types, Handler handler)
    {
        new EventHook(target, &Target::staticMetaObject, types, std::move(handler));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && m_types.contains(event->type()) && m_type->cast(watched))
            m_handler(event);
        return false;
    }

private:
    EventHook(QObject* target, const QMetaObject* type, std::initializer_list<QEvent::Type> types, Handler handler)
        : QObject(target)
        , m_type(type)
        , m_types(types)
        , m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

    const QMetaObject* m_type;
    QVector<QEvent::Type> m_types;
    Handler m_handler;
};

} // namespace TesseraPrivate
