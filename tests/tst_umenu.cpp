/*
 * Exercises a button whose menu is built from trees of QStandardItem, and a menu that paints
 * status dots beside its actions. The button tests add items, find the resulting actions by their
 * text and check that menu, item model and the button's own text and icon agree. Painting is
 * checked by rendering a widget to an image and comparing pixels or whole images. Two tests work
 * in the open menu from timers, because showMenu() does not return until the menu closes.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/umenu.h>
#include <tessera/widgets/umenubutton.h>

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>

namespace {

const char* const kIconPath = ":/image/messagebox/icon_info_14.png";

// Looks only at the menu's own actions, not into submenus, so the tests walk down one level at a
// time. The first match wins, and a caller that uses the result unchecked relies on the text being
// there.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Gives the opaque colour that results from painting over on top of under with the given alpha.
// Adding 0.5 before the cut to int rounds to the nearest value: 48 under 200 at 0.3 is 48 + 45.6 +
// 0.5 = 94.1, so 94.
QColor blend(const QColor& under, const QColor& over, double alpha)
{
    return QColor(int(under.red() + (over.red() - under.red()) * alpha + 0.5),
                  int(under.green() + (over.green() - under.green()) * alpha + 0.5),
                  int(under.blue() + (over.blue() - under.blue()) * alpha + 0.5));
}

} // namespace

class TestUMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nestedSubmenus();
    void disabledItems();
    void choosingReportsOnlyChanges();
    void removedItemsAreForgotten();
    void clearEmptiesMenuAndModel();
    void menuFollowsButtonWidth();
    void elidesInTheMiddle();
    void border_data();
    void border();
    void clickInOpenMenu();
    void deletedByItsOwnSignal();
    void statusDots();
    void deletedStatusActionIsDropped();
};

void TestUMenu::initTestCase()
{
    // Lets QSignalSpy store the QAction* argument of triggered(), which is read back later with
    // value<QAction*>().
    qRegisterMetaType<QAction*>();
    // Moves the real pointer far from the small test widgets, so that it does not hover them by
    // accident; border() sends its own Enter event.
    QCursor::setPos(4000, 4000);
}

// Builds Root > Middle > (Deep > Leaf A, Leaf B). An item with children must become a submenu at
// any depth, and an item without children a plain action that leads back to its item.
void TestUMenu::nestedSubmenus()
{
    UMenuButton button;
    auto* root = new QStandardItem(QIcon(QString::fromLatin1(kIconPath)), QStringLiteral("Root"));
    auto* middle = new QStandardItem(QStringLiteral("Middle"));
    auto* deep = new QStandardItem(QStringLiteral("Deep"));
    auto* leafA = new QStandardItem(QStringLiteral("Leaf A"));
    leafA->setToolTip(QStringLiteral("tip A"));
    deep->appendRow(leafA);
    middle->appendRow(deep);
    auto* leafB = new QStandardItem(QStringLiteral("Leaf B"));
    middle->appendRow(leafB);
    root->appendRow(middle);
    button.addItem(root);

    QMenu* menu = button.buttonMenu();
    QCOMPARE(button.menu(), menu);
    QCOMPARE(menu->objectName(), QStringLiteral("ButtonMenu"));
    QVERIFY(menu->styleSheet().contains(QStringLiteral("QMenu#ButtonMenu")));
    QVERIFY(button.styleSheet().contains(QStringLiteral("QMenu#ButtonMenu")));
    QMenu* rootMenu = actionNamed(menu, QStringLiteral("Root"))->menu();
    QVERIFY(rootMenu);
    QMenu* middleMenu = actionNamed(rootMenu, QStringLiteral("Middle"))->menu();
    QVERIFY(middleMenu);
    QMenu* deepMenu = actionNamed(middleMenu, QStringLiteral("Deep"))->menu();
    QVERIFY(deepMenu);
    for (QMenu* sub : {rootMenu, middleMenu, deepMenu})
        QCOMPARE(sub->objectName(), QStringLiteral("ButtonMenu"));

    QAction* a = actionNamed(deepMenu, QStringLiteral("Leaf A"));
    QAction* b = actionNamed(middleMenu, QStringLiteral("Leaf B"));
    QVERIFY(a && b && !a->menu() && !b->menu());
    QCOMPARE(a->toolTip(), QStringLiteral("tip A"));
    QCOMPARE(button.actionItem(a), leafA);
    QCOMPARE(button.actionItem(b), leafB);
    // The action that opens a submenu stands for no leaf, so it has no item to report; a null
    // action is answered the same way.
    QCOMPARE(button.actionItem(deepMenu->menuAction()), static_cast<QStandardItem*>(nullptr));
    QCOMPARE(button.actionItem(nullptr), static_cast<QStandardItem*>(nullptr));
    // The button shows the first item added, with its icon, even though that item is a group and
    // cannot be chosen itself.
    QCOMPARE(button.text(), QStringLiteral("Root"));
    QVERIFY(!button.icon().isNull());

    // The list becomes one more model row, and the null entry is skipped without leaving a gap.
    // Together with Root's row that makes 2 rows, and x and y make 2 columns.
    button.addItems({new QStandardItem(QStringLiteral("x")), nullptr, new QStandardItem(QStringLiteral("y"))});
    QCOMPARE(button.model()->rowCount(), 2);
    QCOMPARE(button.model()->columnCount(), 2);
    QVERIFY(actionNamed(menu, QStringLiteral("y")));
    // Items added later do not replace the text the button already shows.
    QCOMPARE(button.text(), QStringLiteral("Root"));
}

void TestUMenu::disabledItems()
{
    UMenuButton button;
    auto* leaf = new QStandardItem(QStringLiteral("Off"));
    leaf->setEnabled(false);
    button.addItem(leaf);
    auto* parent = new QStandardItem(QStringLiteral("Closed"));
    parent->appendRow(new QStandardItem(QStringLiteral("hidden")));
    // The parent is disabled before it is added, since the menu is built from the item's state
    // during addItem().
    parent->setEnabled(false);
    button.addItem(parent);

    QAction* off = actionNamed(button.buttonMenu(), QStringLiteral("Off"));
    QVERIFY(off && !off->isEnabled());
    QCOMPARE(button.actionItem(off), leaf);
    QMenu* closed = actionNamed(button.buttonMenu(), QStringLiteral("Closed"))->menu();
    QVERIFY(closed && !closed->isEnabled());
    // A disabled group still gets its submenu, but its children are not built into it.
    QVERIFY(closed->actions().isEmpty());
}

void TestUMenu::choosingReportsOnlyChanges()
{
    UMenuButton button;
    button.addItem(new QStandardItem(QStringLiteral("First")));
    button.addItem(new QStandardItem(QIcon(QString::fromLatin1(kIconPath)), QStringLiteral("Second")));
    QCOMPARE(button.text(), QStringLiteral("First"));
    QVERIFY(button.icon().isNull());
    QSignalSpy spy(&button, &UMenuButton::triggered);

    // "First" is already shown, so choosing it again changes nothing and must not emit the signal.
    actionNamed(button.buttonMenu(), QStringLiteral("First"))->trigger();
    QCOMPARE(spy.count(), 0);

    QAction* second = actionNamed(button.buttonMenu(), QStringLiteral("Second"));
    second->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<QAction*>(), second);
    QCOMPARE(button.text(), QStringLiteral("Second"));
    QVERIFY(!button.icon().isNull());
    // Choosing an action also ends the hover state, so the button is not left highlighted after
    // its menu closes.
    QVERIFY(!button.isHovered());

    // Neither an action that belongs to none of the button's items nor a null one counts as a
    // choice, so the signal count stays at 1.
    QAction stranger(QStringLiteral("Stranger"));
    button.updateButtonContent(&stranger);
    button.updateButtonContent(nullptr);
    QCOMPARE(spy.count(), 1);
}

void TestUMenu::removedItemsAreForgotten()
{
    UMenuButton button;
    button.addItem(new QStandardItem(QStringLiteral("First")));
    button.addItem(new QStandardItem(QStringLiteral("Second")));
    // Fetched before the removal, because the test goes on to trigger this action after its item
    // has gone.
    QAction* second = actionNamed(button.buttonMenu(), QStringLiteral("Second"));
    button.model()->removeRow(1);
    QCOMPARE(button.actionItem(second), static_cast<QStandardItem*>(nullptr));
    QSignalSpy spy(&button, &UMenuButton::triggered);
    // Without an item behind it, the action neither emits triggered() nor changes the button's
    // text.
    second->trigger();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.text(), QStringLiteral("First"));
}

void TestUMenu::clearEmptiesMenuAndModel()
{
    UMenuButton button;
    // Several rounds show that the button can be filled again after clear() and that nothing piles
    // up from one round to the next.
    for (int round = 0; round < 3; ++round) {
        auto* parent = new QStandardItem(QStringLiteral("group"));
        auto* inner = new QStandardItem(QStringLiteral("inner"));
        inner->appendRow(new QStandardItem(QStringLiteral("deep leaf")));
        parent->appendRow(inner);
        button.addItem(parent);
        button.addItem(new QStandardItem(QStringLiteral("leaf")));
        // QPointer turns null when its object is destroyed, which shows that the action and the
        // submenu are really deleted and not just taken out of the menu.
        QPointer<QAction> leaf = actionNamed(button.buttonMenu(), QStringLiteral("leaf"));
        QPointer<QMenu> group = actionNamed(button.buttonMenu(), QStringLiteral("group"))->menu();
        button.clear();
        // Carries out pending deleteLater() calls now, as no event loop is running here that would
        // do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(leaf.isNull());
        QVERIFY(group.isNull());
        QVERIFY(button.buttonMenu()->actions().isEmpty());
        QCOMPARE(button.model()->rowCount(), 0);
    }
    // findChildren() searches at any depth, so a nested submenu left over from any of the three
    // rounds would be counted.
    QCOMPARE(button.buttonMenu()->findChildren<QMenu*>().size(), 0);
}

void TestUMenu::menuFollowsButtonWidth()
{
    UMenuButton button;
    button.setText(QStringLiteral("A text of some length"));
    // The call goes through QWidget, where sizeHint() is public; being virtual, it still gives the
    // button's own result.
    QCOMPARE(static_cast<QWidget&>(button).sizeHint().height(), 30);
    // A hidden widget gets its resize event only once it is shown, so the button must be visible
    // for resize() to reach the menu at once.
    button.show();
    button.resize(200, 24);
    QCOMPARE(button.buttonMenu()->width(), 200);
    // Equal minimum and maximum fix the menu's width to that of the button, whatever its entries
    // would need.
    QCOMPARE(button.buttonMenu()->minimumWidth(), 200);
    QCOMPARE(button.buttonMenu()->maximumWidth(), 200);
    // Shrinking needs the old minimum of 200 to be lowered as well, or the menu could not become
    // narrower.
    button.resize(90, 24);
    QCOMPARE(button.buttonMenu()->width(), 90);
    QCOMPARE(static_cast<QWidget&>(button).sizeHint().height(), 30);
}

void TestUMenu::elidesInTheMiddle()
{
    const QString text = QStringLiteral("Beginning of a long source name and its very end");
    UMenuButton button;
    button.resize(150, 30);
    button.setText(text);
    // The picture of the full text as the button shortens it. Setting a text that was shortened
    // beforehand must give the same picture if the button uses the same mode and width.
    const QImage drawn = TestSupport::render(&button);

    // The content area starts at x = 10 and ends 1 px inside the right edge.
    const QFontMetrics metrics(button.font());
    // 150 - 11 leaves 139 px for the text: 10 px are taken on the left and 1 px on the right.
    const QString middle = metrics.elidedText(text, Qt::ElideMiddle, 150 - 11);
    const QString right = metrics.elidedText(text, Qt::ElideRight, 150 - 11);
    // If the text fitted, or if both modes gave the same string, the comparisons below would prove
    // nothing.
    QVERIFY(middle != text && middle != right);
    button.setText(middle);
    QCOMPARE(TestSupport::render(&button), drawn);
    button.setText(right);
    QVERIFY(TestSupport::render(&button) != drawn);
}

// The state is a list of words that border() applies one by one. The combined rows fix the
// priority: down wins over hover, and disabled wins over hover.
void TestUMenu::border_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("normal") << QStringLiteral("normal") << QColor(QStringLiteral("#43434B"));
    QTest::newRow("hover") << QStringLiteral("hover") << QColor(QStringLiteral("#C5DDFE"));
    QTest::newRow("down") << QStringLiteral("down") << QColor(QStringLiteral("#2F54EB"));
    QTest::newRow("hovered and down") << QStringLiteral("hover down") << QColor(QStringLiteral("#2F54EB"));
    QTest::newRow("disabled") << QStringLiteral("disabled") << QColor(67, 67, 75, 76);
    QTest::newRow("hovered, disabled") << QStringLiteral("hover disabled") << QColor(67, 67, 75, 76);
}

void TestUMenu::border()
{
    QFETCH(QString, state);
    QFETCH(QColor, pen);

    UMenuButton button;
    button.resize(120, 30);
    if (state.contains(QLatin1String("hover"))) {
        // A synthetic Enter event sets the hover state without moving the real pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QVERIFY(button.isHovered());
    }
    if (state.contains(QLatin1String("down")))
        button.setDown(true);
    if (state.contains(QLatin1String("disabled")))
        button.setEnabled(false);

    const QImage image = TestSupport::render(&button);
    const QColor body(QStringLiteral("#39393F"));
    // The 1-px outline runs along y = 1.0 and so covers half of pixel row 1.
    const QColor expected = blend(body, pen, 0.5 * pen.alphaF());
    // x = 60 is the middle of the top edge, clear of the corners. The later sample at (5, 6) lies
    // inside the outline and left of the text area, so it must show the plain body colour.
    const QColor actual = TestSupport::pixel(image, QPoint(60, 1));
    QVERIFY2(TestSupport::near(actual, expected, 6), qPrintable(actual.name() + QLatin1Char(' ') + expected.name()));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(5, 6)), body));
}

void TestUMenu::clickInOpenMenu()
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new UMenuButton(&window);
    button->setGeometry(10, 10, 160, 30);
    button->addItem(new QStandardItem(QStringLiteral("First")));
    button->addItem(new QStandardItem(QStringLiteral("Second")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(button, &UMenuButton::triggered);
    QPointer<QMenu> menu = button->buttonMenu();
    bool clicked = false;
    // Set up before showMenu(), because the click has to come from within the menu's own event
    // loop. If the menu is not visible by then, clicked stays false and the test fails below.
    QTimer::singleShot(100, menu, [&] {
        if (!menu->isVisible())
            return;
        const QRect geometry = menu->actionGeometry(actionNamed(menu, QStringLiteral("Second")));
        // The move makes the entry under the pointer the active one before the click;
        // actionGeometry() is in the menu's coordinates, as both mouse calls expect.
        QTest::mouseMove(menu, geometry.center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, geometry.center());
        clicked = true;
    });
    // A failed click must not leave the menu's loop running.
    QTimer::singleShot(3000, menu, [&] { menu->hide(); });
    button->showMenu();

    QVERIFY(clicked);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(button->text(), QStringLiteral("Second"));
    QCOMPARE(menu->width(), 160);
    QVERIFY(!menu->isVisible());
}

// The button is deleted inside its own triggered() signal while showMenu() is still running. Code
// that runs after the signal must not touch the button any more.
void TestUMenu::deletedByItsOwnSignal()
{
    QWidget window;
    window.resize(300, 200);
    // A QPointer, since the lambda below deletes the button and the test then has to see that it
    // is gone.
    QPointer<UMenuButton> button = new UMenuButton(&window);
    button->setGeometry(10, 10, 160, 30);
    button->addItem(new QStandardItem(QStringLiteral("Keep")));
    auto* group = new QStandardItem(QStringLiteral("Group"));
    group->appendRow(new QStandardItem(QStringLiteral("Remove")));
    button->addItem(group);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A host that drops the button when an action is chosen.
    connect(button.data(), &UMenuButton::triggered, &window, [&] { delete button.data(); });

    QPointer<QMenu> menu = button->buttonMenu();
    QPointer<QMenu> subMenu = actionNamed(menu, QStringLiteral("Group"))->menu();
    // Chosen in the submenu, so two menus are busy delivering it.
    QTimer::singleShot(100, &window, [&] {
        if (!menu || !menu->isVisible())
            return;
        menu->setActiveAction(actionNamed(menu, QStringLiteral("Group")));
        QTest::keyClick(menu, Qt::Key_Right);
    });
    QTimer::singleShot(300, &window, [&] {
        // Both pointers are checked before use, because the menus may be destroyed before a timer
        // fires.
        if (!subMenu || !subMenu->isVisible())
            return;
        const QRect geometry = subMenu->actionGeometry(actionNamed(subMenu, QStringLiteral("Remove")));
        QTest::mouseMove(subMenu, geometry.center());
        QTest::mouseClick(subMenu, Qt::LeftButton, Qt::NoModifier, geometry.center());
    });
    // Closes whatever is still open if a step above failed, so that showMenu() returns and the
    // checks can report it.
    QTimer::singleShot(3000, &window, [&] {
        if (subMenu)
            subMenu->hide();
        if (menu)
            menu->hide();
    });
    button->showMenu();
    QVERIFY(button.isNull());
    // The menu may go a little later than the button, so this keeps processing events until the
    // menu is destroyed or the wait times out.
    QTRY_VERIFY(menu.isNull());
}

void TestUMenu::statusDots()
{
    UMenu menu(QStringLiteral("Devices"), nullptr);
    QCOMPARE(menu.title(), QStringLiteral("Devices"));
    // A plain known background makes the expected blends computable, and the 40 px of right
    // padding keep the text away from the dots.
    menu.setStyleSheet(QStringLiteral("QMenu { background: rgb(48, 48, 48); border: none; }"
                                      "QMenu::item { padding: 6px 40px 6px 10px; }"));
    QAction* shown = menu.addAction(QStringLiteral("Online"));
    QAction* dimmed = menu.addAction(QStringLiteral("Disabled"));
    QAction* hidden = menu.addAction(QStringLiteral("Quiet"));
    dimmed->setEnabled(false);

    // A null action must be accepted without effect.
    menu.setActionStatus(nullptr, true, Qt::red);
    menu.setActionStatus(shown, true, Qt::red);
    // A second call for the same action replaces its colour, so the dot must come out green and
    // not red.
    menu.setActionStatus(shown, true, QColor(0, 200, 0));
    menu.setActionStatus(dimmed, true, QColor(0, 200, 0));
    menu.setActionStatus(hidden, false, QColor(0, 200, 0));
    QCOMPARE(shown->property("StatusShow").toBool(), true);
    QCOMPARE(shown->property("StatusColor").value<QColor>(), QColor(0, 200, 0));
    QCOMPARE(hidden->property("StatusShow").toBool(), false);

    menu.adjustSize();
    const QImage image = TestSupport::render(&menu);
    const QColor background(48, 48, 48);
    // The dot is 8 px wide, starts 18 px left of the action's right edge and is centred
    // vertically. For an action at (0, 0) of 120 x 28 the centre is x = 120 - 18 + 4 = 106 and y =
    // 10 + 4 = 14. The geometry is read at each call, so it follows a changed layout.
    auto dotCentre = [&](QAction* action) {
        const QRect g = menu.actionGeometry(action);
        return QPoint(g.x() + g.width() - 18 + 4, g.y() + (g.height() - 8) / 2 + 4);
    };
    QVERIFY(TestSupport::near(TestSupport::pixel(image, dotCentre(shown)), QColor(0, 200, 0), 3));
    // A disabled action's dot is painted at 0.3 opacity: green (0, 200, 0) over (48, 48, 48) gives
    // (34, 94, 34).
    QVERIFY(TestSupport::near(TestSupport::pixel(image, dotCentre(dimmed)), blend(background, QColor(0, 200, 0), 0.3), 4));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, dotCentre(hidden)), background, 3));

    // An invisible action shows no dot.
    shown->setVisible(false);
    menu.adjustSize();
    const QImage after = TestSupport::render(&menu);
    QVERIFY(TestSupport::near(TestSupport::pixel(after, dotCentre(dimmed)), blend(background, QColor(0, 200, 0), 0.3), 4));
}

void TestUMenu::deletedStatusActionIsDropped()
{
    UMenu menu;
    // Created without a parent, and addAction() does not take ownership of an existing action, so
    // the test may delete it itself.
    auto* own = new QAction(QStringLiteral("Transient"), nullptr);
    menu.addAction(own);
    QAction* kept = menu.addAction(QStringLiteral("Kept"));
    menu.setActionStatus(own, true, Qt::red);
    menu.setActionStatus(kept, true, Qt::blue);
    // QAction's destructor takes the action out of the menu, but the record made by
    // setActionStatus() is the menu's own and has to be dropped as well.
    delete own;
    menu.adjustSize();
    // Painting reads every listed action; the deleted one must be gone.
    TestSupport::render(&menu);
    QCOMPARE(menu.actions().size(), 1);
}

TESSERA_TEST_MAIN(TestUMenu)
#include "tst_umenu.moc"
