// The basic buttons and switches side by side with their stock Qt peers:
// NStyleButton against QPushButton, the segmented switches against
// QCheckBox, and an idle census of NToolButton.
//
//   bench_buttons [--rounds N] [--filter TEXT]      (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/brindleunits/cinematitleswitchbutton.h>
#include <tessera/brindleunits/customswitchbutton.h>
#include <tessera/brindleunits/mutiswitchbutton.h>
#include <tessera/nstylebutton.h>
#include <tessera/ntoolbutton.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Both sides of a paint comparison take their count from here, so they do equal work: 400 repaints
// in a normal run, 40 under Valgrind.
int repaints() { return bench::options().underValgrind ? 40 : 400; }
int creations() { return bench::options().underValgrind ? 10 : 50; }

// A shown top-level widget, repainted `repaints()` times.
bench::Side paintSide(std::function<QWidget*()> make, bool enabled)
{
    // The three lambdas share this one slot, which stays empty until prepare fills it. Building a
    // Side therefore creates no widget, and copies of the lambdas still refer to the same one.
    auto widget = std::make_shared<std::unique_ptr<QWidget>>();
    bench::Side side;
    side.prepare = [widget, make, enabled] {
        widget->reset(make());
        (*widget)->setEnabled(enabled);
        (*widget)->show();
        // Delivers the events that show() leaves pending, including a first paint, so that they do
        // not land in the work loop.
        QApplication::processEvents();
    };
    side.work = [widget] {
        // repaint() paints at once. update() would let Qt merge the whole loop into a single
        // paint, and the count would mean nothing.
        for (int i = 0; i < repaints(); ++i)
            (*widget)->repaint();
    };
    // Deletes the widget and leaves the slot empty, so a later prepare starts from a fresh one.
    side.finish = [widget] { widget->reset(); };
    return side;
}

// Builds, shows and paints `creations()` widgets, then deletes them; with a
// host, as children of a shown window (no native window per widget).
bench::Side createSide(std::function<QWidget*()> make, bool inHost)
{
    // Without a host this slot stays empty, and the work lambda tests exactly that to decide
    // whether to reparent.
    auto host = std::make_shared<std::unique_ptr<QWidget>>();
    bench::Side side;
    side.prepare = [host, inHost] {
        if (!inHost)
            return;
        host->reset(new QWidget);
        (*host)->resize(200, 100);
        (*host)->show();
        QApplication::processEvents();
    };
    side.work = [make, host] {
        for (int i = 0; i < creations(); ++i) {
            // The smart pointer keeps ownership even after setParent(). The widget is deleted at
            // the end of its pass and takes itself off the host's child list, so the host never
            // deletes it again and children do not pile up. The deletion is thus part of the work.
            std::unique_ptr<QWidget> widget(make());
            if (*host)
                widget->setParent(host->get());
            // Has to come after setParent(), which hides the widget it moves. Showing it first
            // would also give it a native window of its own.
            widget->show();
            widget->repaint();
        }
    };
    side.finish = [host] { host->reset(); };
    return side;
}

QWidget* pushButton()
{
    auto* button = new QPushButton(QStringLiteral("Confirm"));
    button->resize(96, 32);
    return button;
}

QWidget* styleButton()
{
    auto* button = new NStyleButton(QStringLiteral("Confirm"), nullptr);
    button->resize(96, 32);
    return button;
}

QWidget* primaryStyleButton()
{
    auto* button = new NStyleButton(QStringLiteral("Confirm"), nullptr);
    button->setClassicStyle(NStyleButton::Style_Primary);
    button->setRadius(4.0);
    button->resize(96, 32);
    return button;
}

// The check box gets the same 180 x 30 area as the switches, so both sides of a comparison cover
// equally many pixels.
const QSize kSwitchSize(180, 30);

QWidget* checkBox()
{
    auto* box = new QCheckBox(QStringLiteral("Subtitles"));
    // Checked, so that the stock side has a tick to draw and not just an empty box.
    box->setChecked(true);
    box->resize(kSwitchSize);
    return box;
}

QWidget* cinemaSwitch()
{
    auto* button = new CinemaTitleSwitchButton(kSwitchSize.width(), nullptr);
    button->setText(QStringLiteral("Title"), QStringLiteral("Cinema"));
    button->setFixedSize(kSwitchSize);
    return button;
}

QWidget* itemSwitch()
{
    auto* button = new ItemSwitchButton;
    button->setText(QStringLiteral("List"), QStringLiteral("Grid"));
    button->setFixedSize(kSwitchSize);
    return button;
}

