/*
 * Tests a button whose drop-down menu is built from items of a standard model: an item with
 * children becomes a submenu, a leaf becomes a row drawn by its own widget. Triggering a row sets
 * the button's text and emits the row's group id, while the check marks follow the checked role in
 * the model. The tests fill the button through one item helper, reach rows through their menu
 * actions, and compare rendered pixels where the result is a drawing. Several of them have the
 * host change or delete the model, the menu or the button itself, to see that no record of a
 * deleted object is used.
 */
#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/customwidgetaction.h>
#include <tessera/widgets/menubutton.h>

#include <QFontInfo>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidgetAction>

namespace {

// The icon path is stored in two steps: ItemIconPathRoleRole holds the number of a role, and the
// path lies under that role. This number is the tests' own choice.
const int kIconPathRole = Qt::UserRole + 2000;
const char* const kIconPath = ":/image/messagebox/icon_info_14.png";

// Makes a leaf with all the roles the button reads. The label is for the menu row; buttonText is
// what the button shows once the row is triggered. The item belongs to nobody until it is added to
// a button or a parent item.
QStandardItem* row(const QString& label, const QString& buttonText, int groupId, bool checked = false)
{
    auto* item = new QStandardItem(label);
    item->setData(checked, MenuButton::ItemCheckedRole);
    item->setData(buttonText, MenuButton::ItemButtonTextRole);
    item->setData(groupId, MenuButton::ItemGroupIdRole);
    item->setData(kIconPathRole, MenuButton::ItemIconPathRoleRole);
    item->setData(QString::fromLatin1(kIconPath), kIconPathRole);
    return item;
}

// Lists the leaf rows of one menu level in menu order. The action of a submenu is a plain QAction
// and is skipped, so an index here can differ from the one in menu->actions().
QList<QWidgetAction*> rowActions(const QMenu* menu)
{
    QList<QWidgetAction*> rows;
    for (QAction* action : menu->actions()) {
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
            rows.append(widgetAction);
    }
    return rows;
}

// Gives null if the action's widget is of another class; the action itself must not be null.
CustomWidgetAction* rowWidget(QWidgetAction* action)
{
    return qobject_cast<CustomWidgetAction*>(action->defaultWidget());
}

// Pixels of the check-mark square that differ from the row's background.
int markPixels(CustomWidgetAction* widget)
{
    // The fixed size makes the square known: columns 178 to 191 and rows 5 to 18, which is 196
    // pixels. An unmarked row gives 0, provided the cursor is elsewhere, since a hovered row has
    // another background.
    widget->resize(200, 25);
    const QImage image = TestSupport::render(widget);
    const QRect mark(image.width() - 8 - 14, (image.height() - 14) / 2, 14, 14);
    int count = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
        for (int x = mark.left(); x <= mark.right(); ++x) {
            if (!TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), QColor(QStringLiteral("#303030")), 8))
                ++count;
        }
    }
    return count;
}

} // namespace

class TestMenuButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buildsSubmenuFromChildren();
    void disabledParentGivesEmptySubmenu();
    void addItemsFormsOneModelRow();
    void currentSelectSourceCheck_data();
    void currentSelectSourceCheck();
    void mixedIsTranslated();
    void checkMarksFollowTheModel();
    void rowHoverFollowsCursor();
    void removedItemsAreForgotten();
    void clearEmptiesMenuAndModel();
    void elidedTextBecomesToolTip();
    void shortenedRowKeepsItsText();
    void menuMakesRoomForFullText_data();
    void menuMakesRoomForFullText();
    void painting_data();
    void painting();
    void clickInOpenMenu();
    void deletedByItsOwnSignal();
};

// QtTest calls this once before the first test. markPixels() depends on it.
void TestMenuButton::initTestCase()
{
    // Far from every widget, so no row paints itself as hovered.
    QCursor::setPos(4000, 4000);
}

