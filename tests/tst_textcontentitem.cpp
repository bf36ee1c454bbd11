/*
 * Exercises an editable text item in a graphics scene: its colours, its signals, how editing ends
 * and how it paints. Input is made up of synthetic events that the helpers hand straight to the
 * item, so no view, window or real focus is needed. Items added to a scene are owned by it and are
 * not deleted by the tests, except where deletion is the subject. Signals arrive during the event
 * call, so counts are checked right after it without waiting.
 */
#include <tessera/textcontentitem.h>

#include "support/pixels.h"
#include "support/testmain.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>

namespace {

const QColor kNormal(230, 230, 230);
// Used for a pressed item and also for one marked by setSelect(true).
const QColor kPressed(58, 147, 252);

// Takes a position in item coordinates and derives the scene position from it.
// QGraphicsScene::sendEvent() does no hit testing, so even a release outside the item still
// reaches it. The item must already belong to this scene.
void sendMouse(QGraphicsScene& scene, QGraphicsItem* item, QEvent::Type type, const QPointF& itemPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    // buttons() lists what is still held after the event, so it is empty on release, while
    // button() names the one that caused it.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setPos(itemPos);
    event.setScenePos(item->mapToScene(itemPos));
    event.setAccepted(true);
    scene.sendEvent(item, &event);
}

// An editor inserts the event's text, not its key code, so a printable key needs both.
void sendKey(QGraphicsScene& scene, QGraphicsItem* item, int key, const QString& text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    scene.sendEvent(item, &event);
}

void sendFocusOut(QGraphicsScene& scene, QGraphicsItem* item)
{
    QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
    scene.sendEvent(item, &event);
}

} // namespace

class TestTextContentItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void textChangedSignal_data();
    void textChangedSignal();
    void editingFinishedOnce_data();
    void editingFinishedOnce();
    void keysEditWhileEditing();
    void pressAndRelease_data();
    void pressAndRelease();
    void moveEnabledLeavesPress();
    void borderPainting();
    void deletedFromSlot_data();
    void deletedFromSlot();
};

void TestTextContentItem::defaults()
{
    TextContentItem empty;
    TextContentItem item(QStringLiteral("Screen 1"));
    QCOMPARE(item.toPlainText(), QStringLiteral("Screen 1"));
    QVERIFY(empty.toPlainText().isEmpty());
    for (TextContentItem* each : {&empty, &item}) {
        QCOMPARE(each->type(), 65559);
        QCOMPARE(each->defaultTextColor(), kNormal);
        QCOMPARE(each->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(each->acceptedMouseButtons(), Qt::MouseButtons(Qt::LeftButton));
        QVERIFY(!each->acceptHoverEvents());
        QVERIFY(!each->acceptDrops());
    }
    QGraphicsItem* base = &item;
    // qgraphicsitem_cast compares type() with the class's Type constant. The downcast from the
    // base pointer works only while the two agree.
    QCOMPARE(qgraphicsitem_cast<TextContentItem*>(base), &item);

    item.setSelect(true);
    QCOMPARE(item.defaultTextColor(), kPressed);
    // The repeated call shows that the argument sets the state and does not toggle it.
    item.setSelect(true);
    QCOMPARE(item.defaultTextColor(), kPressed);
    item.setSelect(false);
    QCOMPARE(item.defaultTextColor(), kNormal);
}

void TestTextContentItem::textChangedSignal_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("plain text") << "plain";
    QTest::newRow("html") << "html";
    QTest::newRow("cursor insert") << "cursor";
}

void TestTextContentItem::textChangedSignal()
{
    QFETCH(QString, how);
    TextContentItem item(QStringLiteral("a"));
    QSignalSpy changed(&item, &TextContentItem::signal_textchanged);
    if (how == QLatin1String("plain")) {
        item.setPlainText(QStringLiteral("b"));
    } else if (how == QLatin1String("html")) {
        item.setHtml(QStringLiteral("<b>c</b>"));
    } else {
        QTextCursor cursor = item.textCursor();
        cursor.insertText(QStringLiteral("d"));
    }
    // One edit may raise the signal more than once, so only a minimum is required.
    QVERIFY(changed.count() >= 1);
}

