// The table family beside stock Qt over the same models:
//  - the progress table against a plain QTableView, 100,000 x 10;
//  - the frozen-column frame against one QTableView set up like its parts
//    (the same header, scroll mode and policies), 1,000,000 x 10;
//  - the frozen-column frame shown and left idle for 2 s: timer events,
//    paints and how much it grew.
//
//   bench_tables [--rounds N] [--filter TEXT]      (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/tableviewwithprogress.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

#include <memory>

namespace {

constexpr int kColumns = 10;
constexpr int kProgressRows = 100000;
constexpr int kFrozenRows = 1000000;
constexpr int kRowHeightChanges = 1000;
constexpr int kGateRole = Qt::UserRole + 100;

class BenchModel : public QAbstractTableModel
{
public:
    explicit BenchModel(int rows)
        : m_rows(rows)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return index.row() * kColumns + index.column();
        if (role == kGateRole)
            return 1;
        return {};
    }

private:
    int m_rows;
};

// One kind of view under test, behind a common set of steps.
struct Subject {
    virtual ~Subject() = default;
    virtual QWidget* widget() = 0;
    virtual QTableView* scrollingTable() = 0;
    virtual void setModel(QAbstractItemModel* model) = 0;
    virtual void setRowHeight(int row, int height) = 0;
    // Records progress for the rows; the stock side has nothing to record.
    virtual void reportRows(int first, int last) { Q_UNUSED(first) Q_UNUSED(last) }
    // The stock counterpart of a report: a repaint of the cells.
    virtual void report(int row)
    {
        Q_UNUSED(row)
        scrollingTable()->viewport()->update();
    }
};

struct PlainSubject : Subject {
    QTableView view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return &view; }
    void setModel(QAbstractItemModel* model) override { view.setModel(model); }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
};

// A QTableView prepared as each part of the frozen view is.
struct MatchedSubject : PlainSubject {
    MatchedSubject()
    {
        view.verticalHeader()->hide();
        view.setFocusPolicy(Qt::NoFocus);
        view.setFrameShape(QFrame::NoFrame);
        view.setShowGrid(false);
        view.viewport()->setAttribute(Qt::WA_Hover);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        view.setSelectionMode(QAbstractItemView::NoSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setTabKeyNavigation(false);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setMouseTracking(true);
        view.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        view.setTextElideMode(Qt::ElideMiddle);
        QHeaderView* header = view.horizontalHeader();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setStretchLastSection(true);
        header->setSectionsMovable(false);
        header->setFixedHeight(43);
    }
};

struct ProgressSubject : Subject {
    TableViewWithProgress view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return &view; }
    void setModel(QAbstractItemModel* model) override { view.setModel(model); }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
    void reportRows(int first, int last) override
    {
        view.setTotalWidth(view.totalWidth());
        for (int row = first; row <= last; ++row)
            view.updateProgress(1, row, 1, 40);
    }
    void report(int row) override { view.updateProgress(1, row, 1, 60); }
};

QMap<int, headProperty> headerProperties()
{
    QMap<int, headProperty> props;
    for (int c = 0; c < kColumns; ++c) {
        headProperty p;
        p.name = QStringLiteral("Column %1").arg(c);
        p.sortable = c % 2 == 0;
        props.insert(c, p);
    }
    return props;
}

struct FrozenSubject : Subject {
    FreezeTableView view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return view.findChildren<TableViewWithProgress*>().value(0); }
    void setModel(QAbstractItemModel* model) override
    {
        view.setModel(model);
        QMap<int, headProperty> props = headerProperties();
        view.initHeaderView(props);
        view.setLeftFreezeCol(1);
        view.setRightFreezeCol(kColumns - 2);
    }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
    void reportRows(int first, int last) override
    {
        for (int row = first; row <= last; ++row)
            view.updateProgress(1, row, 1, 40);
    }
    void report(int row) override { view.updateProgress(1, row, 1, 60); }
};

void settle(QWidget* widget)
{
    QApplication::processEvents();
    widget->repaint();
}

using Factory = std::function<Subject*()>;

// A subject built, given the model and shown, not counted.
struct Prepared {
    std::unique_ptr<Subject> subject;

    void build(const Factory& make, QAbstractItemModel* model, bool show)
    {
        subject.reset(make());
        subject->widget()->resize(1000, 600);
        if (show) {
            subject->setModel(model);
            subject->widget()->show();
            settle(subject->widget());
        }
    }
};

