/*
 * Drives a PageSelector through its child widgets and checks three things against each other: the
 * buttons its bar shows, the page that is checked and the page numbers sent by signal_pageChanged.
 * The helpers find buttons through dynamic properties or the button group, and run() turns a short
 * script into clicks and jumps, so the tables can state a page count, a script and the expected
 * bar as plain text. The later tests change the page count or delete the selector from inside a
 * slot of that signal. Each test builds its own selector, so no state passes between them.
 */
#include "support/testmain.h"

#include <tessera/widgets/pageselector.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <limits>

using Tessera::PageSelector;

namespace {

// Relies on findChild returning the first QButtonGroup below the selector; the other helpers take
// it as the group that holds the bar's buttons.
QButtonGroup* group(PageSelector& selector)
{
    return selector.findChild<QButtonGroup*>();
}

// An unset dynamic property reads as an invalid QVariant, whose toBool() is false, so unmarked
// buttons are passed over. The result is null when nothing matches, and callers use it directly,
// so the property name must be one the bar sets.
QPushButton* barButton(PageSelector& selector, const char* property)
{
    const auto buttons = selector.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->property(property).toBool())
            return button;
    }
    return nullptr;
}

// The buttons shown in the bar, in order: page numbers, "<" and ">" for the
// ellipses.
QString shown(PageSelector& selector)
{
    QStringList parts;
    QButtonGroup* buttons = group(selector);
    // Ids have to run from 0 without gaps, because the walk ends at the first id that has no
    // button. An empty group therefore gives an empty string, which is what the rows without pages
    // expect.
    for (int id = 0; buttons->button(id); ++id) {
        QAbstractButton* button = buttons->button(id);
        // isVisibleTo() tells whether the button would show if the selector did, so the text is
        // also right for a selector that was never shown.
        if (!button->isVisibleTo(&selector))
            continue;
        if (button->property("LeftPageShrinkage").toBool())
            parts << QStringLiteral("<");
        else if (button->property("RightPageShrinkage").toBool())
            parts << QStringLiteral(">");
        else
            parts << button->text();
    }
    return parts.join(QLatin1Char(' '));
}

// Returns 0 when no button is checked, which cannot be mistaken for a page because page numbers
// start at 1.
int current(PageSelector& selector)
{
    QAbstractButton* checked = group(selector)->checkedButton();
    return checked ? checked->text().toInt() : 0;
}

// Considers visible page buttons only, so a script can click just what the bar offers. With "1 < 5
// 6 7 8 > 20" on show, asking for page 12 gives null.
QAbstractButton* pageButton(PageSelector& selector, int page)
{
    const auto buttons = group(selector)->buttons();
    for (QAbstractButton* button : buttons) {
        if (button->isVisibleTo(&selector) && button->property("PageBtn").toBool() && button->text().toInt() == page)
            return button;
    }
    return nullptr;
}

// Emitting returnPressed() directly bypasses the key event and the validator check QLineEdit makes
// before it, so text such as "abc" reaches the selector's handler as well.
void jump(PageSelector& selector, const QString& text)
{
    QLineEdit* edit = selector.findChild<QLineEdit*>();
    edit->setText(text);
    emit edit->returnPressed();
}

// Runs a space-separated list of actions: "c6" clicks page 6, "<" and ">"
// the ellipses, "n" and "p" next and previous, "j10" enters 10 in the jump edit.
void run(PageSelector& selector, const QString& actions)
{
    // Skipping empty parts makes an empty script a no-op, which the rows with an empty "before"
    // column depend on.
    const QStringList steps = actions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('c'))) {
            QAbstractButton* button = pageButton(selector, step.mid(1).toInt());
            // Names the failing step and leaves run() before a null button is clicked. It does not
            // leave the calling test, whose later comparisons still execute.
            QVERIFY2(button, qPrintable(step));
            button->click();
        } else if (step == QLatin1String("<")) {
            barButton(selector, "LeftPageShrinkage")->click();
        } else if (step == QLatin1String(">")) {
            barButton(selector, "RightPageShrinkage")->click();
        } else if (step == QLatin1String("n")) {
            barButton(selector, "NextPageBtn")->click();
        } else if (step == QLatin1String("p")) {
            barButton(selector, "PrevioustPageBtn")->click();
        } else if (step.startsWith(QLatin1Char('j'))) {
            // Everything after the "j" is entered as it stands, so "j-2" enters "-2" and "jabc"
            // enters "abc".
            jump(selector, step.mid(1));
        }
    }
}