void TestTextContentItem::editingFinishedOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("finished");
    QTest::newRow("Return") << int(Qt::Key_Return) << true << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 1;
    // Key 0 means that no key is sent and the focus loss alone ends the editing.
    QTest::newRow("focus out") << 0 << true << 1;
    QTest::newRow("Return while idle") << int(Qt::Key_Return) << false << 0;
    QTest::newRow("focus out while idle") << 0 << false << 0;
}

// Finishing must report once, switch interaction off, drop the selection and keep the text. An
// idle item reports nothing, so each row's expected count is 1 or 0.
void TestTextContentItem::editingFinishedOnce()
{
    QFETCH(int, key);
    QFETCH(bool, editing);
    QFETCH(int, finished);
    QGraphicsScene scene;
    auto* item = new TextContentItem(QStringLiteral("Cabinet"));
    scene.addItem(item);
    QSignalSpy spy(item, &TextContentItem::signal_editingFinished);

    if (editing) {
        item->setTextInteractionFlags(Qt::TextEditorInteraction);
        QTextCursor cursor = item->textCursor();
        // With everything selected, a Return that reached the editor would replace "Cabinet" with
        // a line break. The selection also gives the finish something to clear.
        cursor.select(QTextCursor::Document);
        item->setTextCursor(cursor);
    }
    if (key)
        sendKey(scene, item, key, QStringLiteral("\r"));
    // The focus loss that follows a finishing key adds nothing.
    sendFocusOut(scene, item);
    QCOMPARE(spy.count(), finished);
    QCOMPARE(item->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!item->textCursor().hasSelection());
    QCOMPARE(item->toPlainText(), QStringLiteral("Cabinet"));

    // A second round of editing ends again, also by focus loss.
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    sendFocusOut(scene, item);
    // One more than before in every row: ending the first round must not block the next report,
    // and an idle item must start reporting once it is edited.
    QCOMPARE(spy.count(), finished + 1);
}

void TestTextContentItem::keysEditWhileEditing()
{
    QGraphicsScene scene;
    auto* item = new TextContentItem(QStringLiteral("ab"));
    scene.addItem(item);
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    QTextCursor cursor = item->textCursor();
    // textCursor() returns a copy, so it must be set back to take effect. At the end of the text,
    // "c" gives "abc"; at the start it would give "cab".
    cursor.movePosition(QTextCursor::End);
    item->setTextCursor(cursor);
    QSignalSpy changed(item, &TextContentItem::signal_textchanged);
    sendKey(scene, item, Qt::Key_C, QStringLiteral("c"));
    QCOMPARE(item->toPlainText(), QStringLiteral("abc"));
    QVERIFY(changed.count() >= 1);
}

void TestTextContentItem::pressAndRelease_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("flags");
    QTest::newRow("inside") << true << 0;
    QTest::newRow("outside") << false << 0;
    // These flags switch on QGraphicsItem's own press handling, which must not change the colours
    // or the signal.
    QTest::newRow("inside, movable") << true << int(QGraphicsItem::ItemIsMovable);
    QTest::newRow("inside, selectable") << true << int(QGraphicsItem::ItemIsSelectable);
}

void TestTextContentItem::pressAndRelease()
{
    QFETCH(bool, inside);
    QFETCH(int, flags);
    QGraphicsScene scene;
    auto* item = new TextContentItem(QStringLiteral("Output 4"));
    scene.addItem(item);
    // An offset from the origin makes item and scene coordinates differ, so the signal's argument
    // shows which it uses: releasing at (6, 7) must give (106, 57). The press at (5, 5) would have
    // given (105, 55).
    item->setPos(100, 50);
    item->setFlags(QGraphicsItem::GraphicsItemFlags(flags));
    QSignalSpy pressed(item, &TextContentItem::signal_textPressed);

    sendMouse(scene, item, QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    QCOMPARE(item->defaultTextColor(), kPressed);
    const QPointF releaseAt = inside ? QPointF(6, 7) : item->boundingRect().bottomRight() + QPointF(20, 20);
    sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, releaseAt);
    // The colour returns wherever the button is released, but only a release inside counts as a
    // press of the text.
    QCOMPARE(item->defaultTextColor(), kNormal);
    QCOMPARE(pressed.count(), inside ? 1 : 0);
    if (inside)
        QCOMPARE(pressed.at(0).at(0).toPointF(), QPointF(106, 57));
}

