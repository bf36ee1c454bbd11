// The monkey: every class of the registry is built with and without a parent,
// shown, resized to extremes, fed extreme setter values and random input
// (rendering after each step), deleted from each of its own signals and while
// its timers run, and, for dialogs, run modally and closed by a timer. Qt
// warnings that mean a bug are findings; a step that runs too long aborts the
// run with the class, step and seed.

#include "knownfaults.h"
#include "registry.h"
#include "values.h"

#include <support/testmain.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
// Clang reports AddressSanitizer through __has_feature, GCC through the macro tested above. The
// feature test sits in an #if of its own, because a compiler without __has_feature could not parse
// the call on the line that checks for it.
#define MONKEY_HAS_SANITIZER 1
#endif
#endif

namespace {

using namespace monkey;

#ifdef NDEBUG
// NDEBUG marks an optimised build and selects the shorter of each pair of limits below, for
// example 15 s instead of 90 s for one step.
constexpr bool optimised = true;
#else
constexpr bool optimised = false;
#endif

// A class slower than this is logged as a finding (not a failure).
constexpr qint64 classBudgetMs = optimised ? 2000 : 30000;
// A single step slower than this is a hang: the run stops with its context.
constexpr qint64 hangMs = optimised ? 15000 : 90000;
// A class slower than this in total is a hang too.
constexpr qint64 classHangMs = optimised ? 40000 : 240000;
// The largest window the monkey shows itself.
constexpr int maxWindowEdge = 4000;
// The largest window a widget may grow to by itself: the library bounds its
// pictures to 4096 px an edge and its gaps to 1024 px, and a widget may set a
// few texts, gaps and such a picture side by side. Beyond it, a backing store
// would be spent on nothing a screen can show.
constexpr int maxGrownEdge = 16384;
// Renders never exceed this edge.
constexpr int maxRenderEdge = 1600;
// Mixed with a hash of the class name in monkey(), so the random sequence of a class does not
// depend on which classes ran before it. Changing this value changes the input of all classes.
constexpr quint32 baseSeed = 0x6d6f6e6b;

// Indexed by the mk profile number, so the order must match that numbering. The names become part
// of step names such as setter:setText/max, which the known-fault list can refer to.
const char* const profileNames[] = {"min", "max", "negative", "normal", "descending"};

// ---- Where the run is, for crash, sanitizer and hang reports ------------------

struct Where {
    // Guards text only: Run::begin() writes it and the hang thread reads it under this lock. The
    // two start times are atomics and are read without it.
    std::mutex lock;
    char text[512] = "start";
    // Milliseconds on the steady clock, with 0 meaning that no step is running, which the hang
    // thread ignores. classStart works the same way for a whole class.
    std::atomic<qint64> stepStart{0};
    std::atomic<qint64> classStart{0};
};
Where& where()
{
    static Where w;
    return w;
}
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes no lock itself. The hang thread already holds it when it calls this, and std::mutex is not
// recursive, so locking here would block the report.
void printWhere(const char* why)
{
    std::fprintf(stderr, "\nMONKEY %s at: %s\n", why, where().text);
    std::fflush(stderr);
}
#ifdef MONKEY_HAS_SANITIZER
void onDeath() { printWhere("sanitizer report"); }
#endif
[[maybe_unused]] void onSignal(int sig)
{
    printWhere(sig == SIGSEGV ? "crash (SIGSEGV)" : "crash (SIGABRT)");
    // The default action is put back before the signal is raised again, so the process still ends
    // with the original signal and its caller sees a crash, not a normal exit.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// ---- Warnings that mean a bug ----------------------------------------------

const char* const badWarnings[] = {
    "QPainter::",  "egative size", "null pixmap",      "out of memory",   "largest allowed size",
    "Recursive repaint", "QObject::connect", "QBackingStore", "QPixmap::", "QImage::",
    "QFont::set",  "QWidget::setMinimumSize", "QWidget::setMaximumSize", "QWidget::setFixedSize",
    "QTimer::",    "QObject::startTimer", "QBasicTimer",
};

QtMessageHandler previousHandler = nullptr;
// Points at the findings of the Run in progress and is null between runs, when the message handler
// only forwards.
QStringList* currentFindings = nullptr;
QString currentStepName;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && currentFindings) {
        for (const char* pattern : badWarnings) {
            // The comparison is case-sensitive. The pattern "egative size" has no first letter and
            // so matches both Negative and negative.
            if (message.contains(QLatin1String(pattern))) {
                const QString line = QStringLiteral("%1: warning \"%2\"").arg(currentStepName, message.left(200));
                // A warning that a repaint repeats within one step is kept once. The step name is
                // part of the line, so the same warning in another step is a separate finding.
                if (!currentFindings->contains(line))
                    currentFindings->append(line);
                break;
            }
        }
    }
    // A recorded message still goes to the handler that was installed before, cut to 300
    // characters, so that a warning quoting a huge text value cannot flood the log.
    if (previousHandler)
        previousHandler(type, context, message.size() > 300 ? message.left(300) + QStringLiteral("...") : message);
}

// ---- Figures ----------------------------------------------------------------