// Each recorded emission is a list of arguments, and the page is the first of them. The order of
// emission is kept, so a test can compare the whole sequence.
QList<int> pages(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& call : spy)
        result << call.at(0).toInt();
    return result;
}

} // namespace

// Qt Test calls the slot with the _data suffix first and then runs its partner once for each row.
class TestPageButtonWindow : public QObject
{
    Q_OBJECT
private slots:
    void buildsButtons_data();
    void buildsButtons();
    void actions_data();
    void actions();
    void sameWindowWhileHidden();
    void rebuild();
    void hugePageCount();
    void rebuildFromPageSlot();
    void deleteFromPageSlot();
    void deleteFromPageSlotOnEveryPath_data();
    void deleteFromPageSlotOnEveryPath();
};

// Seven pages is the largest count shown in full. At eight, the right ellipsis takes the place of
// page 7. "one" expects a disabled next button because the first page is also the last.
void TestPageButtonWindow::buildsButtons_data()
{
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("none") << 0 << QString() << false;
    QTest::newRow("negative") << -3 << QString() << false;
    QTest::newRow("one") << 1 << QStringLiteral("1") << false;
    QTest::newRow("five") << 5 << QStringLiteral("1 2 3 4 5") << true;
    QTest::newRow("seven") << 7 << QStringLiteral("1 2 3 4 5 6 7") << true;
    QTest::newRow("eight") << 8 << QStringLiteral("1 2 3 4 5 6 > 8") << true;
    QTest::newRow("twenty") << 20 << QStringLiteral("1 2 3 4 5 6 > 20") << true;
}

void TestPageButtonWindow::buildsButtons()
{
    QFETCH(int, maxPage);
    QFETCH(QString, expected);
    QFETCH(bool, nextEnabled);

    PageSelector selector(maxPage, nullptr, 25);
    QCOMPARE(shown(selector), expected);
    QCOMPARE(barButton(selector, "NextPageBtn")->isEnabled(), nextEnabled);
    QVERIFY(!barButton(selector, "PrevioustPageBtn")->isEnabled());
    if (maxPage >= 1) {
        // A new selector starts on page 1, whose button has id 0.
        QCOMPARE(current(selector), 1);
        QAbstractButton* first = group(selector)->button(0);
        QVERIFY(first->isCheckable());
        QVERIFY(first->property("PageBtn").toBool());
        QCOMPARE(first->size(), QSize(30, 30));
    } else {
        // Without pages even the ellipses are out of the group, yet the lookups below still find
        // them as children of the selector.
        QVERIFY(group(selector)->buttons().isEmpty());
    }
    QPushButton* left = barButton(selector, "LeftPageShrinkage");
    QVERIFY(!left->isCheckable());
    QCOMPARE(left->toolTip(), QStringLiteral("5 Pages Forward"));
    QCOMPARE(barButton(selector, "RightPageShrinkage")->toolTip(), QStringLiteral("5 Pages Back"));
}