void TestMenuButton::buildsSubmenuFromChildren()
{
    MenuButton button;
    auto* parent = new QStandardItem(QIcon(QString::fromLatin1(kIconPath)), QStringLiteral("Inputs"));
    QStandardItem* first = row(QStringLiteral("HDMI 1"), QStringLiteral("A"), 1);
    QStandardItem* second = row(QStringLiteral("HDMI 2"), QStringLiteral("B"), 2);
    // Added before the item goes to the button, so the whole tree is there when the menu is built.
    second->appendRow(new QStandardItem(QStringLiteral("grandchild")));
    parent->appendRow(first);
    parent->appendRow(second);
    button.addItem(parent);

    QMenu* menu = button.buttonMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("ButtonMenu"));
    QVERIFY(menu->styleSheet().contains(QStringLiteral("QMenu#ButtonMenu")));
    QCOMPARE(button.menu(), menu);
    QCOMPARE(menu->actions().size(), 1);
    QMenu* subMenu = menu->actions().first()->menu();
    QVERIFY(subMenu);
    QCOMPARE(subMenu->title(), QStringLiteral("Inputs"));
    QCOMPARE(subMenu->objectName(), QStringLiteral("ButtonMenu"));
    // One level only: the grandchild gives no row.
    const QList<QWidgetAction*> rows = rowActions(subMenu);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rowWidget(rows[0]));
    QCOMPARE(button.actionItem(rows[0]), first);
    QCOMPARE(button.actionItem(rows[1]), second);
    QCOMPARE(button.actionItem(nullptr), static_cast<QStandardItem*>(nullptr));
    // The first item added gives the button its label and icon at once, before anything has been
    // triggered.
    QCOMPARE(button.text(), QStringLiteral("Inputs"));
    QVERIFY(!button.icon().isNull());

    QSignalSpy spy(&button, &MenuButton::signal_currentGroupIdChanged);
    // trigger() acts like a click without the menu being open. The button takes the row's button
    // text "B", not its label "HDMI 2".
    rows[1]->trigger();
    QCOMPARE(button.text(), QStringLiteral("B"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);

    // An action without a record changes nothing.
    QAction stranger(QStringLiteral("stranger"));
    button.updateButtonContent(&stranger);
    button.updateButtonContent(nullptr);
    QCOMPARE(button.text(), QStringLiteral("B"));
    QCOMPARE(spy.count(), 1);
}

void TestMenuButton::disabledParentGivesEmptySubmenu()
{
    MenuButton button;
    auto* parent = new QStandardItem(QStringLiteral("Locked"));
    parent->appendRow(row(QStringLiteral("x"), QStringLiteral("x"), 1));
    // Has to come before addItem(), because the flag is read while the submenu is built.
    parent->setEnabled(false);
    button.addItem(parent);
    button.addItem(row(QStringLiteral("Leaf"), QStringLiteral("L"), 3));

    const QList<QAction*> actions = button.buttonMenu()->actions();
    QCOMPARE(actions.size(), 2);
    QMenu* subMenu = actions[0]->menu();
    QVERIFY(subMenu);
    QVERIFY(!subMenu->isEnabled());
    // The child exists in the model but gets no row, so nothing below a disabled parent can be
    // chosen.
    QVERIFY(subMenu->actions().isEmpty());
    QVERIFY(qobject_cast<QWidgetAction*>(actions[1]));
    // Row 0 keeps the button's text.
    QCOMPARE(button.text(), QStringLiteral("Locked"));
}

// addItems() places its items side by side as the columns of one row, whereas addItem() starts a
// new row. The null entry is dropped and leaves no gap, so four entries give three columns.
void TestMenuButton::addItemsFormsOneModelRow()
{
    MenuButton button;
    button.addItems({row(QStringLiteral("One"), QStringLiteral("1"), 1), nullptr,
                     row(QStringLiteral("Two"), QStringLiteral("2"), 2), row(QStringLiteral("Three"), QStringLiteral("3"), 3)});
    QCOMPARE(button.model()->rowCount(), 1);
    QCOMPARE(button.model()->columnCount(), 3);
    const QList<QWidgetAction*> rows = rowActions(button.buttonMenu());
    QCOMPARE(rows.size(), 3);
    QCOMPARE(button.actionItem(rows[2])->text(), QStringLiteral("Three"));
    // The starting text is the first item's label "One", not its button text "1".
    QCOMPARE(button.text(), QStringLiteral("One"));
    // An empty list must not add an empty row.
    button.addItems({});
    QCOMPARE(button.model()->rowCount(), 1);
}

