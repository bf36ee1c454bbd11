/*
 * Shows a device table whose outer columns stay put while progress bars run in its rows, and below
 * it a plain table with a check box painted in the header. fillPage() writes the rows of one page
 * into the model, and a ProgressDriver reports progress for that page from a timer.
 * createTablesPage() connects the parts: choosing another page refills the model, restarts the
 * driver and works out the select-all box again. Column 1 of the model holds the check marks, and
 * they travel both ways, from the header box to the rows and through showSelection() back to the
 * header.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QToolButton>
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

// Lies above Qt::UserRole and so clear of Qt's own item roles. fillPage() sets it to 1 on every
// cell, including those without text.
constexpr int kGateRole = Qt::UserRole + 100;
// Shared by fillPage(), the driver's loops and the row heights, so that each row they address
// exists in the model.
constexpr int kRowsPerPage = 14;

// The position in this list is the column number used throughout. The texts in fillPage(), the
// header flags, the widths and the frozen columns all follow this order, so a new column has to be
// added in each of them.
const QStringList kColumns = {QStringLiteral("No."),      QStringLiteral(""),        QStringLiteral("Device name"),
                              QStringLiteral("Address"),  QStringLiteral("Model"),   QStringLiteral("Firmware"),
                              QStringLiteral("Location"), QStringLiteral("Status"),  QStringLiteral("Progress")};

// Fills the model with one page of devices; every cell lets the bar show.
void fillPage(QStandardItemModel* model, int page)
{
    // Removing the rows deletes their items but keeps the model's column count, which clear()
    // would drop too. Item pointers taken before this call are no longer valid.
    model->removeRows(0, model->rowCount());
    for (int r = 0; r < kRowsPerPage; ++r) {
        // Numbers run on across pages: page 1 holds 1 to 14, and page 2 starts at (2 - 1) * 14 + 0
        // + 1 = 15.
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
                // Checks rows 0, 4, 8 and 12, so a fresh page has 4 of its 14 rows checked and the
                // select-all box starts out partially checked.
                item->setCheckState(r % 4 == 0 ? Qt::Checked : Qt::Unchecked);
            }
            row << item;
        }
        // The model owns the items from here on. They are complete before they join it, so filling
        // a page emits no itemChanged, and callers have to run showSelection() themselves.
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
        // A child of the driver, so the ticking ends when the driver is deleted.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { step(); });
        timer->start(120);
        // Lets eventFilter() see the table's show events without a subclass of the table.
        table->installEventFilter(this);
    }
    void restart(int page)
    {
        // The page is remembered because step() and the show event restart with it. The old bars
        // are cleared before the table is told its page and the first values go in. Rows 0, 2 up
        // to 12 begin at 10, 22 up to 82, and each keeps that value until step() first reports the
        // row.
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
        if (event->type() == QEvent::Show && watched == m_table)
            restart(m_page);
        // The event is only observed: passing it on to the base class lets the table handle it as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void step()
    {
        // The QPointer turns null when the table is deleted, and a tick that still arrives then
        // does nothing.
        if (!m_table)
            return;
        ++m_tick;
        for (int r = 0; r < kRowsPerPage; ++r) {
            // A finished row is reported once: the table clears it.
            if (m_finished.contains(r))
                continue;
            // Comes down to 4 * m_tick - r, so each row trails the one above by 1 percent. Row 0
            // shows 4 at the first tick and reaches 100 at tick 25. Row 13 stays at 0 or below
            // until tick 4, where it shows 16 - 13 = 3, and is done at tick 29.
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
        // All rows are finished by tick 29, so the page then rests until tick 61, about 7.3
        // seconds after the start at 120 ms a tick.
        if (m_tick > 60)
            restart(m_page);
    }

    QPointer<FreezeTableView> m_table;
    // Rows that have reached 100 since the last restart; step() skips them, and restart() empties
    // the set.
    QSet<int> m_finished;
    int m_page = 1;
    int m_tick = 0;
};

// The host's looks for the table family, matched through the dynamic
// properties the way a host's own style sheet does: sort, filter and search
// marks, and check boxes that show all three states with the faces of the
// host's check-box preset (which the header's painted box takes).
const char* const kHostSheet = R"(
QLabel[SortButtonIcon="normal"] { image: url(":/image/spinbox/up_disable.png"); }
QLabel[SortButtonIcon="positive"] { image: url(":/image/spinbox/up_normal.png"); }
QLabel[SortButtonIcon="inverted"] { image: url(":/image/spinbox/down_normal.png"); }
QToolButton[FilterBtn="selectAll"], QToolButton[FilterBtn="hoverOrFiltering"], QToolButton[FilterBtn="selectPartly"] {
    border: none; background: transparent; image: url(":/image/widgets/arrowdown_normal@2x.png");
}
QToolButton[FilterBtn="selectAll"]:hover, QToolButton[FilterBtn="hoverOrFiltering"] {
    image: url(":/image/widgets/arrowdown_hover@2x.png");
}
QToolButton[SearchBtn="selectAll"], QToolButton[SearchBtn="hoverOrFiltering"], QToolButton[SearchBtn="selectPartly"] {
    border: none; background: transparent; color: rgba(255, 255, 255, 0.7); font-size: 15px;
}
QToolButton[SearchBtn="selectAll"]:hover, QToolButton[SearchBtn="hoverOrFiltering"] { color: #ffffff; }
QCheckBox::indicator, QTableView::indicator { width: 16px; height: 16px; }
QCheckBox::indicator:unchecked, QTableView::indicator:unchecked {
    border-image: url(":/image/checkbox/Light/Checkbox_notselected_normal.png");
}
QCheckBox::indicator:unchecked:hover { border-image: url(":/image/checkbox/Light/Checkbox_notselected_hover.png"); }
QCheckBox::indicator:checked, QTableView::indicator:checked {
    border-image: url(":/image/checkbox/Light/Checkbox_selected_normal.png");
}
QCheckBox::indicator:checked:hover { border-image: url(":/image/checkbox/Light/Checkbox_selected_hover.png"); }
QCheckBox::indicator:indeterminate, QTableView::indicator:indeterminate {
    border-image: url(":/image/checkbox/Light/Checkbox_mix_normal.png");
}
QCheckBox::indicator:indeterminate:hover { border-image: url(":/image/checkbox/Light/Checkbox_mix_hover.png"); }
)";

// The select-all box follows the rows: all, none or some of them checked.
void showSelection(FreezeTableView* table, QStandardItemModel* model)
{
    int checked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->item(r, 1) && model->item(r, 1)->checkState() == Qt::Checked)
            ++checked;
    }
    // Zero is tested first, so a model without rows gives unchecked although 0 also equals its row
    // count. The header item is looked up by column, and when column 1 has none, value() returns
    // null and nothing is set.
    const Qt::CheckState state = checked == 0 ? Qt::Unchecked
                                 : checked == model->rowCount() ? Qt::Checked
                                                                : Qt::PartiallyChecked;
    // The frame keeps the boxes of its three tables in step.
    if (Tessera::HeaderItem* item = table->headerItemMap(0).value(1))
        item->setChecked(state);
}

// The host's mark on the search buttons (a real host uses an image).
void markSearchButtons(FreezeTableView* table)
{
    // The search goes through all levels below the table, so buttons nested in its header are
    // found as well. It has to run after initHeaderView(). Buttons are told apart by whether the
    // property exists, not by its value.
    const auto buttons = table->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->property("SearchBtn").isValid())
            button->setText(QStringLiteral("\u2315"));
    }
}

QWidget* createTablesPage()
{
    auto* page = new QWidget;
    // Set on the page, so the rules reach both tables and the widgets in their headers.
    page->setStyleSheet(QString::fromUtf8(kHostSheet));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);

    auto* bar = new QHBoxLayout;
    bar->addWidget(Gallery::wrappedNote(QStringLiteral("FreezeTableView: columns 0-2 stay at the left and the last "
                                                       "two at the right while the middle scrolls; rows run, "
                                                       "succeed or fail")),
                   1);
    auto* pages = new QComboBox(page);
    pages->addItems({QStringLiteral("Page 1"), QStringLiteral("Page 2")});
    bar->addWidget(pages, 0, Qt::AlignTop);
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
    markSearchButtons(table);
    // Wider than the page, so the middle scrolls under the frozen parts. The
    // header keeps 24 px free at the left of the first column, so column 0
    // is wider than its numbers need.
    table->setStretchLastSection(false);
    // The widths add up to 1026 px: 286 for the three columns frozen at the left, 220 for the two
    // at the right and 520 for the middle.
    const int widths[] = {76, 40, 170, 150, 120, 120, 130, 110, 110};
    for (int c = 0; c < kColumns.size(); ++c)
        table->setColFixWidth(c, widths[c]);
    for (int r = 0; r < kRowsPerPage; ++r)
        table->setRowHeight(r, 30);
    // The left call names the last frozen column and the right call the first one: 9 - 2 = 7, so
    // columns 7 and 8 stay at the right.
    table->setLeftFreezeCol(2);
    table->setRightFreezeCol(kColumns.size() - 2);
    layout->addWidget(table, 3);
    showSelection(table, model);

    auto* driver = new ProgressDriver(table, page);
    driver->restart(1);
    // QOverload picks the int version of the signal, which has a QString overload in Qt 5. The
    // combo box counts from 0 and the pages from 1, hence index + 1 below.
    QObject::connect(pages, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                     [model, table, driver](int index) {
                         fillPage(model, index + 1);
                         // The refill replaced all rows, so the new ones need their height again.
                         for (int r = 0; r < kRowsPerPage; ++r)
                             table->setRowHeight(r, 30);
                         driver->restart(index + 1);
                         showSelection(table, model);
                     });
    // The select-all box checks every row; a row's box updates the select-all box.
    QObject::connect(table, &FreezeTableView::signal_headCheckBoxClicked, page, [model, table](bool on) {
        // Without the blocker each changed row would emit itemChanged, and showSelection() would
        // pull the header box to partially checked halfway through the loop. It also holds back
        // the model's dataChanged, which is why update() is called after the loop.
        const QSignalBlocker blocker(model);
        for (int r = 0; r < model->rowCount(); ++r)
            model->item(r, 1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        table->update();
    });
    QObject::connect(model, &QStandardItemModel::itemChanged, page, [model, table](QStandardItem* item) {
        if (item->column() == 1)
            showSelection(table, model);
    });
    QObject::connect(table, &FreezeTableView::signal_sort, page, [model, table](int col, EnumSortType type) {
        // Keeps one sorted column at a time by setting the others back to normal. Going back to
        // normal does not restore the earlier row order: the model stays as last sorted.
        for (int c = 0; c < model->columnCount(); ++c) {
            if (c != col)
                table->setColumSortType(c, SortType_Normal);
        }
        if (type != SortType_Normal)
            model->sort(col, type == SortType_Positive ? Qt::AscendingOrder : Qt::DescendingOrder);
    });

    // The header's own painted tri-state check box, over a plain table.
    layout->addWidget(Gallery::wrappedNote(QStringLiteral("CheckBoxHeaderView over a plain table: the check box "
                                                          "painted in column 0, here partially checked")));
    auto* plainModel = new QStandardItemModel(3, 4, page);
    plainModel->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Value"),
                                           QStringLiteral("Unit")});
    const QStringList rows[] = {{QString(), QStringLiteral("Brightness"), QStringLiteral("80"), QStringLiteral("%")},
                                {QString(), QStringLiteral("Colour temperature"), QStringLiteral("6500"),
                                 QStringLiteral("K")},
                                {QString(), QStringLiteral("Gamma"), QStringLiteral("2.2"), QString()}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            plainModel->setItem(r, c, new QStandardItem(rows[r][c]));
    }
    auto* plain = new QTableView(page);
    auto* header = new CheckBoxHeaderView(0, QSize(16, 16), Qt::Horizontal, plain);
    // The header has to be in place before the column widths are set, because a QTableView keeps
    // its widths in the header and a new header starts without them.
    plain->setHorizontalHeader(header);
    plain->setModel(plainModel);
    plain->verticalHeader()->hide();
    plain->setColumnWidth(0, 64);
    plain->setColumnWidth(1, 200);
    plain->setColumnWidth(2, 120);
    header->setStretchLastSection(true);
    header->setCheckState(Qt::PartiallyChecked);
    // Room for the header, three rows and 4 px more, so a header of 24 px and rows of 30 px give
    // 24 + 90 + 4 = 118. The 3 has to follow the row count. The vertical header still supplies the
    // row height although it is hidden.
    plain->setFixedHeight(header->sizeHint().height() + 3 * plain->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(plain);
    return page;
}

} // namespace

GALLERY_PAGE(410, QStringLiteral("tables"), QStringLiteral("Tables"), createTablesPage, {});
