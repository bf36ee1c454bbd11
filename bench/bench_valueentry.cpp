// The value-entry controls side by side with their stock Qt peers.
//
//   bench_valueentry [--rounds N] [--filter TEXT]   (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/brindleunits/numericlineedit.h>
#include <tessera/brindleunits/scrollslider.h>
#include <tessera/brindleunits/vspincombobox.h>
#include <tessera/cspinboxex.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QKeyEvent>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Both sides of a case take their count from here, so the ratio stays comparable when valgrind
// lowers it.
int boxCount()
{
    return bench::options().underValgrind ? 10 : 50;
}

// Builds and shows `count` widgets of one kind in a window, then deletes them.
template <class Make>
void createAndShow(Make make)
{
    // The window lives on the stack and owns the widgets through their parent, so deleting them is
    // part of the measured work too. The vector only holds plain pointers and deletes nothing.
    QWidget window;
    window.resize(400, 300);
    std::vector<QWidget*> widgets;
    for (int i = 0; i < boxCount(); ++i)
        widgets.push_back(make(&window));
    // The children were created before this call, so showing the window shows them as well.
    // Processing events then lets them paint before everything is destroyed.
    window.show();
    QCoreApplication::processEvents();
}

// Ten keys typed into an edit that has the focus: "12.3" and back, twice, and
// two more digits.
void key(QWidget* edit, int code, const QString& text)
{
    // sendEvent delivers straight to the edit and returns when it is handled, so neither real
    // focus nor a visible window is needed and the events can live on the stack. The text matters
    // for digits, because a line edit inserts the event's text; Backspace is recognised by its key
    // code and carries none.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &release);
}

void typeTenKeys(QWidget* edit)
{
    // Each round is two digits and two deletions, which leaves the edit as it was. Two rounds of
    // four keys plus the final two digits make ten, and "45" remains for the caller to clear.
    for (int round = 0; round < 2; ++round) {
        key(edit, Qt::Key_1, QStringLiteral("1"));
        key(edit, Qt::Key_2, QStringLiteral("2"));
        key(edit, Qt::Key_Backspace, QString());
        key(edit, Qt::Key_Backspace, QString());
    }
    key(edit, Qt::Key_4, QStringLiteral("4"));
    key(edit, Qt::Key_5, QStringLiteral("5"));
}

void typing()
{
    const int repeats = bench::options().underValgrind ? 5 : 50;
    // One edit per side serves all rounds, so construction is not measured. The callbacks share
    // ownership and keep the edits alive while the case runs.
    auto stock = std::make_shared<QLineEdit>();
    auto numeric = std::make_shared<NumericLineEdit>();
    bench::compare(
        "NumericLineEdit typing 10 keys",
        bench::Side{[stock, repeats] {
                        for (int i = 0; i < repeats; ++i) {
                            typeTenKeys(stock.get());
                            stock->clear();
                        }
                    }},
        bench::Side{[numeric, repeats] {
                        for (int i = 0; i < repeats; ++i) {
                            typeTenKeys(numeric.get());
                            // The qualified call picks QLineEdit's own clear even if the derived
                            // class declares another, so both sides reset in the same way and the
                            // difference comes from typing.
                            numeric->QLineEdit::clear();
                        }
                    }});
}

void spinBoxes()
{
    // createAndShow builds and destroys everything inside the work callback, so these sides need
    // no prepare or finish.
    bench::compare(
        "CSpinBoxEx with its sheet create+show x50",
        [] { createAndShow([](QWidget* parent) { return new QSpinBox(parent); }); },
        [] { createAndShow([](QWidget* parent) { return new CSpinBoxEx(parent, true); }); });
}

// A repaint of a spin combo whose prefix and suffix are 100,000 characters
// long, against a stock double spin box with the same texts.
void hugeAffixes()
{
    const QString huge(100000, QLatin1Char('x'));
    auto stock = std::make_shared<QDoubleSpinBox>();
    auto combo = std::make_shared<VSpinComboBox>();
    // The texts are set before the widgets are shown, so laying them out for the first time stays
    // outside the measured repaints.
    stock->setPrefix(huge);
    stock->setSuffix(huge);
    combo->setPrefix(huge);
    combo->setSuffix(huge);
    // The casts give both pointers one common type, which the braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(stock.get()), static_cast<QWidget*>(combo.get())}) {
        w->resize(200, 24);
        w->show();
    }
    QCoreApplication::processEvents();
    const int repeats = bench::options().underValgrind ? 2 : 10;
    const auto repaint = [repeats](QWidget* w) {
        // Sized after the widget was resized and allocated once per run, so the loop repeats only
        // the rendering, at 200x24 pixels.
        QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < repeats; ++i)
            w->render(&image);
    };
    bench::compare("VSpinComboBox 100,000-character prefix and suffix, repaint",
                   [stock, repaint] { repaint(stock.get()); }, [combo, repaint] { repaint(combo.get()); });
}

// Timer events a shown, idle ScrollSlider receives in one second.
class TimerCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts the event and lets it through, so the timers still fire as usual.
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

void idleSlider()
{
    if (!bench::selected("ScrollSlider idle"))
        return;
    // This case does not go through bench::compare, so it checks the filter itself before building
    // the slider.
    brindleedge::ScrollSlider slider;
    slider.show();
    QCoreApplication::processEvents();
    TimerCounter counter;
    int running = 0;
    // A QTimer receives its own timer events, so the filter goes on each timer and not on the
    // slider. The search runs after the first events were processed, so timers started by showing
    // are included; later ones are not.
    for (QTimer* timer : slider.findChildren<QTimer*>()) {
        timer->installEventFilter(&counter);
        running += timer->isActive() ? 1 : 0;
    }
    const int ms = bench::options().underValgrind ? 300 : 1000;
    QElapsedTimer clock;
    clock.start();
    // Each pass handles pending events for at most about 20 ms, so the loop ends close to the
    // limit.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    bench::report("ScrollSlider idle",
                  QStringLiteral("%1 timers running, %2 timer events in %3 ms").arg(running).arg(counter.count).arg(ms));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Must come before the cases, which read the rounds and the filter; the QApplication must
    // exist before any widget is built.
    bench::parseArguments(app.arguments());
    typing();
    spinBoxes();
    hugeAffixes();
    idleSlider();
    return 0;
}