// The expected text follows an order of precedence: force mix first, then no source, then the
// number of different button texts among the checked rows. Two or more give "Mixed", exactly one
// gives that text, and none leaves the current text alone.
void TestMenuButton::currentSelectSourceCheck_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("chosen");
    QTest::addColumn<bool>("noSource");
    QTest::addColumn<bool>("forceMix");
    QTest::addColumn<QString>("expected");

    const QStringList ab = {QStringLiteral("A"), QStringLiteral("B")};
    const QStringList aa = {QStringLiteral("A"), QStringLiteral("A")};
    QTest::newRow("two sources") << ab << QList<bool>{true, true} << false << false << QStringLiteral("Mixed");
    QTest::newRow("equal texts are one source") << aa << QList<bool>{true, true} << false << false << QStringLiteral("A");
    QTest::newRow("one chosen") << ab << QList<bool>{false, true} << false << false << QStringLiteral("B");
    QTest::newRow("none chosen keeps text") << ab << QList<bool>{false, false} << false << false << QStringLiteral("Default");
    QTest::newRow("no source") << ab << QList<bool>{true, false} << true << false << QString();
    QTest::newRow("no source, none chosen") << ab << QList<bool>{false, false} << true << false << QString();
    QTest::newRow("force mix, none chosen") << ab << QList<bool>{false, false} << false << true << QStringLiteral("Mixed");
    QTest::newRow("force mix beats one source") << aa << QList<bool>{true, true} << false << true << QStringLiteral("Mixed");
    QTest::newRow("force mix beats no source") << ab << QList<bool>{true, false} << true << true << QStringLiteral("Mixed");
}

void TestMenuButton::currentSelectSourceCheck()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, chosen);
    QFETCH(bool, noSource);
    QFETCH(bool, forceMix);
    QFETCH(QString, expected);

    MenuButton button;
    for (int i = 0; i < texts.size(); ++i)
        button.addItem(row(QStringLiteral("row %1").arg(i), texts[i], i + 10));
    // Set after the rows, because adding the first one writes its label to the button. "Default"
    // matches no row and so shows when the text was kept.
    button.setDefaultText(QStringLiteral("Default"));
    // With addItem() each item sits in a row of its own, so item(i) is the i-th one added.
    for (int i = 0; i < texts.size(); ++i)
        button.model()->item(i)->setData(chosen[i], MenuButton::ItemCheckedRole);
    button.setIsNoSource(noSource);
    button.setIsForceMix(forceMix);

    QSignalSpy spy(&button, &MenuButton::signal_currentGroupIdChanged);
    button.currentSelectSourceCheck();
    QCOMPARE(button.text(), expected);
    // Recomputing the text is not a choice by the user, so the host must get no group id from it.
    QCOMPARE(spy.count(), 0);
    // If signals are blocked during the check, they have to be unblocked again, whichever case was
    // taken.
    QVERIFY(!button.signalsBlocked());
    QCOMPARE(button.palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(255, 255, 255, 244));
    QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 255, 255, 244));
}

void TestMenuButton::mixedIsTranslated()
{
    MapTranslator translator;
    translator.add(QStringLiteral("MenuButton"), QStringLiteral("Mixed"), QStringLiteral("Gemischt"));
    QCoreApplication::installTranslator(&translator);
    MenuButton button;
    button.setIsForceMix(true);
    button.currentSelectSourceCheck();
    // Removed before the comparison, since a failing QCOMPARE returns from the test at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(button.text(), QStringLiteral("Gemischt"));
}

