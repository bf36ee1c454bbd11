/*
 * Drives HeaderItem in both of its forms: constructed with false it holds a name label with sort,
 * filter and search buttons, with true a check box and a format button. The helpers at the top
 * find the inner widgets by their dynamic properties, so the tests can click them and read their
 * state as a style sheet would see it. Signals are recorded with QSignalSpy and compared with the
 * state the item reports afterwards. Further tests cover calls meant for the other form, deletion
 * from within a signal, and layout under extreme margins and narrow widths.
 */
#include "support/testmain.h"

#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/labelex.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace {

QFrame* sortButton(Tessera::HeaderItem& item)
{
    // QLabel derives from QFrame, so the list holds labels too. A widget without the property
    // yields an invalid QVariant, which toBool() turns into false.
    for (QFrame* frame : item.findChildren<QFrame*>()) {
        if (frame->property("SortBtn").toBool())
            return frame;
    }
    return nullptr;
}

QLabel* sortIcon(Tessera::HeaderItem& item)
{
    for (QLabel* label : item.findChildren<QLabel*>()) {
        // isValid() asks whether the property exists at all, whatever its text is at the moment;
        // the value changes with each sort step.
        if (label->property("SortButtonIcon").isValid())
            return label;
    }
    return nullptr;
}

// `property` picks the button: "FilterBtn", "SearchBtn" or "FormatBtn". The result is null when
// the item has no such button, as in the form that lacks it.
QToolButton* buttonWith(Tessera::HeaderItem& item, const char* property)
{
    for (QToolButton* button : item.findChildren<QToolButton*>()) {
        if (button->property(property).isValid())
            return button;
    }
    return nullptr;
}

// Turns the recorded signals into plain numbers in order of emission, so a whole click sequence is
// compared at once and a failure prints readable values.
QList<int> sortArguments(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& arguments : spy)
        types << int(arguments.at(0).value<EnumSortType>());
    return types;
}

} // namespace

class TestHeaderItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layouts();
    void sortCycle();
    void sortTypeThenClick();
    void filterStatus_data();
    void filterStatus();
    void buttonsShownBySetters();
    void buttonSignals();
    void otherLayoutIgnored();
    void partialCheckClicked();
    void formatMode();
    void typesCrossQueuedConnections();
    void slotOfSortDeletesItem();
    void hugeLeftMargin();
    void nameElidedInNarrowItem_data();
    void nameElidedInNarrowItem();
};

// Qt Test calls this slot ahead of the other tests, so none of them can have registered the types
// as a side effect. A string-based queued connection looks its argument types up by these names
// and cannot deliver without them.
void TestHeaderItem::initTestCase()
{
    // Known by name before any widget of the family exists.
    QVERIFY(QMetaType::type("EnumSortType") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("FilterStatus") != QMetaType::UnknownType);
}

