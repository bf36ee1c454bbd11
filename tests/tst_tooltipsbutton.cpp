/*
 * Tests buttons that show an icon with a text, play a frame sequence or a movie in place of the
 * icon, or paint a status text and an address. Where the widgets offer no getter, the tests read
 * the labels through the layout or look for colours in a rendered picture. Animation is followed
 * by running the event loop and watching the icon label's pixmap change. One Fusion style is
 * created before the tests, lent to the buttons whose pixels are examined and deleted after the
 * last test. The closing tests feed in huge sizes, margins and texts and check that the results
 * stay bounded.
 */
#include "support/pixels.h"
#include "support/painterwarnings.h"
#include "support/testmain.h"

#include <tessera/ipbutton.h>
#include <tessera/tooltipsbutton.h>
#include <tessera/widgets/shadowtextwidget.h>

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <climits>

namespace {

// The labels are reached by their place in the layout: spacer, icon, text, spacer. Their object
// names would not do, since the button has setters that change them.
QLabel* iconLabel(ToolTipsButton& button)
{
    return qobject_cast<QLabel*>(button.layout()->itemAt(1)->widget());
}

QLabel* textLabel(ToolTipsButton& button)
{
    return qobject_cast<QLabel*>(button.layout()->itemAt(2)->widget());
}

// The frame number that the host's placeholder frame images encode in red.
int shownFrame(ToolTipsButton& button)
{
    // Returns -1 while no picture is shown. Otherwise the red value of the top left pixel is
    // divided by 9, so a red of 45 means frame 5.
    const QPixmap pixmap = iconLabel(button)->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return -1;
    return qRed(pixmap.toImage().pixel(0, 0)) / 9;
}

// Runs the event loop until `count` frame changes were seen and returns the
// frames in the order they were shown (the frame already shown not counted).
QVector<int> watchFrames(ToolTipsButton& button, int count)
{
    // A pixmap's cache key identifies its contents, so a new key means that the label was given
    // another picture. After 10 s the loop gives up and returns a shorter list, which then fails
    // the caller's comparison instead of hanging the run.
    QVector<int> frames;
    qint64 lastKey = iconLabel(button)->pixmap(Qt::ReturnByValue).cacheKey();
    QElapsedTimer clock;
    clock.start();
    while (frames.size() < count && clock.elapsed() < 10000) {
        // One pass at a time fires the frame timer at most once.
        QCoreApplication::processEvents();
        const QPixmap pixmap = iconLabel(button)->pixmap(Qt::ReturnByValue);
        const qint64 key = pixmap.cacheKey();
        // An emptied label also changes the key, but it is not a frame and is passed over.
        if (key != lastKey && !pixmap.isNull()) {
            lastKey = key;
            frames.append(shownFrame(button));
        }
    }
    return frames;
}

// The 64 by 48 picture has a ratio of 4 to 3, so the scaled sizes expected by the tests come out
// as whole numbers.
QImage solidIcon(const QColor& color)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Leftmost column holding a pixel accepted by `match`, or -1.
template <typename Match>
int leftmost(const QImage& image, Match match)
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (match(QColor::fromRgba(image.pixel(x, y))))
                return x;
    return -1;
}

QColor statusColour(int status)
{
    // The colours expected for each status. A value without a case of its own falls to the
    // default, green, as 0 does.
    switch (status) {
    case 1:
        return QColor(0xFF, 0xA8, 0x00);
    case 2:
        return QColor(0xE2, 0x38, 0x38);
    case 3:
        return QColor(255, 255, 255, 76);
    default:
        return QColor(0x31, 0xC2, 0x7C);
    }
}

// A flat Fusion button paints no panel, so every pixel painted is text.
void prepare(QPushButton& button, QStyle* style)
{
    // setStyle does not take ownership, so many buttons can share the one style and the fixture
    // has to delete it. The large bold font gives strokes with pixels of full colour, and blue
    // text can be told from a red status.
    button.setStyle(style);
    button.setFlat(true);
    QFont font = button.font();
    font.setPixelSize(28);
    font.setBold(true);
    button.setFont(font);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    button.setPalette(palette);
    button.resize(320, 40);
}

} // namespace

class TestToolTipsButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void orientation_data();
    void orientation();
    void setters();
    void iconSize();
    void framesStepAndWrap();
    void stopGifRewinds();
    void intervalAtNextStart();
    void movie();
    void deletedWhileAnimating();

    void ipAddressPosition_data();
    void ipAddressPosition();
    void ipCheckedBorder();
    void shadowIPButton();
    void shadowIPStatusColour_data();
    void shadowIPStatusColour();
    void extremeSizesAreBounded();
    void longTextKeepsWindowBounded_data();
    void longTextKeepsWindowBounded();

private:
    // Created before the first test and deleted after the last. The buttons that borrow it are
    // locals of the tests, so none of them outlives it.
    QStyle* m_fusion = nullptr;
};

void TestToolTipsButton::initTestCase()
{
    m_fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(m_fusion);
}

void TestToolTipsButton::cleanupTestCase()
{
    delete m_fusion;
}

void TestToolTipsButton::orientation_data()
{
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<int>("orientation");
    // The first row leaves the argument out and expects the same layout as the second, which
    // passes vertical explicitly.
    QTest::newRow("default") << true << int(Qt::Vertical);
    QTest::newRow("vertical") << false << int(Qt::Vertical);
    QTest::newRow("horizontal") << false << int(Qt::Horizontal);
}

void TestToolTipsButton::orientation()
{
    QFETCH(bool, useDefault);
    QFETCH(int, orientation);
    QWidget host;
    ToolTipsButton* button = useDefault ? new ToolTipsButton(&host)
                                        : new ToolTipsButton(&host, Qt::Orientation(orientation));
    auto* layout = qobject_cast<QBoxLayout*>(button->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    // A spacer at each end keeps the icon and the text together in the middle when the button is
    // larger than they are.
    QCOMPARE(layout->count(), 4);
    QVERIFY(layout->itemAt(0)->spacerItem());
    QVERIFY(layout->itemAt(3)->spacerItem());
    QLabel* icon = iconLabel(*button);
    QLabel* text = textLabel(*button);
    QVERIFY(icon && text);

    button->setIcon(QIcon(QPixmap::fromImage(solidIcon(Qt::red))));
    button->setText(QStringLiteral("Loading"));
    button->resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (orientation == Qt::Vertical) {
        QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignHCenter);
        QVERIFY(icon->geometry().bottom() <= text->geometry().top());
        // QRect::center() rounds to whole pixels, so centred labels of odd and even width can
        // differ by one. At x = 90, a width of 20 gives 99 and a width of 21 gives 100.
        QVERIFY(qAbs(icon->geometry().center().x() - text->geometry().center().x()) <= 1);
    } else {
        QCOMPARE(layout->direction(), QBoxLayout::LeftToRight);
        QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignVCenter);
        QVERIFY(icon->geometry().right() <= text->geometry().left());
        QVERIFY(qAbs(icon->geometry().center().y() - text->geometry().center().y()) <= 1);
    }
}

void TestToolTipsButton::setters()
{
    QWidget host;
    auto* button = new ToolTipsButton(&host);
    button->setText(QStringLiteral("Please wait"));
    QCOMPARE(textLabel(*button)->text(), QStringLiteral("Please wait"));
    button->setSpacing(9);
    QCOMPARE(button->layout()->spacing(), 9);
    // Style sheet rules can select a widget by its object name, so this setter changes which rules
    // apply to the icon.
    button->setIconObjectName(QStringLiteral("loadingIcon"));
    QCOMPARE(iconLabel(*button)->objectName(), QStringLiteral("loadingIcon"));
    button->setLabelStyle(QStringLiteral("loadingText"));
    QCOMPARE(textLabel(*button)->objectName(), QStringLiteral("loadingText"));
    // A child of a hidden window reports itself as not visible, so the host has to be shown before
    // isVisible() can tell anything about the label.
    host.show();
    QVERIFY(textLabel(*button)->isVisible());
    button->setTextVisible(false);
    QVERIFY(!textLabel(*button)->isVisible());
    button->setTextVisible(true);
    QVERIFY(textLabel(*button)->isVisible());
}