void TestMenuButton::checkMarksFollowTheModel()
{
    MenuButton button;
    button.addItem(row(QStringLiteral("first"), QStringLiteral("A"), 1, true));
    button.addItem(row(QStringLiteral("second"), QStringLiteral("B"), 2));
    const QList<QWidgetAction*> rows = rowActions(button.buttonMenu());
    QCOMPARE(rows.size(), 2);
    // Built from the checked role.
    QVERIFY(markPixels(rowWidget(rows[0])) > 0);
    QCOMPARE(markPixels(rowWidget(rows[1])), 0);

    // Triggering a row moves no mark.
    rows[1]->trigger();
    QVERIFY(markPixels(rowWidget(rows[0])) > 0);
    QCOMPARE(markPixels(rowWidget(rows[1])), 0);

    // The host moves the choice; the marks follow the model.
    button.actionItem(rows[0])->setData(false, MenuButton::ItemCheckedRole);
    button.actionItem(rows[1])->setData(true, MenuButton::ItemCheckedRole);
    // The marks and the text are read after this call. With just the second row checked, the text
    // becomes "B".
    button.currentSelectSourceCheck();
    QCOMPARE(markPixels(rowWidget(rows[0])), 0);
    QVERIFY(markPixels(rowWidget(rows[1])) > 0);
    QCOMPARE(button.text(), QStringLiteral("B"));
}

void TestMenuButton::rowHoverFollowsCursor()
{
    QWidget host;
    host.move(200, 300);
    CustomWidgetAction widget(&host);
    widget.setGeometry(10, 10, 150, 25);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QColor accent(QStringLiteral("#2F54EB"));
    const QColor resting(QStringLiteral("#303030"));
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&widget), QPoint(3, 3)), resting));
    // (75, 12) is the middle of the 150 x 25 row. The pixel at (3, 3) is sampled because it shows
    // background, away from the label.
    QCursor::setPos(widget.mapToGlobal(QPoint(75, 12)));
    // No events are processed between moving the cursor and rendering, so the row has to ask for
    // the cursor position while it paints, not wait for an enter event.
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&widget), QPoint(3, 3)), accent));
    QCursor::setPos(4000, 4000);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&widget), QPoint(3, 3)), resting));
}

void TestMenuButton::removedItemsAreForgotten()
{
    MenuButton button;
    button.addItem(row(QStringLiteral("first"), QStringLiteral("A"), 1, true));
    button.addItem(row(QStringLiteral("second"), QStringLiteral("B"), 2, true));
    const QList<QWidgetAction*> rows = rowActions(button.buttonMenu());
    // removeRow() deletes the item. The action stays in the menu, so without forgetting the item
    // the button would hand out a dangling pointer.
    button.model()->removeRow(0);
    QCOMPARE(button.actionItem(rows[0]), static_cast<QStandardItem*>(nullptr));
    // The second item moved up to row 0, and setItem() deletes it in favour of the new one. The
    // old action must not be tied to the replacement.
    button.model()->setItem(0, 0, row(QStringLiteral("replacement"), QStringLiteral("R"), 9));
    QCOMPARE(button.actionItem(rows[1]), static_cast<QStandardItem*>(nullptr));

    QSignalSpy spy(&button, &MenuButton::signal_currentGroupIdChanged);
    // A row whose item is gone can still be triggered, but has no group id left to report.
    rows[0]->trigger();
    button.currentSelectSourceCheck();
    QCOMPARE(spy.count(), 0);

    // The host empties the menu itself: the record lets go of the actions.
    button.buttonMenu()->clear();
    button.currentSelectSourceCheck();
}

void TestMenuButton::clearEmptiesMenuAndModel()
{
    MenuButton button;
    // Repeated to show that the button can be filled again after clear() and that nothing piles up
    // from round to round.
    for (int round = 0; round < 3; ++round) {
        auto* parent = new QStandardItem(QStringLiteral("group"));
        parent->appendRow(row(QStringLiteral("child"), QStringLiteral("C"), 1));
        button.addItem(parent);
        button.addItem(row(QStringLiteral("leaf"), QStringLiteral("L"), 2));
        const QList<QWidgetAction*> rows = rowActions(button.buttonMenu());
        QCOMPARE(rows.size(), 1);
        QPointer<QWidgetAction> leaf = rows.first();
        QPointer<QMenu> subMenu = button.buttonMenu()->actions().first()->menu();
        button.clear();
        // Objects given to deleteLater() would normally wait for the event loop; this deletes them
        // now, so that the pointers can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(leaf.isNull());
        QVERIFY(subMenu.isNull());
        QVERIFY(button.buttonMenu()->actions().isEmpty());
        QCOMPARE(button.model()->rowCount(), 0);
        QCOMPARE(button.actionItem(leaf), static_cast<QStandardItem*>(nullptr));
    }
    // Submenus left behind would still be children of the button's menu, even without an action
    // that shows them.
    QCOMPARE(button.buttonMenu()->findChildren<QMenu*>().size(), 0);
}