void TestHeaderItem::layouts()
{
    Tessera::HeaderItem name(false);
    auto* nameLayout = qobject_cast<QHBoxLayout*>(name.layout());
    // A failed QVERIFY returns from the test, so the null pointer is not used below.
    QVERIFY(nameLayout);
    QCOMPARE(nameLayout->alignment(), Qt::AlignHCenter);
    QCOMPARE(nameLayout->spacing(), 3);
    QCOMPARE(nameLayout->contentsMargins(), QMargins(2, 0, 0, 0));
    // The order in the layout is the order on screen: name, sort, filter, search.
    QCOMPARE(nameLayout->count(), 4);
    auto* label = qobject_cast<Tessera::LabelEx*>(nameLayout->itemAt(0)->widget());
    QVERIFY(label);
    QCOMPARE(nameLayout->itemAt(1)->widget(), sortButton(name));
    QCOMPARE(nameLayout->itemAt(2)->widget(), buttonWith(name, "FilterBtn"));
    QCOMPARE(nameLayout->itemAt(3)->widget(), buttonWith(name, "SearchBtn"));
    QCOMPARE(sortButton(name)->size(), QSize(12, 16));
    QCOMPARE(sortIcon(name)->size(), QSize(12, 16));
    QCOMPARE(buttonWith(name, "FilterBtn")->size(), QSize(20, 20));
    QCOMPARE(buttonWith(name, "FilterBtn")->property("FilterBtn").toString(), QStringLiteral("selectAll"));
    QCOMPARE(buttonWith(name, "SearchBtn")->property("SearchBtn").toString(), QStringLiteral("selectAll"));
    QCOMPARE(sortIcon(name)->property("SortButtonIcon").toString(), QStringLiteral("normal"));

    name.setName(QStringLiteral("Device"));
    QCOMPARE(label->text(), QStringLiteral("Device"));
    name.setHeaderLeftMargins(7);
    QCOMPARE(nameLayout->contentsMargins(), QMargins(7, 0, 0, 0));
    // A negative margin is raised to 0; it neither keeps the earlier 7 nor reaches the layout as
    // -4.
    name.setHeaderLeftMargins(-4);
    QCOMPARE(nameLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    name.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(nameLayout->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    name.setNameVisible(false);
    // The item is never shown, so isVisible() would be false for any child. isHidden() tells
    // whether the label itself was hidden.
    QVERIFY(label->isHidden());

    Tessera::HeaderItem check(true);
    auto* checkLayout = qobject_cast<QHBoxLayout*>(check.layout());
    QVERIFY(checkLayout);
    QCOMPARE(checkLayout->alignment(), Qt::AlignCenter);
    QCOMPARE(checkLayout->spacing(), 3);
    QCOMPARE(checkLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(checkLayout->count(), 2);
    QVERIFY(qobject_cast<QCheckBox*>(checkLayout->itemAt(0)->widget()));
    QToolButton* format = buttonWith(check, "FormatBtn");
    QCOMPARE(checkLayout->itemAt(1)->widget(), format);
    // Here the property holds a bool, while the filter and search buttons keep their status text
    // in theirs.
    QCOMPARE(format->property("FormatBtn"), QVariant(true));
    QCOMPARE(format->size(), QSize(20, 20));
    // The format button starts hidden; setFormatMode(true) is what brings it out.
    QVERIFY(format->isHidden());
}

void TestHeaderItem::sortCycle()
{
    Tessera::HeaderItem item(false);
    item.setSortable(true);
    QSignalSpy spy(&item, &Tessera::HeaderItem::signal_sort);
    QVERIFY(spy.isValid());
    QFrame* button = sortButton(item);
    QLabel* icon = sortIcon(item);

    QStringList icons;
    // Starts from 0, so three clicks walk the full cycle 1, 2, 0 and end where they began. The
    // icon is read after each click because it must change along with the signal.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
        icons << icon->property("SortButtonIcon").toString();
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(sortArguments(spy), (QList<int>{1, 2, 0}));
    QCOMPARE(icons, (QStringList{"positive", "inverted", "normal"}));

    // Another button neither emits nor advances the type, which is still 0 from the third click.
    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, QPoint(6, 8));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(item.sortType(), 0);

    // Does in code what a left click does: it steps from 0 to 1 and emits. setSortType() below
    // sets the type silently.
    item.setSortClicked();
    QCOMPARE(sortArguments(spy).last(), 1);
    QCOMPARE(item.sortType(), 1);
}

void TestHeaderItem::sortTypeThenClick()
{
    Tessera::HeaderItem item(false);
    QSignalSpy spy(&item, &Tessera::HeaderItem::signal_sort);
    item.setSortType(SortType_Inverted);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(item.sortType(), 2);
    QCOMPARE(sortIcon(item)->property("SortButtonIcon").toString(), QStringLiteral("inverted"));
    // A number outside the enum is refused, so type and icon stay at inverted.
    item.setSortType(EnumSortType(9));
    QCOMPARE(sortIcon(item)->property("SortButtonIcon").toString(), QStringLiteral("inverted"));

    // The click continues from the type set in code: 2 is the last step, so the next one is 0, not
    // 1.
    QTest::mouseClick(sortButton(item), Qt::LeftButton);
    QCOMPARE(sortArguments(spy), QList<int>{0});
    QCOMPARE(sortIcon(item)->property("SortButtonIcon").toString(), QStringLiteral("normal"));
}

void TestHeaderItem::filterStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "selectAll";
    QTest::newRow("1") << 1 << "hoverOrFiltering";
    QTest::newRow("2") << 2 << "selectPartly";
    QTest::newRow("out of range") << 7 << "selectAll";
    QTest::newRow("negative") << -1 << "selectAll";
}

void TestHeaderItem::filterStatus()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    Tessera::HeaderItem item(false);
    item.setFilterable(true); // the search button stays hidden and follows all the same
    // Moves both buttons away from "selectAll" first. Without this step the out-of-range rows
    // would also pass if the call did nothing, since "selectAll" is the initial text.
    item.setFilterBtnStatus(FilterStatus(FilterStatus_SelectPartly));
    item.setFilterBtnStatus(FilterStatus(status));
    QCOMPARE(buttonWith(item, "FilterBtn")->property("FilterBtn").toString(), text);
    QCOMPARE(buttonWith(item, "SearchBtn")->property("SearchBtn").toString(), text);
}