struct Figures {
    int classes = 0;
    // Property writes are counted here too, because properties() ends each of them with done().
    qint64 setterCalls = 0;
    qint64 events = 0;
    int deletionsFromSignals = 0;
    int signalsTried = 0; // signals the drive made emit, each with a run of its own
    int deletionsRunning = 0;
    int modalRuns = 0;
    int skipped = 0;
};
Figures figures;

// True for the meta-object of one of the library's classes.
bool isLibraryClass(const QMetaObject* meta)
{
    // Built once from the registry. An entry adds its full name and the part after the last ::, so
    // Tessera::AlarmLabel also adds AlarmLabel, and a meta-object matches under either spelling.
    static const QSet<QString> names = [] {
        QSet<QString> n;
        for (const Entry& e : registry()) {
            const QString name = QString::fromLatin1(e.name);
            n.insert(name);
            n.insert(name.section(QStringLiteral("::"), -1));
        }
        return n;
    }();
    return names.contains(QString::fromLatin1(meta->className()));
}

// ---- Known faults -------------------------------------------------------------

QSet<QString>& announcedSkips()
{
    static QSet<QString> s;
    return s;
}

// True when the step of this class is on the known list (then announced once).
bool isKnown(const QString& cls, const QString& step)
{
    for (const std::vector<KnownFault>* list : {&knownFaults, &qtOwnFaults}) {
        for (const KnownFault& f : *list) {
            if (cls != QLatin1String(f.className))
                continue;
            const QString s = QString::fromLatin1(f.step);
            // A listed step matches as "*", as the same step, or as the part before a slash. For
            // example setter:setText covers setter:setText/max but not setter:setTextSize/max,
            // because the slash is included in the comparison.
            if (s == QLatin1String("*") || s == step || step.startsWith(s + QLatin1Char('/'))) {
                // The key holds the step as listed, not the step that was asked about, so a fault
                // that covers all profiles of a setter is announced once, while the skip counter
                // goes up each time.
                const QString key = cls + QLatin1Char(' ') + s;
                if (!announcedSkips().contains(key)) {
                    announcedSkips().insert(key);
                    const QByteArray msg = QStringLiteral("known fault skipped: %1 %2 (%3)")
                                               .arg(cls, s, QString::fromUtf8(f.fault))
                                               .toUtf8();
                    QWARN(msg.constData());
                }
                ++figures.skipped;
                return true;
            }
        }
    }
    return false;
}

// ---- Modal dialogs and popups -------------------------------------------------

// Closes every modal dialog and popup that shows up, except the subject while
// it is shown modelessly: first by a random button, then by a key, then by
// rejecting it, so that each dialog's own handlers run.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        // The timer keeps firing inside the event loop that exec() starts, which is how a blocking
        // dialog can be closed from outside.
        m_timer.setInterval(15);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    QPointer<QWidget> spare; // the subject shown with show(); left alone
    quint32 seed = 1;

private:
    void tick()
    {
        // Popups come first, and spare is not consulted for them, so a subject that opens as a
        // popup is closed as well.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == spare) {
            m_tries = 0;
            return;
        }
        if (modal != m_last) {
            m_last = modal;
            m_tries = 0;
        }
        // The generator is seeded anew on each tick. On the first try for a dialog it starts from
        // seed itself, so the button picked depends only on seed and on the number of usable
        // buttons.
        QRandomGenerator rng(seed + quint32(m_tries));
        ++m_tries;
        // One tick makes one attempt, and the means get stronger: a button on try 1, Return on 2,
        // Escape on 3, then reject() or close(), and from try 7 also hide(). A dialog without a
        // visible, enabled button falls through to reject() on its first tick.
        if (m_tries == 1) {
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled())
                    buttons.append(b);
            if (!buttons.isEmpty()) {
                buttons.at(int(rng.bounded(quint32(buttons.size()))))->click();
                return;
            }
        }
        if (m_tries == 2 || m_tries == 3) {
            const int key = m_tries == 2 ? Qt::Key_Return : Qt::Key_Escape;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(modal, &press);
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // A dialog can delete itself when it closes, which would leave the raw pointer stale.
        // m_last is a QPointer and turns null in that case, so it is the one tested and used here.
        if (m_tries > 6 && m_last)
            m_last->hide();
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_tries = 0;
};
ModalCloser* closer = nullptr;

// ---- Deleting from a signal -----------------------------------------------------

class Deleter : public QObject
{
    Q_OBJECT
public:
    QPointer<QObject> target;
    // Set by the first signal and not cleared again, so it also tells signalRun() whether the
    // signal was emitted at all.
    bool fired = false;
    // False turns the object into a recorder that only notes the signal, as the census in
    // signalRun() needs.
    bool deleteOnFire = true;
public slots:
    void fire()
    {
        if (fired || !target)
            return;
        fired = true;
        if (!deleteOnFire)
            return;
        QObject* t = target.data();
        // The connection is cut before the deletion, so signals from the destructor do not come
        // back here. The delete then runs inside the emission, with the code that emitted the
        // signal still on the stack, and that code must not touch the object afterwards.
        disconnect(t, nullptr, this, nullptr);
        delete t;
    }
};

// ---- One class -------------------------------------------------------------------

class Run : public Steps
{
public:
    // The entry is kept by reference and must outlive the Run; monkey() passes an element of the
    // registry.
    Run(const Entry& entry, quint32 seed) : entry(entry), name(QString::fromLatin1(entry.name)), rng(seed), seed(seed) {}