void TestPageButtonWindow::actions_data()
{
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<int>>("signalled");

    using L = QList<int>;
    // Away from both ends, the bar shows one page before the current one and two after it, so page
    // 6 gives 5 6 7 8 between the ellipses.
    QTest::newRow("click 6") << 20 << "c6" << "1 < 5 6 7 8 > 20" << L{6};
    // An ellipsis moves the current page by five and signals the page it lands on: 6 + 5 = 11,
    // shown as 10 to 13.
    QTest::newRow("click 6, right ellipsis") << 20 << "c6 >" << "1 < 10 11 12 13 > 20" << L{6, 11};
    // Close to the end the bar shows the last six pages without a right ellipsis, here 20 - 5 = 15
    // up to 20.
    QTest::newRow("click last") << 20 << "c20" << "1 < 15 16 17 18 19 20" << L{20};
    QTest::newRow("window 14..18, click 18") << 20 << "j16 c18" << "1 < 15 16 17 18 19 20" << L{16, 18};
    // Clicking the page that is already current still signals it.
    QTest::newRow("click current page") << 20 << "c1" << "1 2 3 4 5 6 > 20" << L{1};
    QTest::newRow("click first") << 20 << "j10 c1" << "1 2 3 4 5 6 > 20" << L{10, 1};
    QTest::newRow("jump 10") << 20 << "j10" << "1 < 9 10 11 12 > 20" << L{10};
    // Jumps are clamped to 1 and the last page: 0 becomes 1 and 25 becomes 20. Text that is not a
    // number also leads to page 1.
    QTest::newRow("jump 0") << 20 << "j0" << "1 2 3 4 5 6 > 20" << L{1};
    QTest::newRow("jump 1") << 20 << "j1" << "1 2 3 4 5 6 > 20" << L{1};
    QTest::newRow("jump text") << 20 << "jabc" << "1 2 3 4 5 6 > 20" << L{1};
    QTest::newRow("jump 25") << 20 << "j25" << "1 < 15 16 17 18 19 20" << L{20};
    QTest::newRow("jump 2") << 20 << "j2" << "1 2 3 4 5 6 > 20" << L{2};
    QTest::newRow("jump 18") << 20 << "j18" << "1 < 15 16 17 18 19 20" << L{18};
    // 5 - 5 = 0 is clamped to page 1, and the signal carries the clamped page.
    QTest::newRow("jump 5, left ellipsis") << 20 << "j5 <" << "1 2 3 4 5 6 > 20" << L{5, 1};
    QTest::newRow("jump 12, left ellipsis") << 20 << "j12 <" << "1 < 6 7 8 9 > 20" << L{12, 7};
    // 8 - 5 = 3 is close enough to the start for the first six pages to be shown, with no left
    // ellipsis.
    QTest::newRow("jump 8, left ellipsis") << 20 << "j8 <" << "1 2 3 4 5 6 > 20" << L{8, 3};
    QTest::newRow("jump 14, right ellipsis") << 20 << "j14 >" << "1 < 15 16 17 18 19 20" << L{14, 19};
    // 16 + 5 = 21 is past the end, so the last page, 20, is signalled.
    QTest::newRow("jump 16, right ellipsis") << 20 << "j16 >" << "1 < 15 16 17 18 19 20" << L{16, 20};
    QTest::newRow("next four times") << 20 << "n n n n" << "1 < 4 5 6 7 > 20" << L{2, 3, 4, 5};
    QTest::newRow("previous from last") << 20 << "c20 p" << "1 < 15 16 17 18 19 20" << L{20, 19};
    QTest::newRow("previous from 10") << 20 << "j10 p" << "1 < 8 9 10 11 > 20" << L{10, 9};
    QTest::newRow("previous onto first") << 20 << "j2 p" << "1 2 3 4 5 6 > 20" << L{2, 1};
    QTest::newRow("eight pages, last") << 8 << "c8" << "1 < 3 4 5 6 7 8" << L{8};
    QTest::newRow("eight pages, right ellipsis") << 8 << ">" << "1 < 3 4 5 6 7 8" << L{6};
    // Five pages fit in the bar, so a jump only clamps the page and the row of buttons stays the
    // same.
    QTest::newRow("five pages, jump 9") << 5 << "j9" << "1 2 3 4 5" << L{5};
    QTest::newRow("five pages, jump -2") << 5 << "j-2" << "1 2 3 4 5" << L{1};
    QTest::newRow("five pages, next") << 5 << "n n" << "1 2 3 4 5" << L{2, 3};
    QTest::newRow("five pages, click 4") << 5 << "c4" << "1 2 3 4 5" << L{4};
}

