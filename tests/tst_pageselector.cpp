/*
 * Checks the parts of PageSelector around the page buttons: the record range text, the page size
 * chooser, silent page changes, enabling, translation and extreme numbers. The tests act as the
 * host: they set the record count, the current page or the page count, then call
 * updataFilesGeneralInfo() where the range text and visibility have to catch up. Labels are found
 * by their position among child widgets, so the lookups depend on the order in which the selector
 * creates them.
 */
#include "support/maptranslator.h"
#include "support/testmain.h"

#include <tessera/brindleunits/vcombobox.h>
#include <tessera/widgets/pageselector.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <limits>

using Tessera::PageSelector;

namespace {

// Direct child labels in creation order: the record range, the jump label,
// the page label.
QLabel* infoLabel(PageSelector& selector)
{
    // value(0) gives null for an empty list where at(0) would assert. The search is limited to
    // direct children to keep the chooser's labels out of the numbering.
    return selector.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(0);
}

VComboBox* combo(PageSelector& selector)
{
    return selector.findChild<VComboBox*>();
}

// The chooser's labels: "每页显示" and "条记录".
QList<QLabel*> chooserLabels(PageSelector& selector)
{
    // The two labels are siblings of the combo box, so the search starts from its parent and not
    // from the selector.
    return combo(selector)->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives 0 if no page button is checked, a value no real page has.
int current(PageSelector& selector)
{
    QAbstractButton* checked = selector.findChild<QButtonGroup*>()->checkedButton();
    return checked ? checked->text().toInt() : 0;
}

QPushButton* barButton(PageSelector& selector, const char* property)
{
    const auto buttons = selector.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->property(property).toBool())
            return button;
    }
    return nullptr;
}

// Takes 64-bit numbers because the first record of a very high page can be beyond the int range
// even though the page and the count are not.
QString range(qint64 first, qint64 last, qint64 count)
{
    return QStringLiteral("第 %1-%2 条/共 %3 条").arg(first).arg(last).arg(count);
}

} // namespace

class TestPageSelector : public QObject
{
    Q_OBJECT
private slots:
    void recordRange_data();
    void recordRange();
    void hidesWithoutRecords();
    void pageSizeChooser_data();
    void pageSizeChooser();
    void choosingPageSize();
    void setCurrentPageIsSilent();
    void updateMaxPageNum();
    void enableChooser();
    void languageChange();
    void extremeCounts_data();
    void extremeCounts();
};

void TestPageSelector::recordRange_data()
{
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");

    const int max = std::numeric_limits<int>::max();
    // Page 3 starts at 2 * 25 + 1 = 51 and would end at 75, but is cut to the 53 records there
    // are.
    QTest::newRow("53 records, page 3") << 3 << 25 << 53 << 3 << range(51, 53, 53);
    QTest::newRow("53 records, page 1") << 3 << 25 << 53 << 1 << range(1, 25, 53);
    QTest::newRow("50 records, last page full") << 2 << 25 << 50 << 2 << range(26, 50, 50);
    // A page size below 1 counts as 1, so page 2 holds just record 2.
    QTest::newRow("page size 0 taken as 1") << 3 << 0 << 3 << 2 << range(2, 2, 3);
    // Without pages the range is worked out as for page 1, from 1 to the smaller of 25 and 7.
    QTest::newRow("no pages") << 0 << 25 << 7 << 1 << range(1, 7, 7);
    // The largest int is 2147483647, so 10737418 full pages of 200 end at record 2147483600 and
    // the last page runs from 2147483601 to the count.
    QTest::newRow("huge, last page") << max / 200 + 1 << 200 << max << max / 200 + 1
                                     << range(qint64(max / 200) * 200 + 1, max, max);
    // The page lies far beyond the records. Its first record is 429496729201, and the last is held
    // at one less, which gives an empty range and not one that ends at the count.
    QTest::newRow("huge page number") << max << 200 << max << max
                                      << range(qint64(max - 1) * 200 + 1, qint64(max - 1) * 200, max);
}

void TestPageSelector::recordRange()
{
    QFETCH(int, maxPage);
    QFETCH(int, perPage);
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(QString, expected);

    PageSelector selector(maxPage, nullptr, perPage);
    QCOMPARE(selector.itemCountInEachPage(), qMax(1, perPage));
    selector.setCount(count);
    QVERIFY(infoLabel(selector)->text().isEmpty()); // nothing redrawn yet
    selector.setCurrentPage(page);
    selector.updataFilesGeneralInfo();
    QCOMPARE(infoLabel(selector)->text(), expected);
}