void TestMenuButton::elidedTextBecomesToolTip()
{
    MenuButton button;
    button.resize(140, 30);
    const QString longText = QStringLiteral("A source name far too long for the button");
    button.setDefaultText(longText);
    // The tool tip is decided while painting, so a render is needed before each check.
    TestSupport::render(&button);
    QCOMPARE(button.toolTip(), longText);

    button.setDefaultText(QStringLiteral("Ok"));
    TestSupport::render(&button);
    // A text that fits must also clear the tool tip that the longer one left behind.
    QCOMPARE(button.toolTip(), QString());

    // With an icon the text starts further right, so less fits.
    const QFontMetrics metrics(button.font());
    QString text = QStringLiteral("W");
    // Leaves the longest run of W that fits in 140 - 18 - 18 = 104 px. One more letter would be
    // too wide, so the space taken by the icon is enough to shorten it.
    while (metrics.horizontalAdvance(text + QLatin1Char('W')) <= 140 - 18 - 18)
        text += QLatin1Char('W');
    button.setDefaultText(text);
    TestSupport::render(&button);
    QCOMPARE(button.toolTip(), QString());
    button.setIcon(QIcon(QString::fromLatin1(kIconPath)));
    TestSupport::render(&button);
    QCOMPARE(button.toolTip(), text);
}

void TestMenuButton::shortenedRowKeepsItsText()
{
    const QString longText = QStringLiteral("A row label much longer than a narrow row has room for");
    MenuButton shortened;
    shortened.setTextFullEnable(false);
    shortened.addItem(row(longText, QStringLiteral("A"), 1));
    MenuButton full;
    full.addItem(row(longText, QStringLiteral("A"), 1));
    CustomWidgetAction* narrowRow = rowWidget(rowActions(shortened.buttonMenu()).first());
    CustomWidgetAction* fullRow = rowWidget(rowActions(full.buttonMenu()).first());

    // Shortened once at 130 px (the text area is 53 px narrower, measured at
    // pixel size 12), the row keeps that text after widening.
    // Their menus lay the rows out once; resizes after that stay.
    TestSupport::render(fullRow);
    // The text gets 130 - 53 = 77 px. The 53 are 31 for margin, icon column and gap on the left,
    // and 22 for the check-mark column on the right.
    narrowRow->resize(130, 25);
    TestSupport::render(narrowRow);
    QFont measureFont(QStringLiteral("Lexend Deca, Microsoft YaHei"));
    measureFont.setPixelSize(12);
    const QString expected = QFontMetrics(measureFont).elidedText(longText, Qt::ElideRight, 130 - 53);
    // If the text fitted anyway, the comparisons below would prove nothing.
    QVERIFY(expected != longText);
    // The other row is given the shortened text as its real label, so the two images match only if
    // the narrow row kept its shortened text at 500 px.
    fullRow->setTextLabel(expected);
    narrowRow->resize(500, 25);
    fullRow->resize(500, 25);
    QCOMPARE(TestSupport::render(narrowRow), TestSupport::render(fullRow));
    fullRow->setTextLabel(longText);
    // The counter-check: with the long text the images differ, so the match above did not come
    // from rows that look alike anyway.
    QVERIFY(TestSupport::render(narrowRow) != TestSupport::render(fullRow));
}

void TestMenuButton::menuMakesRoomForFullText_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("icon");
    QTest::newRow("full text, icon column") << true << true;
    QTest::newRow("full text, no icon column") << true << false;
    QTest::newRow("shortened text") << false << true;
}