void TestPageButtonWindow::actions()
{
    QFETCH(int, maxPage);
    QFETCH(QString, actions);
    QFETCH(QString, expected);
    QFETCH(QList<int>, signalled);

    PageSelector selector(maxPage, nullptr, 25);
    // The count has to be set before the update: a selector without records stays hidden, and the
    // wait for exposure below would then fail.
    selector.setCount(100000);
    selector.updataFilesGeneralInfo();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    QSignalSpy spy(&selector, &PageSelector::signal_pageChanged);
    run(selector, actions);
    QCOMPARE(shown(selector), expected);
    QCOMPARE(pages(spy), signalled);
    // Every row must signal at least one page, because last() needs a list that is not empty.
    QCOMPARE(current(selector), signalled.last());
    QCOMPARE(barButton(selector, "NextPageBtn")->isEnabled(), signalled.last() != maxPage);
    QCOMPARE(barButton(selector, "PrevioustPageBtn")->isEnabled(), signalled.last() != 1);
    QVERIFY(selector.findChild<QLineEdit*>()->text().isEmpty());
}

// The window follows the same rules while the selector is hidden (no records
// yet), so it is right once the selector shows.
void TestPageButtonWindow::sameWindowWhileHidden()
{
    PageSelector selector(20, nullptr, 25);
    // Moving to 10 and back to 1 checks that a hidden selector also restores the first window, not
    // just that it starts with it.
    selector.setCurrentPage(10);
    selector.setCurrentPage(1);
    QVERIFY(!selector.isVisible());
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5 6 > 20"));
    selector.setCurrentPage(10);
    QCOMPARE(shown(selector), QStringLiteral("1 < 9 10 11 12 > 20"));

    selector.setCount(500);
    selector.updataFilesGeneralInfo();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy spy(&selector, &PageSelector::signal_pageChanged);
    run(selector, QStringLiteral("p p"));
    QCOMPARE(pages(spy), (QList<int>{9, 8}));
    QCOMPARE(shown(selector), QStringLiteral("1 < 7 8 9 10 > 20"));
}

// Giving the same page count again keeps the current page. Changing the count, as from 20 to 5,
// returns to page 1. Neither sends signal_pageChanged, which the spy confirms at the end.
void TestPageButtonWindow::rebuild()
{
    PageSelector selector(20, nullptr, 25);
    selector.setCurrentPage(10);
    QSignalSpy spy(&selector, &PageSelector::signal_pageChanged);

    selector.updateMaxPageNum(20);
    QCOMPARE(current(selector), 10);

    selector.updateMaxPageNum(5);
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5"));
    QCOMPARE(current(selector), 1);
    QVERIFY(!barButton(selector, "PrevioustPageBtn")->isEnabled());

    selector.updateMaxPageNum(0);
    QCOMPARE(shown(selector), QString());
    QVERIFY(!barButton(selector, "NextPageBtn")->isEnabled());
    // With no pages a jump still empties the edit but signals nothing, and click() on the disabled
    // next button has no effect.
    jump(selector, QStringLiteral("3"));
    QVERIFY(selector.findChild<QLineEdit*>()->text().isEmpty());
    barButton(selector, "NextPageBtn")->click();

    selector.updateMaxPageNum(30);
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5 6 > 30"));
    QCOMPARE(current(selector), 1);
    QCOMPARE(spy.count(), 0);

    // The ellipses survive the rebuilds and work again.
    barButton(selector, "RightPageShrinkage")->click();
    QCOMPARE(pages(spy), QList<int>{6});
}