    const Entry& entry;
    QString name;
    QRandomGenerator rng;
    quint32 seed;
    // The subject. An event handler, a signal or a step may delete it, so it is held by a
    // QPointer, which turns null when that happens.
    QPointer<QObject> object;
    QString phase;
    bool render = true;
    // This flag and skipMax are filters in step(): one lets only the normal profile through, the
    // other drops the max profile. properties() calls begin() directly and does not look at them.
    bool onlyNormal = false;
    bool skipMax = false;
    QStringList findings;
    QString slowestStep;
    qint64 slowestMs = -1;
    qint64 stepBegan = 0;
    QString m_step;
    // Set by the first window over the limit and kept through all phases of the class, so the
    // growth is reported once.
    bool windowGrew = false;

    QWidget* widget() const { return qobject_cast<QWidget*>(object.data()); }

    // Marks the start of a step; false when it is a known fault or the subject is gone.
    bool begin(const QString& step)
    {
        // The previous step ends here, so its time includes the repaint that followed it. This
        // comes before the early returns, so a skipped step leaves no clock running for the hang
        // thread to act on.
        finishTiming();
        // Only "construct" may start without a subject. For all other steps this refusal is what
        // stops the remaining setters and input once the subject has been deleted.
        if (!object && step != QLatin1String("construct"))
            return false;
        if (isKnown(name, step))
            return false;
        currentStepName = QStringLiteral("[%1] %2").arg(phase, step);
        {
            // The text is replaced under the lock, so the hang thread cannot read a half-written
            // line. qstrncpy cuts it to the 512 bytes of the buffer and ends it with a zero.
            std::lock_guard<std::mutex> g(where().lock);
            const QByteArray t = QStringLiteral("class %1, %2, step %3, seed 0x%4")
                                     .arg(name, phase, step)
                                     .arg(seed, 0, 16)
                                     .toUtf8();
            qstrncpy(where().text, t.constData(), sizeof(where().text));
        }
        // TESSERA_MONKEY_TRACE=1 names every step, for reports that cannot
        // call back (UBSan's).
        static const bool trace = qEnvironmentVariableIntValue("TESSERA_MONKEY_TRACE") != 0;
        if (trace) {
            std::fprintf(stderr, "MONKEY step: %s\n", where().text);
            std::fflush(stderr);
        }
        stepBegan = nowMs();
        where().stepStart = stepBegan;
        m_step = step;
        return true;
    }
    void finishTiming()
    {
        if (!stepBegan)
            return;
        const qint64 took = nowMs() - stepBegan;
        // slowestMs starts at -1, so even a first step of 0 ms is recorded with its name.
        if (took > slowestMs) {
            slowestMs = took;
            slowestStep = phase + QLatin1Char(' ') + m_step;
        }
        stepBegan = 0;
        where().stepStart = 0;
    }

    bool step(const char* setter, int profile) override
    {
        if ((onlyNormal && profile != mk::Normal) || (skipMax && profile == mk::Max))
            return false;
        return begin(QStringLiteral("setter:%1/%2").arg(QLatin1String(setter), QLatin1String(profileNames[profile])));
    }
    void done() override
    {
        ++figures.setterCalls;
        if (render) {
            // Events come first, so updates, layout changes and timers that the setter caused can
            // take effect before the widget is painted.
            QCoreApplication::processEvents();
            paint();
        }
    }

    // The writable properties the class has beyond QWidget's own (those of
    // its Qt base such as text, value, range, and its own Q_PROPERTYs), each
    // written with the values of every profile.
    void properties()
    {
        if (!object)
            return;
        // Only the library's own properties: Qt's own keep Qt's behaviour.
        const QMetaObject* meta = object->metaObject();
        const QMetaObject* base = meta;
        // Climbs past the registered classes to the first base that is not one. Property numbers
        // include inherited ones, so if that base has 80 properties, the library's own start at
        // index 80. For a subject whose own class is not registered the range is empty.
        while (base && isLibraryClass(base))
            base = base->superClass();
        const int first = base ? base->propertyCount() : 0;
        QList<QMetaProperty> props;
        for (int i = first; i < meta->propertyCount(); ++i) {
            const QMetaProperty prop = meta->property(i);
            if (prop.isWritable() && !prop.isEnumType() && !prop.isFlagType())
                props.append(prop);
        }
        for (const QMetaProperty& prop : props) {
            for (int p : mk::order) {
                QVariant value;
                switch (prop.userType()) {
                case QMetaType::Int: value = mk::i(p, 0); break;
                case QMetaType::Double: value = mk::d(p, 0); break;
                case QMetaType::Bool: value = mk::b(p, 0); break;
                case QMetaType::QString: value = mk::s(p, 0); break;
                case QMetaType::QStringList: value = mk::sl(p, 0); break;
                case QMetaType::QColor: value = mk::c(p, 0); break;
                case QMetaType::QSize: value = mk::sz(p, 0); break;
                default: break;
                }
                // The property's type has no case above. That is the same for each profile, so the
                // whole loop over the profiles ends here, not just this round.
                if (!value.isValid())
                    break;
                if (!begin(QStringLiteral("property:%1/%2").arg(QLatin1String(prop.name()), QLatin1String(profileNames[p]))))
                    continue;
                prop.write(object, value);
                done();
            }
        }
    }