// Rebuilds the row's text area from the menu's geometry and compares it with the measured width of
// the label. Rows with full text have to widen the menu; shortened ones must leave it at its
// minimum.
void TestMenuButton::menuMakesRoomForFullText()
{
    QFETCH(bool, full);
    QFETCH(bool, icon);
    const QString longText = QStringLiteral("DisplayPort with a rather long name");
    MenuButton button;
    button.setTextFullEnable(full);
    button.setIconEnable(icon);
    button.addItem(row(QStringLiteral("HDMI 1"), QStringLiteral("A"), 1));
    button.addItem(row(longText, QStringLiteral("B"), 2));
    QMenu* menu = button.buttonMenu();
    // Applies the style sheet first, as its settings can change the geometry that is read next.
    menu->ensurePolished();
    QWidgetAction* longRow = rowActions(menu).at(1);
    const int rowWidth = menu->actionGeometry(longRow).width();

    // The text area starts after the margin (and the icon column) plus 7 and
    // ends before the check-mark column; the painter's font is the row family.
    const QFont rowFont = QFont(QStringLiteral("Lexend Deca, Microsoft YaHei")).resolve(rowWidget(longRow)->font());
    // With an icon column the row loses 31 px on the left and 22 on the right, without one 15 and
    // 22. A row of 130 px thus leaves 77 or 93 px for text.
    const int textArea = rowWidth - (icon ? 8 + 16 + 7 : 8 + 7) - (8 + 14);
    if (full) {
        QVERIFY2(textArea >= QFontMetrics(rowFont).horizontalAdvance(longText),
                 qPrintable(QString::number(rowWidth)));
    } else {
        // A shortened row keeps the menu at the rows' minimum.
        QCOMPARE(rowWidget(longRow)->minimumWidth(), 130);
    }
    // The short row shares the width of the widest.
    QCOMPARE(menu->actionGeometry(rowActions(menu).at(0)).width(), rowWidth);

    // A larger font set afterwards asks for room again.
    QWidget* wide = rowWidget(longRow);
    const int before = wide->minimumWidth();
    QFont larger = wide->font();
    // QFontInfo gives the real pixel size; QFont::pixelSize() is -1 for a font whose size was set
    // in points.
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    wide->setFont(larger);
    if (full)
        QVERIFY(wide->minimumWidth() > before);
    else
        QCOMPARE(wide->minimumWidth(), 130);
}

// The colours are worked out from the base #282828, 40 in each channel. For the disabled state,
// red is 40 + (57 - 40) * 77 / 255, about 45, and blue is 40 + (63 - 40) * 77 / 255, about 47.
void TestMenuButton::painting_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("edge");   // the pixel under the outline, half covered by it
    QTest::addColumn<QColor>("inside"); // a pixel of the background
    const QColor base(QStringLiteral("#282828"));
    auto half = [&](const QColor& pen) {
        // The average stands for an outline that covers half the pixel: hover gives (40 + 58) / 2
        // = 49 in each channel, pressed gives (20, 59, 125).
        return QColor((base.red() + pen.red()) / 2, (base.green() + pen.green()) / 2, (base.blue() + pen.blue()) / 2);
    };
    QTest::newRow("normal") << QStringLiteral("normal") << base << base;
    QTest::newRow("hover") << QStringLiteral("hover") << half(QColor(QStringLiteral("#3A3A3A"))) << base;
    QTest::newRow("pressed") << QStringLiteral("pressed") << half(QColor(QStringLiteral("#004ED3"))) << base;
    // The veil: #39393F at 0x4D over the background, and no outline.
    QTest::newRow("disabled") << QStringLiteral("disabled") << QColor(45, 45, 47) << QColor(45, 45, 47);
}