void TestPageSelector::hidesWithoutRecords()
{
    PageSelector selector(4, nullptr, 25);
    selector.setCount(80);
    selector.updataFilesGeneralInfo();
    QVERIFY(selector.isVisible());

    // Setting the count alone changes nothing on screen; the selector hides at the update that
    // follows.
    selector.setCount(0);
    QVERIFY(selector.isVisible());
    selector.updataFilesGeneralInfo();
    QVERIFY(!selector.isVisible());
    // An empty range reads 1-0: the first record of page 1, and a last record one below it.
    QCOMPARE(infoLabel(selector)->text(), range(1, 0, 0));

    selector.setCount(-5); // taken as no records
    selector.updataFilesGeneralInfo();
    QVERIFY(!selector.isVisible());
}

// 30 is not among the chooser's sizes, so the chooser falls back to showing 25.
void TestPageSelector::pageSizeChooser_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("shown");
    QTest::newRow("offered") << 50 << QStringLiteral("50");
    QTest::newRow("not offered") << 30 << QStringLiteral("25");
}

void TestPageSelector::pageSizeChooser()
{
    QFETCH(int, perPage);
    QFETCH(QString, shown);

    PageSelector selector(3, nullptr, perPage);
    VComboBox* chooser = combo(selector);
    QCOMPARE(chooser->count(), 4);
    QCOMPARE(chooser->itemText(3), QStringLiteral("200"));
    QCOMPARE(chooser->currentText(), shown);
    QVERIFY(!chooser->isShowCustomText());
    QCOMPARE(chooser->width(), 54);
    QCOMPARE(chooser->parentWidget()->maximumWidth(), 160);
    // The size passed in stays in force even when the chooser shows another one, as with 30
    // against 25.
    QCOMPARE(selector.itemCountInEachPage(), perPage);
    const QList<QLabel*> labels = chooserLabels(selector);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("每页显示"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("条记录"));
}

// Choosing a size reports the new size once and leaves the current page alone. The host has to
// work out the new page count and pass it on.
void TestPageSelector::choosingPageSize()
{
    PageSelector selector(3, nullptr, 25);
    selector.setCurrentPage(2);
    QSignalSpy sizes(&selector, &PageSelector::signal_numEachPageValueChanged);
    QSignalSpy pages(&selector, &PageSelector::signal_pageChanged);

    combo(selector)->setCurrentText(QStringLiteral("100"));
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).at(0).toInt(), 100);
    QCOMPARE(selector.itemCountInEachPage(), 100);
    QCOMPARE(pages.count(), 0);
    QCOMPARE(current(selector), 2);

    // An emptied chooser keeps the last size.
    combo(selector)->clear();
    // clear() changes the combo box's text to an empty one, which must be neither reported nor
    // taken as a size.
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(selector.itemCountInEachPage(), 100);
}

void TestPageSelector::setCurrentPageIsSilent()
{
    PageSelector selector(10, nullptr, 25);
    selector.setCount(240);
    QSignalSpy pages(&selector, &PageSelector::signal_pageChanged);
    selector.setCurrentPage(4);
    QCOMPARE(current(selector), 4);
    QCOMPARE(pages.count(), 0);
    // The range follows the page without a separate update here: page 4 covers 3 * 25 + 1 = 76 to
    // 100.
    QCOMPARE(infoLabel(selector)->text(), range(76, 100, 240));
    QVERIFY(!selector.signalsBlocked());

    // The selector's own blocking is left as the host set it.
    selector.blockSignals(true);
    // 99 is clamped to the last page, 10. Signals must still be blocked afterwards, so silence may
    // not be achieved by unblocking them unconditionally on the way out.
    selector.setCurrentPage(99);
    QVERIFY(selector.signalsBlocked());
    selector.blockSignals(false);
    QCOMPARE(current(selector), 10);
    QCOMPARE(pages.count(), 0);
}

void TestPageSelector::updateMaxPageNum()
{
    PageSelector selector(10, nullptr, 25);
    selector.setCount(240);
    selector.setCurrentPage(4);
    // Holds the range of page 4, 76-100, to show below that a rebuild leaves this text alone
    // although the current page goes back to 1.
    const QString before = infoLabel(selector)->text();
    QSignalSpy pages(&selector, &PageSelector::signal_pageChanged);

    // The count is unchanged, so the current page stays; only the change to 3 below resets it.
    selector.updateMaxPageNum(10);
    QCOMPARE(current(selector), 4);

    selector.updateMaxPageNum(3);
    QCOMPARE(current(selector), 1);
    QCOMPARE(pages.count(), 0);
    QCOMPARE(infoLabel(selector)->text(), before); // the range waits for the host
    QVERIFY(!barButton(selector, "PrevioustPageBtn")->isEnabled());
    QVERIFY(barButton(selector, "NextPageBtn")->isEnabled());
}

