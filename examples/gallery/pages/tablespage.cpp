#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kGateRole = Qt::UserRole + 100;
constexpr int kRowsPerPage = 14;

const QStringList kColumns = {QStringLiteral("No."),      QStringLiteral(""),        QStringLiteral("Device name"),
                              QStringLiteral("Address"),  QStringLiteral("Model"),   QStringLiteral("Firmware"),
                              QStringLiteral("Location"), QStringLiteral("Status"),  QStringLiteral("Progress")};

// Fills the model with one page of devices; every cell lets the bar show.
void fillPage(QStandardItemModel* model, int page)
{
    model->removeRows(0, model->rowCount());
    for (int r = 0; r < kRowsPerPage; ++r) {
        const int device = (page - 1) * kRowsPerPage + r + 1;
        QList<QStandardItem*> row;
        const QStringList texts = {QString::number(device),
                                   QString(),
                                   QStringLiteral("Receiver card %1").arg(device),
                                   QStringLiteral("192.168.%1.%2").arg(page).arg(10 + r),
                                   r % 3 ? QStringLiteral("RX-8") : QStringLiteral("RX-16"),
                                   QStringLiteral("V4.%1.0").arg(r % 4),
                                   QStringLiteral("Hall %1").arg(1 + r % 2),
                                   QStringLiteral("Online"),
                                   QString()};
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QStandardItem(texts[c]);
            item->setData(1, kGateRole);
            if (c == 1) {
                item->setCheckable(true);
                item->setCheckState(r % 4 == 0 ? Qt::Checked : Qt::Unchecked);
            }
            row << item;
        }
        model->appendRow(row);
    }
}

// Drives the bars of the shown page: rows run, then succeed or fail, and the
// finished rows clear; after a while the page starts over, and it starts
// over whenever the table is shown.
class ProgressDriver : public QObject
{
public:
    ProgressDriver(FreezeTableView* table, QObject* parent)
        : QObject(parent)
        , m_table(table)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { step(); });
        timer->start(120);
        table->installEventFilter(this);
    }
    void restart(int page)
    {
        m_page = page;
        m_tick = 0;
        m_finished.clear();
        m_table->clearProgress();
        m_table->setCurrentPage(page);
        // Something to see at once, also in a screenshot.
        for (int r = 0; r < kRowsPerPage; r += 2)
            m_table->updateProgress(m_page, r, 1, 10 + r * 6);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_table && event->type() == QEvent::Show)
            restart(m_page);
        return QObject::eventFilter(watched, event);
    }

private:
    void step()
    {
        if (!m_table)
            return;
        ++m_tick;
        for (int r = 0; r < kRowsPerPage; ++r) {
            // A finished row is reported once: the table clears it.
            if (m_finished.contains(r))
                continue;
            const int value = qBound(0, (m_tick - r) * 4 + r * 3, 100);
            if (value <= 0)
                continue;
            int status = 1;
            if (value >= 100) {
                status = r == 5 ? 2 : 3; // one device fails
                m_finished.insert(r);
            }
            m_table->updateProgress(m_page, r, status, value);
        }
        if (m_tick > 60)
            restart(m_page);
    }

    QPointer<FreezeTableView> m_table;
    QSet<int> m_finished;
    int m_page = 1;
    int m_tick = 0;
};

QWidget* createTablesPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("FreezeTableView: columns 0-2 frozen left, the last two right; "
                                             "select-all box, sort, filter and search buttons")));
    bar->addStretch();
    auto* pages = new QComboBox(page);
    pages->addItems({QStringLiteral("Page 1"), QStringLiteral("Page 2")});
    bar->addWidget(pages);
    layout->addLayout(bar);

    auto* model = new QStandardItemModel(0, kColumns.size(), page);
    fillPage(model, 1);

    auto* table = new FreezeTableView(page);
    table->setModel(model);
    QMap<int, headProperty> props;
    for (int c = 0; c < kColumns.size(); ++c) {
        headProperty p;
        p.name = kColumns[c];
        p.sortable = c == 0 || c == 2 || c == 5;
        p.filterable = c == 4 || c == 7;
        p.searchable = c == 2 || c == 3;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        props.insert(c, p);
    }
    table->initHeaderView(props);
    // Wider than the page, so the middle scrolls under the frozen parts.
    table->setStretchLastSection(false);
    const int widths[] = {60, 40, 200, 160, 130, 130, 150, 100, 120};
    for (int c = 0; c < kColumns.size(); ++c)
        table->setColFixWidth(c, widths[c]);
    for (int r = 0; r < kRowsPerPage; ++r)
        table->setRowHeight(r, 30);
    table->setLeftFreezeCol(2);
    table->setRightFreezeCol(kColumns.size() - 2);
    layout->addWidget(table, 3);

    auto* driver = new ProgressDriver(table, page);
    driver->restart(1);
    QObject::connect(pages, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                     [model, table, driver](int index) {
                         fillPage(model, index + 1);
                         for (int r = 0; r < kRowsPerPage; ++r)
                             table->setRowHeight(r, 30);
                         driver->restart(index + 1);
                     });
    // The select-all box checks every row.
    QObject::connect(table, &FreezeTableView::signal_headCheckBoxClicked, page, [model](bool on) {
        for (int r = 0; r < model->rowCount(); ++r)
            model->item(r, 1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    QObject::connect(table, &FreezeTableView::signal_sort, page, [model, table](int col, EnumSortType type) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (c != col)
                table->setColumSortType(c, SortType_Normal);
        }
        if (type != SortType_Normal)
            model->sort(col, type == SortType_Positive ? Qt::AscendingOrder : Qt::DescendingOrder);
    });

    // The header's own painted tri-state check box, over a plain table.
    layout->addWidget(new QLabel(QStringLiteral("CheckBoxHeaderView with its painted check box in column 0 "
                                                "(partially checked)")));
    auto* plainModel = new QStandardItemModel(3, 4, page);
    plainModel->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Value"),
                                           QStringLiteral("Unit")});
    auto* plain = new QTableView(page);
    auto* header = new CheckBoxHeaderView(0, QSize(16, 16), Qt::Horizontal, plain);
    plain->setHorizontalHeader(header);
    plain->setModel(plainModel);
    header->setStretchLastSection(true);
    header->setCheckState(Qt::PartiallyChecked);
    plain->setMaximumHeight(140);
    layout->addWidget(plain, 1);
    return page;
}

} // namespace

GALLERY_PAGE(410, QStringLiteral("tables"), QStringLiteral("Tables"), createTablesPage, {});