    // Renders the subject into an image no larger than its bounded size, and
    // keeps a shown window within the monkey's limit.
    void paint()
    {
        QWidget* w = widget();
        if (!w)
            return;
        guardWindow();
        // Clamped from both sides: a child of 100000 x 40 is drawn into 1600 x 40, and a widget of
        // 0 x 0 into 1 x 1, because a QImage without area is null and cannot be painted on.
        const QSize size = w->size().boundedTo(QSize(maxRenderEdge, maxRenderEdge)).expandedTo(QSize(1, 1));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Only the part that fits: a huge widget is never rendered whole.
        w->render(&image, QPoint(), QRegion(QRect(QPoint(0, 0), size)));
    }
    void guardWindow()
    {
        QWidget* w = widget();
        if (!w || !w->isWindow() || !w->isVisible())
            return;
        const QSize s = w->size();
        // The monkey's own resizes stop at 4000 px a side, so a window above this limit grew
        // through a setter or through its own layout. The first time is a finding; later ones are
        // only hidden.
        if (s.width() > maxGrownEdge || s.height() > maxGrownEdge) {
            if (windowGrew)
                return w->hide();
            windowGrew = true;
            findings.append(QStringLiteral("[%1] %2: the window grew to %3x%4")
                                .arg(phase, m_step)
                                .arg(s.width())
                                .arg(s.height()));
            w->hide();
        }
    }

    // ---- input ----

    QPoint randomPoint(QWidget* w)
    {
        const int width = qBound(1, w->width(), maxRenderEdge);
        const int height = qBound(1, w->height(), maxRenderEdge);
        // Points reach up to 10 px beyond the edges. For a width of 100 the draw gives 0 to 119,
        // so x runs from -10 to 109. Width and height were first brought between 1 and 1600, so an
        // empty widget still gets points.
        return QPoint(int(rng.bounded(width + 20)) - 10, int(rng.bounded(height + 20)) - 10);
    }
    // The widget under the point (a child, or the subject), and the point in it.
    QWidget* targetAt(QWidget* w, QPoint& pos)
    {
        // childAt finds nothing outside the widget or over its bare surface, and the subject then
        // gets the event with pos unchanged. Otherwise pos is rewritten for the child, so the
        // caller must use it only with the returned widget.
        QWidget* child = w->childAt(pos);
        if (!child)
            return w;
        pos = child->mapFrom(w, pos);
        return child;
    }
    bool send(QObject* receiver, QEvent* event)
    {
        ++figures.events;
        // sendEvent delivers at once, so the handlers have run when it returns. The result tells
        // whether the subject survived them, and the callers stop when it did not.
        QCoreApplication::sendEvent(receiver, event);
        return !object.isNull();
    }