void TestHeaderItem::buttonsShownBySetters()
{
    Tessera::HeaderItem item(false);
    QVERIFY(!item.isSortable());
    QVERIFY(!item.isFilterable());
    QVERIFY(!item.isSearchable());
    // The arguments stand for sort, filter and search, in that order.
    item.setItemProperty(true, false, true);
    QVERIFY(item.isSortable());
    QVERIFY(!item.isFilterable());
    QVERIFY(item.isSearchable());
    // isVisible() needs the parent on screen, so the item is shown before the buttons are asked.
    item.show();
    QVERIFY(sortButton(item)->isVisible());
    QVERIFY(!buttonWith(item, "FilterBtn")->isVisible());
    // Each flag is reversed, which shows that one call hides buttons as well as showing them.
    item.setItemProperty(false, true, false);
    QVERIFY(!item.isSortable());
    QVERIFY(item.isFilterable());
    QVERIFY(!item.isSearchable());
}

void TestHeaderItem::buttonSignals()
{
    Tessera::HeaderItem item(false);
    item.setItemProperty(true, true, true);
    QSignalSpy filter(&item, &Tessera::HeaderItem::signal_filterBtnClicked);
    QSignalSpy search(&item, &Tessera::HeaderItem::signal_searchBtnClicked);
    QToolButton* filterButton = buttonWith(item, "FilterBtn");
    QToolButton* searchButton = buttonWith(item, "SearchBtn");
    filterButton->click();
    searchButton->click();
    QCOMPARE(filter.count(), 1);
    // The signal carries the button that was clicked. The count is compared first, since at(0) on
    // an empty spy would assert.
    QCOMPARE(filter.at(0).at(0).value<QToolButton*>(), filterButton);
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.at(0).at(0).value<QToolButton*>(), searchButton);

    Tessera::HeaderItem check(true);
    QSignalSpy format(&check, &Tessera::HeaderItem::signal_formatBtnClicked);
    check.setFormatMode(true);
    buttonWith(check, "FormatBtn")->click();
    QCOMPARE(format.count(), 1);
}

