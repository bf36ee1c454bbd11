#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/layoutbutton.h>

#include <QSignalSpy>

using tessera::LayoutButton;

namespace {

const QColor kBackground(12, 14, 21);

QImage thumbnail(const LayoutButton& button)
{
    return button.icon().pixmap(QSize(68, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Outline colours seen through antialiasing: tell the types apart by hue.
bool isBlue(const QColor& c) // "#004ED3"
{
    return c.blue() > 150 && c.red() < 40 && c.green() > 40;
}

bool isPurple(const QColor& c) // "#9841EF"
{
    return c.red() > 110 && c.blue() > 170 && c.green() < 90;
}

QToolButton* deleteButton(LayoutButton& button)
{
    return button.findChild<QToolButton*>(QStringLiteral("DeleteTestPictureBtn"));
}

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestLayoutButton : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void defaultThumbnail();
    void fittingTableShowsEveryBlock();
    void emptyThumbnail();
    void outline();
    void deleteButtonFollowsHover();
    void deleteButtonClick();
    void deleteButtonLook_data();
    void deleteButtonLook();
};

void TestLayoutButton::construction()
{
    LayoutButton button;
    QCOMPARE(button.objectName(), QStringLiteral("LayoutButton"));
    QCOMPARE(button.size(), QSize(70, 42));
    QCOMPARE(button.iconSize(), QSize(68, 40));
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(button.autoRaise());
    QToolButton* remove = deleteButton(button);
    QVERIFY(remove);
    QCOMPARE(remove->size(), QSize(14, 14));
    QCOMPARE(remove->pos(), QPoint(52, 4));
    QVERIFY(remove->isHidden());
    QVERIFY(remove->styleSheet().contains(QStringLiteral("QToolButton#DeleteTestPictureBtn")));
    // Table edits keep the size and the corner.
    button.setTableSize(2, 2);
    QCOMPARE(button.size(), QSize(70, 42));
    QCOMPARE(remove->pos(), QPoint(52, 4));
}

void TestLayoutButton::defaultThumbnail()
{
    LayoutButton button;
    const QImage image = thumbnail(button);
    QCOMPARE(image.size(), QSize(68, 40));
    // Only the middle of the 500 × 300 table shows: the border between cell
    // (1, 2) (type 2, purple) above and cell (2, 2) (type 1, blue) below
    // crosses the centre; the column borders at 200 and 300 stay outside.
    QVERIFY2(isPurple(TestSupport::pixel(image, QPoint(34, 19))), qPrintable(TestSupport::pixel(image, QPoint(34, 19)).name()));
    QVERIFY2(isBlue(TestSupport::pixel(image, QPoint(34, 21))), qPrintable(TestSupport::pixel(image, QPoint(34, 21)).name()));
    // Inside the blocks: their fill.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(34, 8)), QColor(0x1D, 0x22, 0x28), 2));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(34, 32)), QColor(0x1D, 0x22, 0x28), 2));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(2, 8)), QColor(0x1D, 0x22, 0x28), 2));
}

void TestLayoutButton::fittingTableShowsEveryBlock()
{
    LayoutButton button;
    button.setTableDimensions(66, 38); // cells 13 × 9; drawn box 64 × 35
    const QImage image = thumbnail(button);
    // Top-left block (type 1) near the top-left corner, bottom-right block
    // (type 2) near the bottom-right one: the box is centred.
    QVERIFY2(isBlue(TestSupport::pixel(image, QPoint(8, 3))), qPrintable(TestSupport::pixel(image, QPoint(8, 3)).name()));
    QVERIFY2(isPurple(TestSupport::pixel(image, QPoint(60, 37))),
             qPrintable(TestSupport::pixel(image, QPoint(60, 37)).name()));
    QVERIFY(isBlue(TestSupport::pixel(image, QPoint(60, 3))));    // (0, 4): type 1
    QVERIFY(isPurple(TestSupport::pixel(image, QPoint(8, 37)))); // (3, 0): type 2
    // The margins outside the box are background.
    QCOMPARE(TestSupport::pixel(image, QPoint(0, 20)), kBackground);
    QCOMPARE(TestSupport::pixel(image, QPoint(67, 20)), kBackground);

    // A merged block is one outline: no border through its middle.
    button.mergeCells(0, 0, 4, 5);
    const QImage merged = thumbnail(button);
    QVERIFY(isBlue(TestSupport::pixel(merged, QPoint(34, 3))));
    QVERIFY(TestSupport::near(TestSupport::pixel(merged, QPoint(34, 20)), QColor(0x1D, 0x22, 0x28), 2));
    QVERIFY(TestSupport::near(TestSupport::pixel(merged, QPoint(15, 20)), QColor(0x1D, 0x22, 0x28), 2));
}

void TestLayoutButton::emptyThumbnail()
{
    LayoutButton button;
    button.setTableDimensions(0, 0);
    const QImage image = thumbnail(button);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(TestSupport::pixel(image, QPoint(x, y)), kBackground);
}

void TestLayoutButton::outline()
{
    LayoutButton button;
    const QImage image = TestSupport::render(&button);
    const QColor outline(64, 73, 90);
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(35, 0)), outline, 3));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(35, 41)), outline, 3));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(0, 21)), outline, 3));
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(69, 21)), outline, 3));
    // The thumbnail sits inside, one pixel in.
    QVERIFY(isPurple(TestSupport::pixel(image, QPoint(35, 20))));
}