    void mouse(int count)
    {
        // MouseMove is listed twice and so gets two draws in five; the left button likewise gets
        // two in four. The order is random, so a release without a press can occur.
        static const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease,
                                             QEvent::MouseButtonDblClick, QEvent::MouseMove};
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (int i = 0; i < count && widget(); ++i) {
            QWidget* w = widget();
            QPoint pos = randomPoint(w);
            QWidget* target = targetAt(w, pos);
            const QEvent::Type type = types[rng.bounded(5)];
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : buttons[rng.bounded(4)];
            // buttons() describes the state after the event: a release no longer holds its button,
            // a press does, and a move is either a drag with the left button or a plain move.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                          : type == QEvent::MouseMove       ? (rng.bounded(2) ? Qt::LeftButton : Qt::NoButton)
                                                                            : Qt::MouseButtons(button);
            QMouseEvent event(type, pos, target->mapTo(target->window(), pos), target->mapToGlobal(pos), button, held,
                              Qt::NoModifier);
            if (!send(target, &event))
                return;
        }
        QCoreApplication::processEvents();
    }
    void wheel(int count)
    {
        // One wheel notch is 120 in Qt. The list adds fractions of a notch, several notches at
        // once and the ends of int. INT_MIN has no positive counterpart in an int, while INT_MIN +
        // 1 still has one.
        static const int deltas[] = {0, 1, -1, 7, 60, 120, -120, 960, INT_MAX, INT_MIN, INT_MIN + 1, 100000};
        for (int i = 0; i < count && widget(); ++i) {
            QWidget* w = widget();
            QPoint pos = randomPoint(w);
            QWidget* target = targetAt(w, pos);
            const int delta = deltas[rng.bounded(int(sizeof(deltas) / sizeof(deltas[0])))];
            const bool vertical = rng.bounded(4) != 0;
            const QPoint angle = vertical ? QPoint(0, delta) : QPoint(delta, 0);
            QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), angle, Qt::NoButton,
                              rng.bounded(5) == 0 ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
            if (!send(target, &event))
                return;
        }
        QCoreApplication::processEvents();
    }
    void keys(int count)
    {
        static const int keyList[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,  Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,      Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,
                                      Qt::Key_A,      Qt::Key_V,      Qt::Key_0,        Qt::Key_9,      Qt::Key_Period,
                                      Qt::Key_Minus,  Qt::Key_F4};
        for (int i = 0; i < count && widget(); ++i) {
            QWidget* w = widget();
            // Keys go to the focus widget, but only if it lies inside the subject; otherwise the
            // subject itself gets them.
            QWidget* target = w->focusWidget() && w->isAncestorOf(w->focusWidget()) ? w->focusWidget() : w;
            const int key = keyList[rng.bounded(int(sizeof(keyList) / sizeof(keyList[0])))];
            const Qt::KeyboardModifiers mods = rng.bounded(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
            QString text;
            if (mods == Qt::NoModifier) {
                // Qt key codes from Space to AsciiTilde equal the character codes, so Key_A
                // becomes "a" and Key_9 becomes "9". Keys such as Escape and the arrows lie far
                // above that range and carry no text.
                if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
                    text = QString(QChar(key)).toLower();
                else if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    text = QStringLiteral("\r");
            }
            QKeyEvent press(QEvent::KeyPress, key, mods, text);
            if (!send(target, &press) || !widget())
                return;
            if (!target || !w->isAncestorOf(target))
                target = widget();
            QKeyEvent release(QEvent::KeyRelease, key, mods, text);
            if (!send(target, &release))
                return;
        }
        QCoreApplication::processEvents();
    }
    QWidget* randomPart(QWidget* w)
    {
        const QList<QWidget*> kids = w->findChildren<QWidget*>();
        if (kids.isEmpty() || rng.bounded(2) == 0)
            return w;
        return kids.at(int(rng.bounded(quint32(kids.size()))));
    }
    void focus(int count)
    {
        for (int i = 0; i < count && widget(); ++i) {
            QWidget* part = randomPart(widget());
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            if (!send(part, &in) || !widget())
                return;
            // The part is drawn again, because the FocusIn handler may have replaced the children.
            // Both events are sent directly, so the application's real focus widget does not
            // change with them.
            part = randomPart(widget());
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            if (!send(part, &out))
                return;
        }
        QCoreApplication::processEvents();
    }
    void hover(int count)
    {
        for (int i = 0; i < count && widget(); ++i) {
            QWidget* part = randomPart(widget());
            const QPoint pos = randomPoint(part);
            QEnterEvent enter(pos, pos, part->mapToGlobal(pos));
            if (!send(part, &enter) || !widget())
                return;
            part = randomPart(widget());
            QEvent leave(QEvent::Leave);
            if (!send(part, &leave))
                return;
        }
        QCoreApplication::processEvents();
    }
    void language()
    {
        QWidget* w = widget();
        if (!w)
            return;
        // The children are collected as QPointers first, because a handler that rebuilds its
        // contents may delete some of them before their turn comes.
        QList<QPointer<QWidget>> all;
        all.append(w);
        for (QWidget* kid : w->findChildren<QWidget*>())
            all.append(kid);
        for (const QPointer<QWidget>& part : all) {
            if (!part)
                continue;
            QEvent event(QEvent::LanguageChange);
            if (!send(part, &event))
                return;
        }
        QCoreApplication::processEvents();
    }

    // Every kind of input, `scale` times the base counts.
    void input(int scale, bool paintAfter)
    {
        struct Kind {
            const char* step;
            void (Run::*fn)(int);
            int count;
        };
        // With scale 4 the counts are those listed. With scale 1 they are a quarter, rounded down
        // but at least 1: 10 mouse, 4 wheel, 7 key, 1 focus and 1 hover round.
        const Kind kinds[] = {{"events:mouse", &Run::mouse, 40}, {"events:wheel", &Run::wheel, 16},
                              {"events:key", &Run::keys, 30},    {"events:focus", &Run::focus, 4},
                              {"events:hover", &Run::hover, 4}};
        for (const Kind& k : kinds) {
            if (begin(QString::fromLatin1(k.step))) {
                (this->*k.fn)(qMax(1, k.count * scale / 4));
                if (paintAfter)
                    paint();
            }
        }
        if (begin(QStringLiteral("events:language"))) {
            language();
            if (paintAfter)
                paint();
        }
    }

    // ---- phases ----

    void create(QWidget* parent)
    {
        if (!begin(QStringLiteral("construct")))
            return;
        object = entry.create(parent);
        // The subject is named as spare at once, so that the closer leaves it alone while it is
        // shown modelessly. modalRun() has to undo this.
        if (closer)
            closer->spare = widget();
    }
    void destroy()
    {
        if (object && begin(QStringLiteral("delete")))
            delete object.data();
        // A skipped deletion still must not leak into the next step.
        delete object.data();
        finishTiming();
    }

    void showAndResize(bool hasParent)
    {
        if (begin(QStringLiteral("show"))) {
            QWidget* w = widget();
            w->show();
            QCoreApplication::processEvents();
            paint();
        }
        if (begin(QStringLiteral("resize"))) {
            Q_UNUSED(hasParent)
            // A child takes a huge edge (Qt's own styles cache a button face at
            // the full widget area, so the area stays what a stock widget
            // survives); a window stays within the monkey's limit.
            const bool window = widget()->isWindow();
            const QSize wide = window ? QSize(maxWindowEdge, maxWindowEdge) : QSize(100000, 40);
            const QSize tall = window ? QSize(maxWindowEdge, 1) : QSize(40, 100000);
            for (const QSize& size : {QSize(0, 0), QSize(1, 1), wide, tall}) {
                if (!widget())
                    break;
                widget()->resize(size);
                QCoreApplication::processEvents();
                paint();
            }
            if (QWidget* w = widget()) {
                // Back to an ordinary size for the steps that follow, between 120 x 40 and 800 x
                // 600. An invalid hint of -1 x -1 ends as 120 x 40.
                w->resize(w->sizeHint().boundedTo(QSize(800, 600)).expandedTo(QSize(120, 40)));
                QCoreApplication::processEvents();
            }
        }
    }

    void mainRun(bool withParent)
    {
        phase = withParent ? QStringLiteral("with parent") : QStringLiteral("top level");
        QScopedPointer<QWidget> parent;
        if (withParent) {
            parent.reset(new QWidget);
            parent->resize(240, 160);
            parent->show();
        }
        create(parent.data());
        if (!object)
            return;
        showAndResize(withParent);
        render = true;
        entry.setters(object, *this);
        properties();
        if (QWidget* w = widget()) {
            // The setters may have hidden or enlarged the subject, and guardWindow() hides a
            // window over its limit. Showing it again at a bounded size gives the input below
            // something to hit.
            w->show();
            w->resize(w->size().boundedTo(QSize(800, 600)).expandedTo(QSize(120, 40)));
        }
        input(4, true);
        destroy();
    }

    // The class that declares the signal: the library's own, or one of Qt's.
    QString declaringClass(const QString& signature) const
    {
        QObject* probe = entry.create(nullptr);
        const QMetaObject* meta = probe->metaObject();
        const int index = meta->indexOfSignal(signature.toLatin1().constData());
        // Method numbers run on from base to derived class. If the signal has index 40 and the
        // superclass has 45 methods, the superclass already knows it and the walk goes up; with 38
        // methods the walk stops, as this class added the signal.
        while (meta->superClass() && meta->superClass()->methodCount() > index)
            meta = meta->superClass();
        const QString owner = QString::fromLatin1(meta->className());
        delete probe;
        return owner;
    }

    // One fresh subject per signal; the slot deletes it with `delete`.
    void signalRun()
    {
        phase = QStringLiteral("delete from signal");
        QObject* probe = entry.create(nullptr);
        if (!probe)
            return;
        QStringList signatures;
        const QMetaObject* meta = probe->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray sig = m.methodSignature();
            // destroyed() is emitted by the QObject destructor, where a second delete would hit an
            // object already being deleted. A signature that a derived class repeats is kept once.
            if (sig.startsWith("destroyed(") || signatures.contains(QString::fromLatin1(sig)))
                continue;
            signatures.append(QString::fromLatin1(sig));
        }
        delete probe;
        const int fireIndex = Deleter::staticMetaObject.indexOfSlot("fire()");
        // The signals are known only at run time, so they are connected by meta-method; fire()
        // takes no arguments and so fits any signature. The direct connection runs it inside the
        // emission, whereas a queued one would delete the subject only after its handler had
        // returned.
        auto connectTo = [&](Deleter* d, const QString& sig) {
            const QMetaObject* m = object->metaObject();
            QObject::connect(object, m->method(m->indexOfSignal(sig.toLatin1().constData())), d,
                             Deleter::staticMetaObject.method(fireIndex), Qt::DirectConnection);
        };
        // A first drive finds the signals that the drive makes emit; only
        // those get a run of their own.
        phase = QStringLiteral("signal census");
        object = entry.create(nullptr);
        // The recorder at index i belongs to the signature at index i; the loop after the drive
        // relies on this equal order.
        std::vector<std::unique_ptr<Deleter>> recorders;
        for (const QString& sig : signatures) {
            recorders.emplace_back(new Deleter);
            recorders.back()->target = object;
            recorders.back()->deleteOnFire = false;
            connectTo(recorders.back().get(), sig);
        }
        drive(QStringLiteral("census"));
        delete object.data();
        QStringList emitted;
        for (size_t i = 0; i < recorders.size(); ++i)
            if (recorders[i]->fired)
                emitted.append(signatures.at(int(i)));
        recorders.clear();

        for (const QString& sig : emitted) {
            const QString stepName = QStringLiteral("signal:") + sig.left(sig.indexOf(QLatin1Char('(')));
            // This is asked here because drive() names its steps "signal:clicked show" and the
            // like, which an entry "signal:clicked" does not cover. Either the bare name or the
            // full signature, such as signal:clicked(bool), can be listed.
            if (isKnown(name, stepName) || isKnown(name, QStringLiteral("signal:") + sig))
                continue;
            phase = QStringLiteral("delete from %1 (%2)").arg(stepName, declaringClass(sig));
            object = entry.create(nullptr);
            Deleter deleter;
            deleter.target = object;
            connectTo(&deleter, sig);
            ++figures.signalsTried;
            drive(stepName);
            if (deleter.fired)
                ++figures.deletionsFromSignals;
            if (object) {
                // The signal did not fire this time and the subject is still there. The deleter is
                // cut off first, since a signal from the destructor would make it delete the same
                // object again.
                QObject::disconnect(object, nullptr, &deleter, nullptr);
                delete object.data();
            }
            finishTiming();
        }
    }

    // Show, input, setters (without the huge values), input, close.
    void drive(const QString& stepName)
    {
        if (closer)
            closer->spare = widget();
        // Without painting and the max profile a drive stays short, which matters as it is
        // repeated for each emitted signal. Both settings are put back at the end for the phases
        // that follow.
        render = false;
        skipMax = true;
        if (begin(stepName + QStringLiteral(" show"))) {
            widget()->show();
            QCoreApplication::processEvents();
        }
        input(1, false);
        // The subject may vanish in the middle of the setters. The setter function needs no check
        // for that: the next step() returns false and the call is not made.
        if (object)
            entry.setters(object, *this);
        input(1, false);
        if (QWidget* w = widget()) {
            if (begin(stepName + QStringLiteral(" close"))) {
                w->setFocus();
                w->clearFocus();
                w->hide();
                w->close();
                QCoreApplication::processEvents();
            }
        }
        render = true;
        skipMax = false;
        finishTiming();
    }

    // Starts what moves (show, hover, press, setters with ordinary values),
    // lets it run a little and deletes the subject under it.
    void runningRun()
    {
        phase = QStringLiteral("delete while running");
        create(nullptr);
        if (!object || !begin(QStringLiteral("running"))) {
            delete object.data();
            return;
        }
        QWidget* w = widget();
        w->show();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPoint(2, 2)));
        send(w, &enter);
        if (widget()) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(w->width() / 2, w->height() / 2),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            send(w, &press);
        }
        // With rendering off, done() processes no events between the setters, so timers they start
        // get their first chance to fire in the wait below.
        render = false;
        onlyNormal = true;
        if (object)
            entry.setters(object, *this);
        onlyNormal = false;
        render = true;
        QTest::qWait(30);
        if (object) {
            ++figures.deletionsRunning;
            delete object.data();
        }
        finishTiming();
    }

    // Dialogs only: exec() with the closer acting on the subject too.
    void modalRun()
    {
        phase = QStringLiteral("modal");
        create(nullptr);
        auto* dialog = qobject_cast<QDialog*>(object.data());
        if (dialog && begin(QStringLiteral("exec"))) {
            // create() has just named the subject as spare. Without this reset the closer would
            // leave the dialog alone, and exec() could block until the hang limit ends the run.
            closer->spare = nullptr;
            ++figures.modalRuns;
            dialog->exec();
        }
        // A dialog that deletes itself on closing has already cleared object, and the delete then
        // does nothing.
        delete object.data();
        finishTiming();
    }
};