void TestToolTipsButton::iconSize()
{
    ToolTipsButton button;
    const QIcon icon(QPixmap::fromImage(solidIcon(Qt::green)));
    button.setIcon(icon);
    // The picture keeps its ratio when it is scaled down: 20 wide gives 20 * 48 / 64 = 15 high.
    QCOMPARE(iconLabel(button)->pixmap(Qt::ReturnByValue).size(), QSize(20, 15));

    button.setIconSize(QSize(32, 24));
    QCOMPARE(iconLabel(button)->minimumSize(), QSize(32, 24));
    QCOMPARE(iconLabel(button)->maximumSize(), QSize(32, 24));
    // The size applies to the next icon, not the one shown.
    QCOMPARE(iconLabel(button)->pixmap(Qt::ReturnByValue).size(), QSize(20, 15));
    button.setIcon(icon);
    QCOMPARE(iconLabel(button)->pixmap(Qt::ReturnByValue).size(), QSize(32, 24));

    // One negative side rejects the whole size. The valid height of 10 is not taken over either,
    // and the label and the next icon stay at 32 by 24.
    button.setIconSize(QSize(-5, 10));
    QCOMPARE(iconLabel(button)->maximumSize(), QSize(32, 24));
    button.setIcon(icon);
    QCOMPARE(iconLabel(button)->pixmap(Qt::ReturnByValue).size(), QSize(32, 24));

    // An icon that cannot be loaded leaves the label empty.
    button.setIcon(QIcon(QStringLiteral(":/monitor/resource/loading/no_such_frame.png")));
    QVERIFY(iconLabel(button)->pixmap(Qt::ReturnByValue).isNull());
}

void TestToolTipsButton::framesStepAndWrap()
{
    ToolTipsButton button;
    button.setStartTime(0); // ignored: a zero interval would spin the loop
    button.setStartTime(2);
    button.startGif();
    button.startGif(); // already running: no second start
    const QVector<int> frames = watchFrames(button, 30);
    button.stopGif();
    // The length is checked before the contents because the watching may have timed out with fewer
    // frames.
    QCOMPARE(frames.size(), 30);
    // The sequence has 26 frames, 0 to 25. Thirty changes go past its end: change 25 shows frame
    // 25, change 26 shows frame 0 again and the last one, 29, shows frame 3.
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i], i % 26);
}

void TestToolTipsButton::stopGifRewinds()
{
    ToolTipsButton button;
    button.setStartTime(2);
    button.startGif();
    // Five changes end on frame 4. A mere pause would go on with frame 5 after the restart,
    // whereas a rewind begins with 0 again.
    QVector<int> frames = watchFrames(button, 5);
    QCOMPARE(frames.last(), 4);
    button.stopGif();
    button.stopGif(); // not running: nothing to reset
    button.startGif();
    frames = watchFrames(button, 3);
    QCOMPARE(frames, (QVector<int>{0, 1, 2}));
    button.stopGif();
}

void TestToolTipsButton::intervalAtNextStart()
{
    ToolTipsButton button;
    button.setStartTime(5000);
    button.startGif();
    button.setStartTime(2); // the running timer keeps its 5 s interval
    // Sixty milliseconds are plenty for a 2 ms timer and far too few for a 5 s one. The empty
    // label shows that the old interval is still in force, and also that starting shows no frame
    // before the first tick.
    QTest::qWait(60);
    QVERIFY(iconLabel(button)->pixmap(Qt::ReturnByValue).isNull());
    // Stopping and starting again takes up the 2 ms set earlier.
    button.stopGif();
    button.startGif();
    QCOMPARE(watchFrames(button, 3), (QVector<int>{0, 1, 2}));
    button.stopGif();
}