const QVector<QString> kThreeTexts = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};

QWidget* customSwitch()
{
    auto* button = new Tessera::CustomSwitchButton;
    button->setText(kThreeTexts);
    button->setIndex(1);
    button->setFixedSize(kSwitchSize);
    return button;
}

QWidget* frameSwitch()
{
    // The unqualified name picks the class in the global namespace, a different type from the
    // Tessera::CustomSwitchButton built above. A using-directive for Tessera would make this name
    // ambiguous.
    auto* button = new CustomSwitchButton;
    button->setText(kThreeTexts);
    button->setIndex(1);
    button->resize(kSwitchSize);
    return button;
}

QWidget* mutiSwitch()
{
    auto* button = new Tessera::MutiSwitchButton;
    button->setTextList({QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")});
    button->resize(kSwitchSize);
    return button;
}

QWidget* tabSwitch()
{
    auto* button = new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, nullptr);
    button->setTextList({QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")});
    button->setCheckedIndex(1);
    button->resize(kSwitchSize);
    return button;
}

// Counts timer events of a widget's own timers and its paints.
class Census : public QObject
{
public:
    int timers = 0;
    int paints = 0;

    // Call it once the widget is fully set up: findChildren() looks through all descendants, but
    // only at this moment, so a QTimer added later goes uncounted. Timers need the filter
    // themselves because a QTimer receives its own timer events. Child widgets get no filter, so
    // their paints are not counted.
    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QTimer* timer : widget->findChildren<QTimer*>())
            timer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++timers;
        else if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the event still reaches its receiver and counting does
        // not change what the widget does.
        return QObject::eventFilter(watched, event);
    }
};

void idleToolButton(const char* name, bool rotate)
{
    // Tested before anything is built, so a case left out by the filter does not cost its two
    // seconds.
    if (!bench::selected(name))
        return;
    NToolButton button;
    button.setPixmap(QStringLiteral(":/image/messagebox/loading.png"), rotate);
    button.resize(16, 16);
    button.show();
    // The first paint happens here, before the census is attached, and so stays out of the idle
    // figures.
    QApplication::processEvents();
    Census census;
    census.watch(&button);
    QElapsedTimer clock;
    clock.start();
    // processEvents() returns as soon as nothing is pending, so this loop spins and does not
    // sleep. The 50 ms only limits how long one pass may keep handling events.
    while (clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The clock is read again because the last pass can run past the limit. With 102 timer events
    // in 2040 ms the rate is 102 / 2.04 = 50.0 per second.
    const double seconds = clock.elapsed() / 1000.0;
    bench::report(name, QStringLiteral("%1 timer events/s, %2 paints/s")
                            .arg(census.timers / seconds, 0, 'f', 1)
                            .arg(census.paints / seconds, 0, 'f', 1));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());

    bench::compare("NStyleButton paint", paintSide(pushButton, true), paintSide(styleButton, true));
    bench::compare("NStyleButton paint disabled", paintSide(pushButton, false), paintSide(styleButton, false));
    bench::compare("NStyleButton primary paint", paintSide(pushButton, true), paintSide(primaryStyleButton, true));
    bench::compare("NStyleButton create+show", createSide(pushButton, false), createSide(styleButton, false));
    bench::compare("NStyleButton create+show in a window", createSide(pushButton, true),
                   createSide(styleButton, true));

    // Each row holds the two case names and the function that builds the widget. A new switch
    // needs only a row here to be measured both enabled and disabled against the check box.
    const struct {
        const char* normal;
        const char* disabled;
        QWidget* (*make)();
    } switches[] = {
        {"CinemaTitleSwitchButton paint", "CinemaTitleSwitchButton paint disabled", cinemaSwitch},
        {"ItemSwitchButton paint", "ItemSwitchButton paint disabled", itemSwitch},
        {"Tessera::CustomSwitchButton paint", "Tessera::CustomSwitchButton paint disabled", customSwitch},
        {"CustomSwitchButton paint", "CustomSwitchButton paint disabled", frameSwitch},
        {"MutiSwitchButton paint", "MutiSwitchButton paint disabled", mutiSwitch},
        {"TabSwitchButton paint", "TabSwitchButton paint disabled", tabSwitch},
    };
    for (const auto& s : switches) {
        bench::compare(s.normal, paintSide(checkBox, true), paintSide(s.make, true));
        bench::compare(s.disabled, paintSide(checkBox, false), paintSide(s.make, false));
    }

    idleToolButton("NToolButton idle 2 s, not rotating", false);
    idleToolButton("NToolButton idle 2 s, rotating", true);
    return 0;
}