// ---- The exported classes in the library's headers --------------------------------

QString withoutComments(QString text)
{
    // Comments are removed because a brace or an exported class declaration inside one would upset
    // the scan. In the second pattern the lazy match ends a block at its first closing mark, and
    // the option lets it run over line ends.
    text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    return text;
}

// "Namespace::Name" (or "Name") for every `class TESSERA_EXPORT Name` in the
// headers: the enclosing namespace is found by tracking braces.
QSet<QString> exportedClasses(const QString& root)
{
    QSet<QString> names;
    // \\G ties the match to the offset passed in, so the pattern is tried at the current character
    // only and not searched for further on.
    static const QRegularExpression nsOpen(QStringLiteral("\\Gnamespace\\s+(\\w+)\\s*\\{"));
    static const QRegularExpression exported(QStringLiteral("\\Gclass\\s+TESSERA_EXPORT\\s+(\\w+)"));
    QDirIterator it(root, QStringList{QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = withoutComments(QString::fromUtf8(file.readAll()));
        QStringList stack; // a namespace name, or empty for any other brace
        for (int i = 0; i < text.size(); ++i) {
            const bool wordStart = i == 0 || !(text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char('_'));
            if (wordStart && text.at(i) == QLatin1Char('n')) {
                const QRegularExpressionMatch m = nsOpen.match(text, i);
                if (m.hasMatch()) {
                    stack.append(m.captured(1));
                    // The match includes the opening brace, so the name pushed here is popped by
                    // the matching closing brace. i stops one short because the loop adds one.
                    i = m.capturedEnd() - 1;
                    continue;
                }
            }
            if (wordStart && text.at(i) == QLatin1Char('c')) {
                const QRegularExpressionMatch m = exported.match(text, i);
                if (m.hasMatch()) {
                    QString ns;
                    // The innermost named namespace wins and the empty entries of other braces are
                    // passed over, so a class in b inside a is reported as b::Name. Registry names
                    // have to use the same single qualifier.
                    for (int k = stack.size() - 1; k >= 0 && ns.isEmpty(); --k)
                        ns = stack.at(k);
                    names.insert(ns.isEmpty() ? m.captured(1) : ns + QStringLiteral("::") + m.captured(1));
                    i = m.capturedEnd() - 1;
                    continue;
                }
            }
            if (text.at(i) == QLatin1Char('{'))
                stack.append(QString());
            else if (text.at(i) == QLatin1Char('}') && !stack.isEmpty())
                stack.removeLast();
        }
    }
    return names;
}

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registryComplete();
    void monkey_data();
    void monkey();
    void cleanupTestCase();
};