void TestLayoutButton::deleteButtonFollowsHover()
{
    LayoutButton button;
    QToolButton* remove = deleteButton(button);
    send(&button, QEvent::Enter);
    QVERIFY(remove->isHidden()); // not offered yet
    button.setIsShowDeleteBtn(true);
    QVERIFY(!remove->isHidden()); // pointer already over it: at once
    send(&button, QEvent::Leave);
    QVERIFY(remove->isHidden());
    send(&button, QEvent::Enter);
    QVERIFY(!remove->isHidden());
    button.setIsShowDeleteBtn(false);
    QVERIFY(remove->isHidden());
    send(&button, QEvent::Leave);

    button.setIsShowDeleteBtn(true); // pointer elsewhere: waits for the next enter
    QVERIFY(remove->isHidden());
    send(&button, QEvent::Enter);
    QVERIFY(!remove->isHidden());
}

void TestLayoutButton::deleteButtonClick()
{
    LayoutButton button;
    button.setIsShowDeleteBtn(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    send(&button, QEvent::Enter);
    QSignalSpy deleted(&button, &LayoutButton::signal_deleteButtonClicked);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mouseClick(deleteButton(button), Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(clicked.count(), 0);
    // The layout button itself clicks as a tool button.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(deleted.count(), 1);
}

void TestLayoutButton::deleteButtonLook_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("fillAlpha"); // inside the ring, off the cross
    QTest::newRow("rest") << QStringLiteral("rest") << 160 << 0;
    QTest::newRow("hover") << QStringLiteral("hover") << 200 << 0;
    QTest::newRow("pressed") << QStringLiteral("pressed") << 120 << 120;
    QTest::newRow("disabled") << QStringLiteral("disabled") << 100 << 0;
}

void TestLayoutButton::deleteButtonLook()
{
    QFETCH(QString, state);
    QFETCH(int, grey);
    QFETCH(int, fillAlpha);
    LayoutButton button;
    QToolButton* remove = deleteButton(button);
    if (state == QLatin1String("hover"))
        remove->setAttribute(Qt::WA_UnderMouse, true);
    else if (state == QLatin1String("pressed"))
        remove->setDown(true);
    else if (state == QLatin1String("disabled"))
        remove->setEnabled(false);
    const QImage image = TestSupport::render(remove);
    // The outer half of the ring's top, above any fill, shows the grey alone.
    const QColor ring = TestSupport::pixel(image, QPoint(7, 0));
    QVERIFY(ring.alpha() > 60);
    QVERIFY2(TestSupport::near(QColor(ring.rgb()), QColor(grey, grey, grey), 3), qPrintable(ring.name()));
    // Without the pressed fill the cross shows it too: (6, 6) lies on a diagonal.
    if (!fillAlpha) {
        const QColor cross = TestSupport::pixel(image, QPoint(6, 6));
        QVERIFY(cross.alpha() > 60);
        QVERIFY(TestSupport::near(QColor(cross.rgb()), QColor(grey, grey, grey), 3));
    }
    const QColor inside = TestSupport::pixel(image, QPoint(4, 7));
    QVERIFY2(qAbs(inside.alpha() - fillAlpha) <= 4, qPrintable(QString::number(inside.alpha())));
    if (fillAlpha)
        QVERIFY(TestSupport::near(QColor(inside.rgb()), QColor(60, 60, 60), 4));
}

TESSERA_TEST_MAIN(TestLayoutButton)
#include "tst_layoutbutton.moc"