void TestToolTipsButton::movie()
{
    ToolTipsButton button;
    // Without a movie these do nothing.
    button.startMovie();
    button.stopMovie();
    QVERIFY(!iconLabel(button)->movie());

    const QString path = QStringLiteral(":/image/messagebox/loading.gif");
    button.setMovie(path);
    // Setting a movie starts it at once. The guarded pointer is needed because the later
    // replacement deletes this movie, and the test has to see that happen.
    QPointer<QMovie> first = iconLabel(button)->movie();
    QVERIFY(first);
    QCOMPARE(first->fileName(), path);
    // The label is the movie's parent, so the movie is deleted together with it.
    QCOMPARE(first->parent(), iconLabel(button));
    QCOMPARE(first->state(), QMovie::Running);

    button.stopMovie();
    QCOMPARE(first->state(), QMovie::NotRunning);
    button.startMovie();
    QCOMPARE(first->state(), QMovie::Running);

    // A new movie replaces the old one, which is no longer left running.
    button.setMovie(path);
    QPointer<QMovie> second = iconLabel(button)->movie();
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(first.isNull());
    // Counting the label's children shows that the replaced movie was really deleted and does not
    // pile up with each call.
    QCOMPARE(iconLabel(button)->findChildren<QMovie*>().size(), 1);
}

void TestToolTipsButton::deletedWhileAnimating()
{
    auto* button = new ToolTipsButton;
    button->setStartTime(1);
    button->startGif();
    // Both kinds of animation are running when the button is deleted.
    button->setMovie(QStringLiteral(":/image/messagebox/loading.gif"));
    QTest::qWait(20);
    delete button;
    // The loop runs once more after the deletion. A timer or movie that still pointed to the
    // button would fire now.
    QTest::qWait(20);
}

void TestToolTipsButton::ipAddressPosition_data()
{
    QTest::addColumn<bool>("textVisible");
    QTest::addColumn<int>("margin");
    QTest::newRow("address only") << false << 10;
    QTest::newRow("address only, margin 30") << false << 30;
    QTest::newRow("status and address") << true << 10;
}

void TestToolTipsButton::ipAddressPosition()
{
    QFETCH(bool, textVisible);
    QFETCH(int, margin);
    IPButton button;
    prepare(button, m_fusion);
    button.setText(QStringLiteral("Online"));
    button.setIP(QStringLiteral("10.0.0.1"));
    // Status 2 paints the status text red while the address stays blue, so each can be located by
    // its colour alone.
    button.setStatus(2);
    button.setLeftMargin(margin);
    button.setTextVisible(textVisible);

    const QImage image = TestSupport::render(&button);
    // The limits leave room for blended edges: pixels at most half opaque are dropped. Pure blue
    // passes as the address, and the status red of 0xE2, 0x38, 0x38 has red 226 and blue 56.
    auto isAddress = [](const QColor& c) { return c.alpha() > 128 && c.blue() > 128 && c.red() < 100; };
    auto isStatus = [](const QColor& c) { return c.alpha() > 128 && c.red() > 128 && c.blue() < 100; };
    const int address = leftmost(image, isAddress);
    const int status = leftmost(image, isStatus);
    // Without the status text the address begins at the margin. With it the text's width and 5 px
    // are added: a margin of 10 and a text of 90 px give 105.
    const int expected = textVisible ? margin + button.fontMetrics().horizontalAdvance(button.text()) + 5 : margin;
    // A glyph's ink may begin slightly to the right of its origin, hence the tolerance of 4 px, to
    // that side only.
    QVERIFY2(address >= expected && address <= expected + 4, qPrintable(QString::number(address)));
    if (textVisible)
        QVERIFY2(status >= margin && status <= margin + 4, qPrintable(QString::number(status)));
    else
        QCOMPARE(status, -1);
}