void TestPageSelector::enableChooser()
{
    PageSelector selector(3, nullptr, 25);
    selector.setEnableNumEachPage(false);
    QVERIFY(!combo(selector)->isEnabled());
    // Disabling has to reach the labels too, because their gray colour comes from the :disabled
    // rule of the style sheet.
    QVERIFY(!chooserLabels(selector).at(0)->isEnabled());
    QCOMPARE(chooserLabels(selector).at(0)->styleSheet(), QStringLiteral(":disabled{color:gray}"));
    selector.setEnableNumEachPage(true);
    QVERIFY(combo(selector)->isEnabled());
}

void TestPageSelector::languageChange()
{
    PageSelector selector(10, nullptr, 25);
    selector.setCount(53);
    selector.setCurrentPage(3);

    // tr() looks texts up under the qualified class name, so the context has to match it exactly.
    const QString context = QStringLiteral("Tessera::PageSelector");
    MapTranslator translator;
    translator.add(context, QStringLiteral("每页显示"), QStringLiteral("Show"));
    translator.add(context, QStringLiteral("条记录"), QStringLiteral("records"));
    translator.add(context, QStringLiteral("跳至第"), QStringLiteral("Go to"));
    translator.add(context, QStringLiteral("页"), QStringLiteral("page"));
    translator.add(context, QStringLiteral("5 Pages Forward"), QStringLiteral("Back 5"));
    translator.add(context, QStringLiteral("5 Pages Back"), QStringLiteral("On 5"));
    // The numbers are filled in after translation, so the translated pattern has to keep %1, %2
    // and %3.
    translator.add(context, QStringLiteral("第 %1-%2 条/共 %3 条"), QStringLiteral("%1-%2 of %3"));
    QCoreApplication::installTranslator(&translator);
    // The widgets get the language change through the event queue, so it has to be processed
    // before their texts are read.
    QCoreApplication::processEvents();

    const auto labels = selector.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("51-53 of 53"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Go to"));
    QCOMPARE(labels.at(2)->text(), QStringLiteral("page"));
    QCOMPARE(chooserLabels(selector).at(0)->text(), QStringLiteral("Show"));
    QCOMPARE(chooserLabels(selector).at(1)->text(), QStringLiteral("records"));
    QCOMPARE(barButton(selector, "LeftPageShrinkage")->toolTip(), QStringLiteral("Back 5"));
    QCOMPARE(barButton(selector, "RightPageShrinkage")->toolTip(), QStringLiteral("On 5"));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    // The label pointers fetched earlier are used again, so a language change has to set new texts
    // on the same labels and not create new ones.
    QCOMPARE(labels.at(0)->text(), range(51, 53, 53));
    QCOMPARE(chooserLabels(selector).at(0)->text(), QStringLiteral("每页显示"));
}

// Combines the limits of int for page count, page size and record count, where products and sums
// of them would overflow in int arithmetic.
void TestPageSelector::extremeCounts_data()
{
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<int>("itemsPerPage");
    QTest::addColumn<int>("count");
    QTest::newRow("no pages at all") << small << small << small;
    QTest::newRow("the most pages, the largest size") << big << big << big;
    QTest::newRow("the most pages, no records") << big << 25 << 0;
    QTest::newRow("one page, the largest count") << 1 << 1 << big;
    QTest::newRow("few pages, a negative size") << 5 << -7 << big;
}

void TestPageSelector::extremeCounts()
{
    QFETCH(int, maxPage);
    QFETCH(int, itemsPerPage);
    QFETCH(int, count);
    PageSelector selector(maxPage, nullptr, itemsPerPage);
    QVERIFY(selector.itemCountInEachPage() >= 1);
    selector.setCount(count);
    // Covers pages below the range, inside it and above it. With a single page, 3 is above it as
    // well.
    for (int page : {std::numeric_limits<int>::min(), -1, 0, 3, std::numeric_limits<int>::max()}) {
        selector.setCurrentPage(page);
        selector.updataFilesGeneralInfo();
        // Without pages no button is checked and current() gives 0, so the bounds are tested only
        // when there is a page.
        if (maxPage >= 1)
            QVERIFY(current(selector) >= 1 && current(selector) <= maxPage);
    }
    barButton(selector, "PrevioustPageBtn")->click();
    barButton(selector, "NextPageBtn")->click();
    // Going through a count without pages makes the next call a real change. In the rows that
    // already have the most pages, setting that count directly would keep the current page and not
    // return to 1.
    selector.updateMaxPageNum(std::numeric_limits<int>::min());
    selector.updateMaxPageNum(std::numeric_limits<int>::max());
    selector.updataFilesGeneralInfo();
    QCOMPARE(current(selector), 1);
    QVERIFY(!infoLabel(selector)->text().isEmpty());
}

TESSERA_TEST_MAIN(TestPageSelector)
#include "tst_pageselector.moc"