void tst_Monkey::initTestCase()
{
    previousHandler = qInstallMessageHandler(messageHandler);
#ifdef MONKEY_HAS_SANITIZER
    __sanitizer_set_death_callback(onDeath);
#else
    // Without a sanitizer, a crash still names where it happened.
    std::signal(SIGSEGV, onSignal);
    std::signal(SIGABRT, onSignal);
#endif
    // Hang detection: a step that does not finish in time ends the run.
    std::thread([] {
        for (;;) {
            // The thread looks twice a second, so a hang is reported up to about half a second
            // after its limit.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const qint64 began = where().stepStart;
            const qint64 classBegan = where().classStart;
            if ((began && nowMs() - began > hangMs) || (classBegan && nowMs() - classBegan > classHangMs)) {
                std::lock_guard<std::mutex> g(where().lock);
                printWhere("hang (step over the time limit)");
                // _Exit ends the process at once, without destructors or exit handlers, which
                // could wait for the main thread that is stuck.
                std::_Exit(3);
            }
        }
    }).detach();
    closer = new ModalCloser;
    // Ctrl+V can come up among the random key events, and a text field then gets this string
    // pasted.
    QApplication::clipboard()->setText(mk::hugeString());
}

void tst_Monkey::registryComplete()
{
    const QSet<QString> exported = exportedClasses(QStringLiteral(TESSERA_LIBRARY_SOURCE_DIR));
    QVERIFY(exported.size() > 0);
    QSet<QString> registered;
    for (const Entry& e : registry()) {
        const QString n = QString::fromLatin1(e.name);
        QVERIFY2(!registered.contains(n), qPrintable(QStringLiteral("registered twice: ") + n));
        registered.insert(n);
    }
    QStringList missing = (exported - registered).values();
    QStringList stale = (registered - exported).values();
    // A QSet has no fixed order; sorting keeps the failure text comparable between runs.
    missing.sort();
    stale.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("exported but not in the monkey registry: ") + missing.join(QStringLiteral(", "))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("in the registry but not exported: ") + stale.join(QStringLiteral(", "))));
    // A fault listed under a misspelt or renamed class would match nothing and go unnoticed, so it
    // is made a failure here.
    for (const std::vector<KnownFault>* list : {&knownFaults, &qtOwnFaults})
        for (const KnownFault& f : *list)
            QVERIFY2(registered.contains(QLatin1String(f.className)),
                     qPrintable(QStringLiteral("known fault of an unknown class: ") + QLatin1String(f.className)));
}