void TestMenuButton::painting()
{
    QFETCH(QString, state);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);

    MenuButton button;
    button.resize(120, 30);
    if (state == QLatin1String("hover")) {
        // The enter event is sent directly, so the test does not depend on where the real cursor
        // is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
    } else if (state == QLatin1String("pressed")) {
        button.setDown(true);
    } else if (state == QLatin1String("disabled")) {
        button.setEnabled(false);
    }
    const QImage image = TestSupport::render(&button);
    // The point lies in the middle of the top edge, clear of the corners. On failure the message
    // names the colour that was found.
    QVERIFY2(TestSupport::near(TestSupport::pixel(image, QPoint(60, 1)), edge, 6),
             qPrintable(TestSupport::pixel(image, QPoint(60, 1)).name(QColor::HexArgb)));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(8, 8)), inside, 3));
    // The arrow is the host's image at the right.
    QVERIFY(!TestSupport::near(TestSupport::pixel(image, QPoint(120 - 14 + 6, 15)), inside, 3)
            || !TestSupport::near(TestSupport::pixel(image, QPoint(120 - 14 + 6, 14)), inside, 3));

    // Leaving must bring the outline back to the base colour.
    if (state == QLatin1String("hover")) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        const QImage after = TestSupport::render(&button);
        QVERIFY(TestSupport::near(TestSupport::pixel(after, QPoint(60, 1)), QColor(QStringLiteral("#282828")), 3));
    }
}

void TestMenuButton::clickInOpenMenu()
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new MenuButton(&window);
    button->setGeometry(10, 10, 160, 30);
    button->addItem(row(QStringLiteral("first"), QStringLiteral("A"), 1));
    button->addItem(row(QStringLiteral("second"), QStringLiteral("B"), 2));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(button, &MenuButton::signal_currentGroupIdChanged);
    QPointer<QMenu> menu = button->buttonMenu();
    bool clicked = false;
    // showMenu() does not return while the menu is open, so the click is scheduled beforehand and
    // runs inside the menu's event loop. With the menu as context, the timers are dropped when it
    // is destroyed and cannot use the captured locals after the test.
    QTimer::singleShot(100, menu, [&] {
        if (!menu->isVisible())
            return;
        CustomWidgetAction* second = rowWidget(rowActions(menu).at(1));
        QTest::mouseMove(second, QPoint(20, 10));
        QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        clicked = true;
    });
    // A failed click must not leave the menu's loop running.
    QTimer::singleShot(3000, menu, [&] { menu->hide(); });
    button->showMenu();

    // Stays false if the menu was not visible after 100 ms. This tells a menu that never opened
    // from a click that had no effect.
    QVERIFY(clicked);
    // One click must give one signal, even though both the row widget and its action take part in
    // it.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
    QCOMPARE(button->text(), QStringLiteral("B"));
    QVERIFY(!menu->isVisible());
}

void TestMenuButton::deletedByItsOwnSignal()
{
    QWidget window;
    window.resize(300, 200);
    // A QPointer, because the button is deleted in the middle of the test and has to read as null
    // from then on.
    QPointer<MenuButton> button = new MenuButton(&window);
    button->setGeometry(10, 10, 160, 30);
    button->addItem(row(QStringLiteral("remove me"), QStringLiteral("R"), 7));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A host that drops the button when a row is chosen.
    connect(button.data(), &MenuButton::signal_currentGroupIdChanged, &window, [&] { delete button.data(); });

    QPointer<QMenu> menu = button->buttonMenu();
    // The timers hang on the window here, since the menu and the button both disappear during the
    // test. That is why the menu is tested for null before use.
    QTimer::singleShot(100, &window, [&] {
        if (!menu || !menu->isVisible())
            return;
        CustomWidgetAction* only = rowWidget(rowActions(menu).first());
        QTest::mouseClick(only, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    });
    QTimer::singleShot(3000, &window, [&] {
        if (menu)
            menu->hide();
    });
    // The button is deleted while this call is still running, so after the menu's loop ends the
    // call has to return without touching its own members.
    button->showMenu();
    QVERIFY(button.isNull());
    // The menu may be deleted a little later than the button, because its own code is still on the
    // stack when the signal comes; hence the retry.
    QTRY_VERIFY(menu.isNull());
}

TESSERA_TEST_MAIN(TestMenuButton)
#include "tst_menubutton.moc"