void TestToolTipsButton::ipCheckedBorder()
{
    IPButton button;
    prepare(button, m_fusion);
    button.setCheckable(true);
    button.setChecked(true);
    const QColor black(0, 0, 0);
    QImage image = TestSupport::render(&button);
    const int w = image.width();
    const int h = image.height();
    // The middle of each of the four sides is sampled, which keeps the test independent of how the
    // corners are drawn.
    for (const QPoint& p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        QVERIFY2(TestSupport::near(TestSupport::pixel(image, p), black), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

    // The border needs two conditions, the checked state and the switch. Each is taken away in
    // turn while the other holds.
    button.setIsPaintCheckedBorder(false);
    image = TestSupport::render(&button);
    QVERIFY(!TestSupport::near(TestSupport::pixel(image, QPoint(w - 1, h / 2)), black));

    button.setIsPaintCheckedBorder(true);
    button.setChecked(false);
    image = TestSupport::render(&button);
    QVERIFY(!TestSupport::near(TestSupport::pixel(image, QPoint(0, h / 2)), black));
}

void TestToolTipsButton::shadowIPButton()
{
    QWidget host;
    auto* button = new ShadowIPButton(&host);
    const QList<ShadowTextWidget*> shadows = button->findChildren<ShadowTextWidget*>();
    // findChildren follows the order of the children. The first is used as the text and the second
    // as the address, so creating them the other way round would swap the two here.
    QCOMPARE(shadows.size(), 2);
    ShadowTextWidget* text = shadows[0];
    ShadowTextWidget* address = shadows[1];
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(button->isVisible());
    QVERIFY(!text->isVisible());
    QVERIFY(!address->isVisible());

    const QFontMetrics metrics(address->font());
    button->setIP(QStringLiteral("192.168.1.20"));
    // The widget sizes itself to its text plus 16 px across and 8 px down. A text of 90 px in a
    // font 15 px high gives 106 by 23.
    QCOMPARE(address->size(), QSize(metrics.horizontalAdvance(QStringLiteral("192.168.1.20")) + 16, metrics.height() + 8));
    button->setShadowText(QStringLiteral("Offline"));
    QCOMPARE(text->width(), metrics.horizontalAdvance(QStringLiteral("Offline")) + 16);

    // Here the switch shows and hides both parts. In IPButton it governs only the status text, and
    // the address is painted either way.
    button->setTextVisible(true);
    QVERIFY(text->isVisible());
    QVERIFY(address->isVisible());
    button->setTextVisible(false);
    QVERIFY(!text->isVisible());
    QVERIFY(!address->isVisible());

    // The layout keeps the margin it was built with.
    QCOMPARE(button->layout()->contentsMargins().left(), 10);
    button->setLeftMargin(30);
    QCOMPARE(button->layout()->contentsMargins().left(), 10);
}

void TestToolTipsButton::shadowIPStatusColour_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("0 green") << 0;
    QTest::newRow("1 amber") << 1;
    QTest::newRow("2 red") << 2;
    // The last row is a status without a colour of its own and has to fall back to green.
    QTest::newRow("9 green") << 9;
}

void TestToolTipsButton::shadowIPStatusColour()
{
    QFETCH(int, status);
    ShadowIPButton button;
    button.setStyle(m_fusion);
    button.setFlat(true);
    button.resize(300, 40);
    // The shadow widgets size themselves by their own font; make it as large
    // as the 14-pixel painting font so nothing is clipped.
    for (ShadowTextWidget* widget : button.findChildren<ShadowTextWidget*>()) {
        QFont font = widget->font();
        font.setPixelSize(16);
        // The qualified call sets the font of the plain widget, past a setFont that the class
        // itself may declare.
        widget->QWidget::setFont(font);
    }
    // Upright strokes give pixels fully covered by the text colour; slanted or thin ones might
    // offer only blended shades.
    button.setShadowText(QStringLiteral("IIIIIIII"));
    button.setIP(QStringLiteral("1.1.1.1"));
    button.setStatus(status);
    button.setTextVisible(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QImage image = TestSupport::render(&button);
    const QColor want = statusColour(status);
    // It is enough that one pixel comes within 12 of the wanted colour. Both loops end at the
    // first hit.
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = TestSupport::near(TestSupport::pixel(image, QPoint(x, y)), want, 12);
    QVERIFY(found);
}

void TestToolTipsButton::extremeSizesAreBounded()
{
    QTemporaryDir dir;
    // The directory is declared before the icon made from it. Locals are destroyed in reverse
    // order, so the directory is removed last.
    const QIcon icon = svgIcon(dir);
    // The object exists before the first painting, and the count is read after the last, so the
    // final comparison covers the renderings in between.
    const PainterWarnings warnings;

    // A huge icon size is bounded to a 4096-pixel picture, not grown into a
    // window of that size.
    ToolTipsButton tips;
    tips.setIconSize(QSize(100000, 100000));
    QCOMPARE(iconLabel(tips)->maximumSize(), QSize(4096, 4096));
    // The two sides are bounded separately: the width drops to 4096 and the height of 50 is kept.
    tips.setIconSize(QSize(INT_MAX, 50));
    QCOMPARE(iconLabel(tips)->maximumSize(), QSize(4096, 50));
    tips.setIcon(icon);
    QVERIFY(iconLabel(tips)->pixmap(Qt::ReturnByValue).width() <= 4096);
    tips.setSpacing(INT_MAX);
    // A spacing of INT_MAX would overflow as soon as the layout added a label's height to it. The
    // hint must stay below 1 << 22, which is 4,194,304.
    QVERIFY(tips.sizeHint().height() < (1 << 22));
    // A zero size, unlike a negative one, is not ignored: the next icon leaves the label without a
    // picture.
    tips.setIconSize(QSize(0, 0));
    tips.setIcon(icon);
    QVERIFY(iconLabel(tips)->pixmap(Qt::ReturnByValue).isNull());

    IPButton ip;
    ShadowIPButton shadow;
    // The casts give both pointers one type, which the braced list needs.
    for (QPushButton* button : {static_cast<QPushButton*>(&ip), static_cast<QPushButton*>(&shadow)}) {
        prepare(*button, m_fusion);
        button->setText(QStringLiteral("Online"));
        button->setIcon(icon);
        button->setIconSize(QSize(100000, 100000));
    }
    ip.setTextVisible(true);
    // Both ends of the int range are tried because the margin enters sums: INT_MAX plus a text
    // width would overflow. The pictures are not examined; painting merely has to finish without a
    // warning.
    for (int margin : {INT_MAX, INT_MIN}) {
        ip.setLeftMargin(margin);
        shadow.setLeftMargin(margin);
        TestSupport::render(&ip);
        TestSupport::render(&shadow);
    }
    QCOMPARE(PainterWarnings::count(), 0);
}

void TestToolTipsButton::longTextKeepsWindowBounded_data()
{
    QTest::addColumn<bool>("shadowIP");
    QTest::newRow("tool tips button") << false;
    QTest::newRow("shadow IP button") << true;
}

void TestToolTipsButton::longTextKeepsWindowBounded()
{
    QFETCH(bool, shadowIP);
    // A text some 900,000 pixels wide: the window stays within a picture's
    // edge or two, however long the text.
    const QString text(100000, QLatin1Char('W'));
    ShadowIPButton* ip = shadowIP ? new ShadowIPButton : nullptr;
    ToolTipsButton* tips = shadowIP ? nullptr : new ToolTipsButton;
    // Exactly one of the two pointers is set, depending on the row. The scoped pointer owns that
    // button through the common base and deletes it when the test ends.
    QScopedPointer<QWidget> button(ip ? static_cast<QWidget*>(ip) : tips);
    if (ip)
        ip->setTextVisible(true);
    // The button is shown before it gets its text, so the growth has to pass through the layout of
    // a visible window.
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.data()));
    if (ip) {
        ip->setShadowText(text);
        ip->setIP(text);
    } else {
        tips->setText(text);
        // Bounding the width must not cut the stored text: the label still returns all 100,000
        // characters.
        QCOMPARE(textLabel(*tips)->text(), text);
    }
    // The layout requests travel up one widget per pass.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    // The bound allows two parts of 4096 px side by side and 64 px for what lies around them, 8256
    // in all. The loop below then holds each child to 4096 by itself.
    QVERIFY2(button->width() <= 2 * 4096 + 64, qPrintable(QString::number(button->width())));
    for (QWidget* part : button->findChildren<QWidget*>())
        QVERIFY2(part->width() <= 4096, qPrintable(QString::number(part->width())));
}

TESSERA_TEST_MAIN(TestToolTipsButton)
#include "tst_tooltipsbutton.moc"