void TestHeaderItem::otherLayoutIgnored()
{
    Tessera::HeaderItem name(false);
    QSignalSpy clicked(&name, &Tessera::HeaderItem::signal_checkBoxClicked);
    // Setters that belong to the check-box form must do nothing here, as there is no box to act
    // on; the getters then answer with unchecked and disabled.
    name.setChecked(Qt::Checked);
    name.setCheckBoxHidden(false);
    name.setFormatMode(true);
    name.setCheckBoxEnable(true);
    name.setFormatBtnEnable(true);
    QCOMPARE(name.getCheckState(), Qt::Unchecked);
    QVERIFY(!name.isCheckBoxEnabled());
    QVERIFY(name.findChildren<QCheckBox*>().isEmpty());
    QCOMPARE(clicked.count(), 0);

    Tessera::HeaderItem check(true);
    QSignalSpy sort(&check, &Tessera::HeaderItem::signal_sort);
    check.setName(QStringLiteral("ignored"));
    check.setItemProperty(true, true, true);
    check.setSortType(SortType_Positive);
    // Must neither step the type nor emit, so the type stays 0 and the spy stays empty.
    check.setSortClicked();
    check.setFilterBtnStatus(FilterStatus_HoverOrFiltering);
    QCOMPARE(check.sortType(), 0);
    QVERIFY(!check.isSortable());
    QVERIFY(!check.isFilterable());
    QVERIFY(!check.isSearchable());
    QCOMPARE(sort.count(), 0);
    QVERIFY(check.isCheckBoxEnabled());
    // The counterpart to the ignored calls: in its own form the setter takes effect.
    check.setCheckBoxEnable(false);
    QVERIFY(!check.isCheckBoxEnabled());
}

void TestHeaderItem::partialCheckClicked()
{
    Tessera::HeaderItem item(true);
    item.resize(60, 30);
    QSignalSpy spy(&item, &Tessera::HeaderItem::signal_checkBoxClicked);
    // Set in code, the state changes without a signal; only the user's clicks are reported.
    item.setChecked(Qt::PartiallyChecked);
    QCOMPARE(item.getCheckState(), Qt::PartiallyChecked);
    QCOMPARE(spy.count(), 0);

    auto* box = item.findChild<QCheckBox*>();
    box->click();
    QCOMPARE(item.getCheckState(), Qt::Checked);
    box->click();
    QCOMPARE(item.getCheckState(), Qt::Unchecked);
    // Tri-state now, yet a click from unchecked selects all, never "partly".
    box->click();
    QCOMPARE(item.getCheckState(), Qt::Checked);
    QCOMPARE(spy.count(), 3);
    // The argument tells whether the click left the box checked: on from partly, off, on again.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
}

void TestHeaderItem::formatMode()
{
    Tessera::HeaderItem item(true);
    auto* box = item.findChild<QCheckBox*>();
    QToolButton* format = buttonWith(item, "FormatBtn");
    // Format mode swaps the two widgets, so one of them is hidden while the other is not.
    item.setFormatMode(true);
    QVERIFY(box->isHidden());
    QVERIFY(!format->isHidden());
    item.setFormatMode(false);
    QVERIFY(!box->isHidden());
    QVERIFY(format->isHidden());
    // Outside format mode the check box can be hidden by itself.
    item.setCheckBoxHidden(true);
    QVERIFY(box->isHidden());
    item.setCheckBoxHidden(false);
    QVERIFY(!box->isHidden());
    item.setFormatBtnEnable(false);
    QVERIFY(!format->isEnabled());
}

void TestHeaderItem::typesCrossQueuedConnections()
{
    Tessera::HeaderItem item(false);
    // Declared before `receiver`, so it is destroyed after it; a connection ends with its receiver
    // and cannot write to a list that is gone.
    QList<int> received;
    QObject receiver;
    connect(&item, &Tessera::HeaderItem::signal_sort, &receiver,
            [&received](EnumSortType type) { received << int(type); }, Qt::QueuedConnection);
    item.setSortClicked();
    // A queued call waits for the event loop even within one thread, so nothing has arrived yet.
    // QTRY_COMPARE then runs the loop until the value matches or the time is up.
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received, QList<int>{1});

    QVariant status = QVariant::fromValue(FilterStatus_SelectPartly);
    QCOMPARE(status.value<FilterStatus>(), FilterStatus_SelectPartly);
}