void tst_Monkey::monkey_data()
{
    // TESSERA_MONKEY_SLICE=k/n runs every n-th entry from k on.
    int slice = 0;
    int slices = 1;
    const QByteArray slicing = qgetenv("TESSERA_MONKEY_SLICE");
    if (!slicing.isEmpty()) {
        const QList<QByteArray> parts = slicing.split('/');
        slice = parts.value(0).toInt();
        // With 1/4 the rows are 1, 5, 9 and so on; k counts from 0, so 0/4 to 3/4 together cover
        // the registry. An absent or zero n becomes 1, as a step of 0 would keep the loop below
        // from ending.
        slices = qMax(1, parts.value(1).toInt());
    }
    QTest::addColumn<int>("index");
    const QVector<Entry>& all = registry();
    for (int i = slice; i < all.size(); i += slices)
        QTest::newRow(all.at(i).name) << i;
}

void tst_Monkey::monkey()
{
    QFETCH(int, index);
    const Entry& entry = registry().at(index);
    const quint32 seed = baseSeed ^ qHash(QByteArray(entry.name));
    Run run(entry, seed);
    currentFindings = &run.findings;
    QElapsedTimer clock;
    clock.start();
    where().classStart = nowMs();
    ++figures.classes;
    if (!isKnown(run.name, QStringLiteral("*"))) {
        run.mainRun(false);
        run.mainRun(true);
        run.signalRun();
        run.runningRun();
        if (qobject_cast<QDialog*>(run.object.data()) == nullptr) {
            // A throwaway instance shows whether the class is a dialog, as the runs above have
            // deleted theirs.
            QObject* probe = entry.create(nullptr);
            const bool isDialog = qobject_cast<QDialog*>(probe) != nullptr;
            delete probe;
            if (isDialog)
                run.modalRun();
        }
    }
    closer->spare = nullptr;
    // Events still waiting are handled while the findings list is attached, so a late warning
    // counts for the class that caused it.
    QCoreApplication::processEvents();
    where().classStart = 0;
    // This must happen before run goes out of scope, or the message handler would write to a list
    // that no longer exists. It also keeps the slowness warning below out of the findings.
    currentFindings = nullptr;
    const qint64 took = clock.elapsed();
    if (took > classBudgetMs)
        qWarning("MONKEY finding: %s took %lld ms (slowest step: %s, %lld ms)", entry.name, took,
                 qPrintable(run.slowestStep), run.slowestMs);
    QVERIFY2(run.findings.isEmpty(), qPrintable(QStringLiteral("%1 (seed 0x%2):\n  ")
                                                    .arg(run.name)
                                                    .arg(seed, 0, 16) +
                                                run.findings.join(QStringLiteral("\n  "))));
}

void tst_Monkey::cleanupTestCase()
{
    delete closer;
    // create() and drive() test this pointer before they use it, so it is cleared along with the
    // deletion.
    closer = nullptr;
    std::printf("MONKEY figures: %d classes, %lld setter calls, %lld events, %d signals tried, %d deleted from a "
                "signal, %d deleted while running, %d modal runs, %d known-fault skips\n",
                figures.classes, figures.setterCalls, figures.events, figures.signalsTried,
                figures.deletionsFromSignals, figures.deletionsRunning, figures.modalRuns, figures.skipped);
    std::fflush(stdout);
}

TESSERA_TEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
