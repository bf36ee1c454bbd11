// The ratio suite's common runner. A case runs the same work on a stock Qt
// widget and on its tessera counterpart in one process, both sides
// interleaved, and prints one line:
//
//   <case>: stock <X> tessera <Y> ratio <Y/X>
//
// Without valgrind X and Y are median wall times in microseconds over the
// rounds. Under `valgrind --tool=callgrind` each measured side is bracketed by
// the callgrind client requests (zero the counters, run, dump with the label
// "<case>|stock" or "<case>|tessera"); the program then prints only the case
// names and scripts/bench.sh reads the instruction counts from the dumps.
// A warm-up run of each side comes first, so one-time costs (fonts, the
// resource bundle, style-sheet caches of Qt) stay out of the figures.
//
// Options every benchmark takes: --rounds N (default 7; 1 under valgrind),
// --filter TEXT (only the cases whose name contains TEXT).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// valgrind's client requests are only needed to count instructions; without
// its headers (Windows, or a machine without valgrind) the runner times only.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) (void)(label)
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// The probe is a statement expression, which may stand in a function body but
// not in a default member initializer.
inline bool runningOnValgrind()
{
    return RUNNING_ON_VALGRIND != 0;
}

struct Options {
    int rounds = 7;
    QString filter;
    bool underValgrind = false;
};

inline Options &options()
{
    static Options o = [] {
        Options fresh;
        fresh.underValgrind = runningOnValgrind();
        return fresh;
    }();
    return o;
}

// Benchmarks need no display: without a platform chosen, they run offscreen.
// Call before the QApplication is built.
inline void defaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Reads --rounds and --filter; call once after the QApplication exists.
inline void parseArguments(const QStringList &args)
{
    Options &o = options();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            o.rounds = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--filter") && i + 1 < args.size())
            o.filter = args.at(++i);
    }
    if (o.underValgrind)
        o.rounds = 1;
}

inline bool selected(const char *name)
{
    return options().filter.isEmpty() || QString::fromUtf8(name).contains(options().filter);
}

// One side of a case: `prepare` runs before every measured run and is not
// counted (build the widget, fill the model), `work` is measured, `finish`
// runs after it and is not counted (delete what prepare built).
struct Side {
    std::function<void()> work;
    std::function<void()> prepare = [] {};
    std::function<void()> finish = [] {};
};

namespace detail {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

inline double measure(const char *name, const char *side, const Side &s)
{
    s.prepare();
    QElapsedTimer timer;
    double micros = 0;
    if (options().underValgrind) {
        const QByteArray label = QByteArray(name) + '|' + side;
        CALLGRIND_ZERO_STATS;
        s.work();
        CALLGRIND_DUMP_STATS_AT(label.constData());
    } else {
        timer.start();
        s.work();
        micros = timer.nsecsElapsed() / 1000.0;
    }
    s.finish();
    return micros;
}

} // namespace detail

// Runs one case and prints its line.
inline void compare(const char *name, const Side &stock, const Side &tessera)
{
    if (!selected(name))
        return;
    // Warm-up, not counted.
    detail::measure(name, "warmup", stock);
    detail::measure(name, "warmup", tessera);
    std::vector<double> a, b;
    for (int r = 0; r < options().rounds; ++r) {
        a.push_back(detail::measure(name, "stock", stock));
        b.push_back(detail::measure(name, "tessera", tessera));
    }
    if (options().underValgrind) {
        std::printf("%s: measured under callgrind\n", name);
    } else {
        const double x = detail::median(a);
        const double y = detail::median(b);
        std::printf("%s: stock %.1f tessera %.1f ratio %.2f\n", name, x, y, x > 0 ? y / x : 0.0);
    }
    std::fflush(stdout);
}

// Shorthand for cases whose sides need no preparation.
inline void compare(const char *name, std::function<void()> stock, std::function<void()> tessera)
{
    compare(name, Side{std::move(stock)}, Side{std::move(tessera)});
}

// A figure that has no stock side (a count, a size): printed as it stands.
inline void report(const char *name, const QString &text)
{
    if (!selected(name))
        return;
    std::printf("%s: %s\n", name, text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace bench