enum Step { ShowStep, ScrollStep, ReportStep, RowHeightStep };

// One side of one step: everything before the step is preparation.
bench::Side side(Step step, Factory make, QAbstractItemModel* model, int rows, int recordedRows)
{
    auto state = std::make_shared<Prepared>();
    bench::Side s;
    s.prepare = [=] {
        state->build(make, model, step != ShowStep);
        if (step == ScrollStep || step == ReportStep) {
            // Rows have records from here on: painting must not depend on them.
            state->subject->reportRows(rows - recordedRows, rows - 1);
            settle(state->subject->widget());
        }
        if (step == ReportStep) {
            state->subject->scrollingTable()->scrollToBottom();
            settle(state->subject->widget());
        }
    };
    s.work = [=] {
        Subject& subject = *state->subject;
        QWidget* widget = subject.widget();
        switch (step) {
        case ShowStep:
            subject.setModel(model);
            widget->show();
            settle(widget);
            break;
        case ScrollStep:
            subject.scrollingTable()->scrollToBottom();
            settle(widget);
            break;
        case ReportStep:
            // The report's own repaint, as the event loop runs it.
            subject.report(rows - 2);
            QApplication::processEvents();
            break;
        case RowHeightStep:
            for (int i = 0; i < kRowHeightChanges; ++i)
                subject.setRowHeight(rows - 1 - i, 30 + i % 7);
            settle(widget);
            break;
        }
    };
    s.finish = [=] { state->subject.reset(); };
    return s;
}

const char* const kStepNames[] = {"set the model and show", "scroll to the bottom",
                                  "one progress report and a repaint", "1,000 row-height changes"};

void compareSteps(const char* family, const Factory& stock, const Factory& tessera, QAbstractItemModel* model,
                  int rows, int recordedRows)
{
    for (Step step : {ShowStep, ScrollStep, ReportStep, RowHeightStep}) {
        const QByteArray name = QByteArray(family) + ": " + kStepNames[step];
        if (!bench::selected(name.constData()))
            continue;
        bench::compare(name.constData(), side(step, stock, model, rows, recordedRows),
                       side(step, tessera, model, rows, recordedRows));
    }
}

// Counts the timer events and paints that reach a widget and its children.
class EventCensus : public QObject
{
public:
    explicit EventCensus(QWidget* root)
        : m_root(root)
    {
        qApp->installEventFilter(this);
    }
    ~EventCensus() override { qApp->removeEventFilter(this); }
    int timers = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer && event->type() != QEvent::Paint)
            return false;
        for (QObject* o = watched; o; o = o->parent()) {
            if (o == m_root) {
                (event->type() == QEvent::Timer ? timers : paints)++;
                break;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_root;
};

void idle(const char* name, QAbstractItemModel* model, bool withHeaderItems)
{
    if (!bench::selected(name))
        return;
    FreezeTableView view;
    view.setModel(model);
    if (withHeaderItems) {
        QMap<int, headProperty> props = headerProperties();
        view.initHeaderView(props);
    }
    view.resize(1000, 600);
    view.show();
    settle(&view);
    // Whatever showing started has ended by now in a sound widget.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    const QSize before = view.size();
    EventCensus census(&view);
    clock.restart();
    while (clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const QSize after = view.size();
    bench::report(name, QStringLiteral("%1 timer events, %2 paints in 2 s; size %3x%4 -> %5x%6")
                            .arg(census.timers)
                            .arg(census.paints)
                            .arg(before.width())
                            .arg(before.height())
                            .arg(after.width())
                            .arg(after.height()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());

    BenchModel progressModel(kProgressRows);
    BenchModel frozenModel(kFrozenRows);

    compareSteps("progress view 100,000 x 10", [] { return new PlainSubject; },
                 [] { return new ProgressSubject; }, &progressModel, kProgressRows, kProgressRows);
    // Under callgrind a record for each of a million rows takes minutes to
    // build; the records of the rows at the bottom are the ones painted.
    compareSteps("frozen view 1,000,000 x 10", [] { return new MatchedSubject; },
                 [] { return new FrozenSubject; }, &frozenModel, kFrozenRows, 1000);

    BenchModel idleModel(1000);
    idle("frozen view without header items, idle 2 s", &idleModel, false);
    idle("frozen view with header items, idle 2 s", &idleModel, true);
    return 0;
}
