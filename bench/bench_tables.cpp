// The progress table and the frozen-column table side by side with a plain
// QTableView over the same 100,000 x 10 model. Each step is timed for each
// view; the median of a few rounds is printed as a ratio to the plain view.
//
//   bench_tables [rounds]      (QT_QPA_PLATFORM=offscreen works)

#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/tableviewwithprogress.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kRowHeightChanges = 1000;
constexpr int kGateRole = Qt::UserRole + 100;

class BenchModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kRows;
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
};

// One kind of view under test, behind a common set of steps.
struct Subject {
    virtual ~Subject() = default;
    virtual QWidget* widget() = 0;
    virtual QTableView* scrollingTable() = 0;
    virtual void setModel(QAbstractItemModel* model) = 0;
    virtual void prepare() {}
    virtual void reportAll() {}
    // The plain view's counterpart of a report: a repaint of its cells.
    virtual void report(int row)
    {
        Q_UNUSED(row)
        scrollingTable()->viewport()->update();
    }
    virtual void setRowHeight(int row, int height) = 0;
};

struct PlainSubject : Subject {
    QTableView view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return &view; }
    void setModel(QAbstractItemModel* model) override { view.setModel(model); }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
};

struct ProgressSubject : Subject {
    TableViewWithProgress view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return &view; }
    void setModel(QAbstractItemModel* model) override { view.setModel(model); }
    void prepare() override { view.setTotalWidth(view.totalWidth()); }
    void reportAll() override
    {
        for (int row = 0; row < kRows; ++row)
            view.updateProgress(1, row, 1, 40);
    }
    void report(int row) override { view.updateProgress(1, row, 1, 60); }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
};

struct FrozenSubject : Subject {
    FreezeTableView view;
    QWidget* widget() override { return &view; }
    QTableView* scrollingTable() override { return view.findChildren<TableViewWithProgress*>().value(0); }
    void setModel(QAbstractItemModel* model) override
    {
        view.setModel(model);
        QMap<int, headProperty> props;
        for (int c = 0; c < kColumns; ++c) {
            headProperty p;
            p.name = QStringLiteral("Column %1").arg(c);
            p.sortable = c % 2 == 0;
            props.insert(c, p);
        }
        view.initHeaderView(props);
        view.setLeftFreezeCol(1);
        view.setRightFreezeCol(kColumns - 2);
    }
    void reportAll() override
    {
        for (int row = 0; row < kRows; ++row)
            view.updateProgress(1, row, 1, 40);
    }
    void report(int row) override { view.updateProgress(1, row, 1, 60); }
    void setRowHeight(int row, int height) override { view.setRowHeight(row, height); }
};

enum Step { ShowStep, ScrollStep, ReportStep, RowHeightStep, StepCount, RecordAllStep = StepCount };
const char* const kStepNames[StepCount] = {"set the model and show", "scroll to the bottom",
                                           "one progress report and a repaint", "1,000 row-height changes"};

void settle(QWidget* widget)
{
    QApplication::processEvents();
    widget->repaint();
}

// Runs the steps on a fresh view; returns the nanoseconds of each.
std::vector<qint64> run(Subject& subject, QAbstractItemModel* model)
{
    std::vector<qint64> times(StepCount + 1);
    QWidget* widget = subject.widget();
    widget->resize(1000, 600);
    QElapsedTimer clock;

    clock.start();
    subject.setModel(model);
    widget->show();
    settle(widget);
    times[ShowStep] = clock.nsecsElapsed();

    // Every row has a record from here on: painting must not depend on it.
    clock.restart();
    subject.prepare();
    subject.reportAll();
    settle(widget);
    times[RecordAllStep] = clock.nsecsElapsed();

    clock.restart();
    subject.scrollingTable()->scrollToBottom();
    settle(widget);
    times[ScrollStep] = clock.nsecsElapsed();

    // The report's own repaint, as the event loop runs it.
    clock.restart();
    subject.report(kRows - 2);
    QApplication::processEvents();
    times[ReportStep] = clock.nsecsElapsed();

    clock.restart();
    for (int i = 0; i < kRowHeightChanges; ++i)
        subject.setRowHeight(kRows - 1 - i, 30 + i % 7);
    settle(widget);
    times[RowHeightStep] = clock.nsecsElapsed();

    widget->hide();
    return times;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    BenchModel model;

    const char* const names[] = {"QTableView", "TableViewWithProgress", "FreezeTableView"};
    std::vector<std::vector<std::vector<qint64>>> samples(3, std::vector<std::vector<qint64>>(StepCount + 1));
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < rounds; ++round) {
        for (int kind = 0; kind < 3; ++kind) {
            std::unique_ptr<Subject> subject;
            if (kind == 0)
                subject = std::make_unique<PlainSubject>();
            else if (kind == 1)
                subject = std::make_unique<ProgressSubject>();
            else
                subject = std::make_unique<FrozenSubject>();
            const std::vector<qint64> times = run(*subject, &model);
            for (int step = 0; step <= StepCount; ++step)
                samples[kind][step].push_back(times[step]);
        }
    }

    std::printf("%d rows x %d columns, median of %d rounds (ms; ratio to QTableView)\n", kRows, kColumns, rounds);
    std::printf("%-36s %12s %24s %24s\n", "step", names[0], names[1], names[2]);
    for (int step = 0; step < StepCount; ++step) {
        const double plain = median(samples[0][step]) / 1e6;
        const double progress = median(samples[1][step]) / 1e6;
        const double frozen = median(samples[2][step]) / 1e6;
        const double base = plain > 0 ? plain : 1e-9;
        std::printf("%-36s %10.2f ms %12.2f ms %7.2fx %12.2f ms %7.2fx\n", kStepNames[step], plain, progress,
                    progress / base, frozen, frozen / base);
    }
    std::printf("(setup, not compared: a first report for each of the %d rows took %.1f ms and %.1f ms)\n", kRows,
                median(samples[1][RecordAllStep]) / 1e6, median(samples[2][RecordAllStep]) / 1e6);
    std::printf("total %.1f s\n", total.nsecsElapsed() / 1e9);
    return 0;
}