void TestTextContentItem::moveEnabledLeavesPress()
{
    QGraphicsScene scene;
    auto* item = new TextContentItem(QStringLiteral("Output 4"));
    scene.addItem(item);
    item->setMoveEnable(true);
    // Built here and not by sendMouse(), because the accepted state must be read after delivery.
    // It starts as true, so false proves that the item ignored the press.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    event.setPos(QPointF(5, 5));
    event.setAccepted(true);
    scene.sendEvent(item, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(item->defaultTextColor(), kNormal);
}

void TestTextContentItem::borderPainting()
{
    QGraphicsScene scene;
    scene.setBackgroundBrush(Qt::black);
    auto* item = new TextContentItem(QStringLiteral("W"));
    scene.addItem(item);
    // The flag has to come first: setSelected() has no effect on an item that is not selectable.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(true);
    const QRectF rect = item->boundingRect();
    // The two-pixel border puts the item's top left corner at (2, 2) in the image, which is why
    // the sample points below add 2.
    scene.setSceneRect(rect.adjusted(-2, -2, 2, 2));

    // Each call renders a fresh image, so the shots before and after the border is switched on are
    // independent.
    const auto shot = [&scene] {
        QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        return image;
    };
    // The top edge, away from the text.
    const QPoint edge(int(rect.width() / 2) + 2, 2);
    const QPoint leftEdge(2, int(rect.height() / 2) + 2);

    QImage plain = shot();
    // Selected, yet no selection frame.
    QCOMPARE(TestSupport::pixel(plain, edge), QColor(Qt::black));
    QCOMPARE(TestSupport::pixel(plain, leftEdge), QColor(Qt::black));

    item->setHasBorder(true);
    QImage framed = shot();
    QVERIFY(TestSupport::near(TestSupport::pixel(framed, edge), Qt::white, 40));
    QVERIFY(TestSupport::near(TestSupport::pixel(framed, leftEdge), Qt::white, 40));
}

void TestTextContentItem::deletedFromSlot_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "return";
    QTest::newRow("focus out") << "focus";
    QTest::newRow("release") << "release";
}

// A slot may delete the item while the item is still emitting. Its handlers must therefore not
// touch any member after the signal, or this test would use freed memory.
void TestTextContentItem::deletedFromSlot()
{
    QFETCH(QString, how);
    QGraphicsScene scene;
    auto* item = new TextContentItem(QStringLiteral("Layer"));
    scene.addItem(item);
    QPointer<TextContentItem> guard(item);
    // Connected to both finishing signals, yet it runs once, because deleting the sender drops its
    // remaining connections.
    const auto kill = [item] { delete item; };
    connect(item, &TextContentItem::signal_editingFinished, this, kill);
    connect(item, &TextContentItem::signal_textPressed, this, kill);
    // Needed for the Return and focus rows, since an idle item does not report the end of editing.
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    if (how == QLatin1String("return")) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        scene.sendEvent(item, &event);
    } else if (how == QLatin1String("focus")) {
        QFocusEvent event(QEvent::FocusOut);
        scene.sendEvent(item, &event);
    } else {
        sendMouse(scene, item, QEvent::GraphicsSceneMousePress, QPointF(3, 3));
        sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, QPointF(3, 3));
    }
    QVERIFY(guard.isNull());
    // Destroying the item also takes it out of the scene, so no dangling entry may remain.
    QVERIFY(scene.items().isEmpty());
}

TESSERA_TEST_MAIN(TestTextContentItem)
#include "tst_textcontentitem.moc"
