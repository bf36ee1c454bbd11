// Idle census: one of each exported class from the monkey's registry is shown
// at once, then the program stays idle for two seconds and counts, per class,
// the timer events and paint events that reach the class's widget, its
// descendants or the objects it owns (its timers, its animations). An idle
// widget should have none of either; the classes with nonzero counts come
// first.

#include "benchcore.h"

#include <registry.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Count {
    qint64 timers = 0;
    qint64 paints = 0;
    // Property animations tick on Qt's one shared animation timer, whose
    // events no widget receives; they are counted where they run instead.
    int animations = 0;
};

// Counts events per registry entry; the receiver is traced up its object
// parents (a widget's timers and animations are its children) to a shown root.
class Census : public QObject
{
public:
    QHash<const QObject*, int> rootIndex;
    std::vector<Count> counts;
    Count unattributed;
    bool counting = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!counting)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Timer && type != QEvent::Paint)
            return false;
        Count* target = &unattributed;
        for (const QObject* o = watched; o; o = o->parent()) {
            const auto it = rootIndex.constFind(o);
            if (it != rootIndex.constEnd()) {
                target = &counts[size_t(it.value())];
                break;
            }
        }
        if (type == QEvent::Timer)
            ++target->timers;
        else
            ++target->paints;
        return false;
    }
};

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());

    const QVector<monkey::Entry>& entries = monkey::registry();
    Census census;
    census.counts.resize(size_t(entries.size()));
    std::vector<QPointer<QObject>> built;
    for (int i = 0; i < entries.size(); ++i) {
        QObject* object = entries.at(i).create(nullptr);
        built.emplace_back(object);
        census.rootIndex.insert(object, i);
        if (auto* w = qobject_cast<QWidget*>(object)) {
            w->resize(w->sizeHint().boundedTo(QSize(600, 400)).expandedTo(QSize(60, 30)));
            w->move((i % 10) * 60, (i / 10) * 40);
            w->show();
        }
    }
    // Let the first layouts, polish and paints settle before counting.
    wait(500);

    app.installEventFilter(&census);
    const int idleMs = bench::options().underValgrind ? 500 : 2000;
    QElapsedTimer clock;
    clock.start();
    census.counting = true;
    wait(idleMs);
    census.counting = false;
    for (int i = 0; i < entries.size(); ++i) {
        const QObject* root = built[size_t(i)].data();
        if (!root)
            continue;
        const QList<QAbstractAnimation*> animations = root->findChildren<QAbstractAnimation*>();
        for (const QAbstractAnimation* a : animations)
            if (a->state() == QAbstractAnimation::Running)
                ++census.counts[size_t(i)].animations;
    }
    const double seconds = clock.elapsed() / 1000.0;
    app.removeEventFilter(&census);

    std::vector<int> order(size_t(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Count& ca = census.counts[size_t(a)];
        const Count& cb = census.counts[size_t(b)];
        return ca.timers + ca.paints + ca.animations > cb.timers + cb.paints + cb.animations;
    });
    int busy = 0;
    for (int i : order) {
        const Count& c = census.counts[size_t(i)];
        if (c.timers + c.paints + c.animations > 0)
            ++busy;
        const QByteArray name = QByteArray("idle ") + entries.at(i).name;
        bench::report(name.constData(), QStringLiteral("timers/s %1 paints/s %2 running animations %3")
                                            .arg(c.timers / seconds, 0, 'f', 1)
                                            .arg(c.paints / seconds, 0, 'f', 1)
                                            .arg(c.animations));
    }
    bench::report("idle unattributed", QStringLiteral("timers/s %1 paints/s %2")
                                           .arg(census.unattributed.timers / seconds, 0, 'f', 1)
                                           .arg(census.unattributed.paints / seconds, 0, 'f', 1));
    bench::report("idle classes with timers, paints or animations", QStringLiteral("%1 of %2").arg(busy).arg(entries.size()));

    for (QPointer<QObject>& object : built)
        delete object.data();
    return 0;
}