void TestPageButtonWindow::hugePageCount()
{
    const int max = std::numeric_limits<int>::max();
    PageSelector selector(max, nullptr, 25);
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5 6 > %1").arg(max));

    QSignalSpy spy(&selector, &PageSelector::signal_pageChanged);
    // This number does not fit in an int, yet it has to land on the last page and not on page 1 as
    // unreadable text does.
    run(selector, QStringLiteral("j99999999999"));
    QCOMPARE(current(selector), max);
    run(selector, QStringLiteral("<"));
    QCOMPARE(current(selector), max - 5);
    run(selector, QStringLiteral(">"));
    QCOMPARE(current(selector), max);
    run(selector, QStringLiteral("p"));
    QCOMPARE(current(selector), max - 1);
    QCOMPARE(pages(spy), (QList<int>{max, max - 5, max, max - 1}));
}

// The slot changes the page count while the click that raised the signal is still being handled.
// Clicking 4 leaves 4 + 10 = 14 pages with page 1 current, so next signals 2 and leaves 12.
void TestPageButtonWindow::rebuildFromPageSlot()
{
    PageSelector selector(20, nullptr, 25);
    int rebuilds = 0;
    connect(&selector, &PageSelector::signal_pageChanged, &selector, [&](int page) {
        ++rebuilds;
        selector.updateMaxPageNum(page + 10);
    });
    pageButton(selector, 4)->click();
    // No event loop runs here to carry out deleteLater() calls, so pending ones are flushed by
    // hand before the bar is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one call shows that updateMaxPageNum() does not signal a page itself, which would
    // have entered the slot again.
    QCOMPARE(rebuilds, 1);
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5 6 > 14"));
    barButton(selector, "NextPageBtn")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shown(selector), QStringLiteral("1 2 3 4 5 6 > 12"));
}

// The selector is destroyed inside its own signal, so code following the emission must not touch
// its members. QPointer turns null by itself when the object dies.
void TestPageButtonWindow::deleteFromPageSlot()
{
    QPointer<PageSelector> selector = new PageSelector(20, nullptr, 25);
    selector->setCount(100);
    connect(selector.data(), &PageSelector::signal_pageChanged, selector.data(), [&] { delete selector.data(); });
    barButton(*selector, "NextPageBtn")->click();
    QVERIFY(selector.isNull());
}

// The rows reach the signal through different controls. Those with five pages do so in a bar
// without ellipses, and "before" moves to a page from which the action has somewhere to go.
void TestPageButtonWindow::deleteFromPageSlotOnEveryPath_data()
{
    QTest::addColumn<int>("maxPage");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::newRow("a page button") << 20 << "" << "c6";
    QTest::newRow("a page button, few pages") << 5 << "" << "c3";
    QTest::newRow("the right ellipsis") << 20 << "" << ">";
    QTest::newRow("the left ellipsis") << 20 << "j12" << "<";
    QTest::newRow("the last page") << 20 << "" << "c20";
    QTest::newRow("previous") << 20 << "j9" << "p";
    QTest::newRow("next, few pages") << 5 << "" << "n";
    QTest::newRow("a jump") << 20 << "" << "j10";
    QTest::newRow("a jump to the end") << 20 << "" << "j99";
    QTest::newRow("a jump, few pages") << 5 << "" << "j4";
}

void TestPageButtonWindow::deleteFromPageSlotOnEveryPath()
{
    QFETCH(int, maxPage);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QPointer<PageSelector> selector = new PageSelector(maxPage, nullptr, 25);
    selector->setCount(maxPage * 25);
    selector->show();
    // Runs before the slot is connected, so the pages signalled by the preparation do not delete
    // the selector.
    run(*selector, before);
    int calls = 0;
    connect(selector.data(), &PageSelector::signal_pageChanged, selector.data(), [&] {
        ++calls;
        delete selector.data();
    });
    // The action has to be a single step, since a second one would use the selector after the
    // first had deleted it.
    run(*selector, action);
    QCOMPARE(calls, 1);
    QVERIFY(selector.isNull());
}

TESSERA_TEST_MAIN(TestPageButtonWindow)
#include "tst_pagebuttonwindow.moc"