void TestHeaderItem::slotOfSortDeletesItem()
{
    // QPointer turns null once the object is deleted, which the last check relies on.
    QPointer<Tessera::HeaderItem> item = new Tessera::HeaderItem(false);
    item->setSortable(true);
    connect(item.data(), &Tessera::HeaderItem::signal_sort, this, [&item] { delete item.data(); });
    QWidget* sortButton = nullptr;
    for (QWidget* child : item->findChildren<QWidget*>())
        if (child->property("SortBtn").toBool())
            sortButton = child;
    QVERIFY(sortButton);
    // A release alone is enough to sort. sendEvent() delivers it at once, so the item is deleted
    // while its own handler is still on the stack and the handler must touch no member after
    // emitting. `sortButton` dangles from then on.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(sortButton, &release);
    QVERIFY(item.isNull());
}

void TestHeaderItem::hugeLeftMargin()
{
    Tessera::HeaderItem item(false);
    item.setName(QStringLiteral("Temperature"));
    item.setItemProperty(true, true, true);
    // Adding any button width to INT_MAX would overflow and make the size hints negative.
    item.setHeaderLeftMargins(INT_MAX);
    const QSize minimum = item.minimumSizeHint();
    QVERIFY(minimum.width() >= 0 && minimum.height() >= 0);
    // The margin is a gap, kept to what a screen can show.
    QVERIFY(minimum.width() < 4096);
    QVERIFY(item.sizeHint().width() >= minimum.width());
    // Lays the item out with no room at all and then with less than the margin may ask for; grab()
    // makes it paint in that state.
    item.resize(0, 0);
    item.resize(300, 30);
    QVERIFY(!item.grab().isNull());
}

void TestHeaderItem::nameElidedInNarrowItem_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sortable");
    QTest::addColumn<bool>("elided");
    QTest::newRow("wide") << 200 << true << false;
    QTest::newRow("narrow") << 40 << false << true;
    // Left margin 2, button 12 and spacing 3 leave at most 33 of the 50 pixels for the name.
    QTest::newRow("narrow with sort button") << 50 << true << true;
}

// A name wider than its column is elided with its full text as tool tip,
// never cut off mid-letter; one that fits is shown whole.
void TestHeaderItem::nameElidedInNarrowItem()
{
    QFETCH(int, width);
    QFETCH(bool, sortable);
    QFETCH(bool, elided);
    QWidget host;
    auto* item = new Tessera::HeaderItem(false, &host);
    item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setSortable(sortable);
    const QString name = QStringLiteral("Device name");
    item->setName(name);
    item->setFixedSize(width, 30);
    host.resize(300, 40);
    host.show();
    // Geometry is settled only once the window is shown; the processEvents() that follows handles
    // layout requests still in the queue.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();

    auto* label = item->findChild<Tessera::LabelEx*>();
    QVERIFY(label);
    // The qualified call reads the text QLabel paints. The label's own text() keeps returning the
    // full name, as checked below.
    const QString shown = label->QLabel::text();
    const QFontMetrics metrics(label->font());
    // The label shows no more than it has room for, inside the item.
    QVERIFY2(metrics.horizontalAdvance(shown) <= label->width(), qPrintable(shown));
    // right() is the last column inside the label, so it has to be below the item's width, not
    // equal to it.
    QVERIFY(label->geometry().right() < width);
    if (sortable)
        QVERIFY(!label->geometry().intersects(sortButton(*item)->geometry()));
    QCOMPARE(shown != name, elided);
    QCOMPARE(label->toolTip(), elided ? name : QString());
    QCOMPARE(label->text(), name);

    // Widened again, the name shows whole.
    item->setFixedSize(300, 30);
    QApplication::processEvents();
    QCOMPARE(label->QLabel::text(), name);
    QVERIFY(label->toolTip().isEmpty());
}

TESSERA_TEST_MAIN(TestHeaderItem)
#include "tst_headeritem.moc"
