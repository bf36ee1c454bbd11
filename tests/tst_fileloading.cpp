/*
 * Checks an upload control that asks for a file and, once told a name, swaps its button for a row
 * showing that name. The tests drive the widgets through setters and simulated events, then read
 * back signals, visibility or rendered pixels. A click only sends a request: the frame changes
 * state when the host calls addFileSuccess or deleteFileSuccess, and it needs a row from
 * setSuccessWidget first. The last tests delete widgets from inside their own signals and pass
 * positions at the limits of int.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/loadfileframe.h>
#include <zrwidgets/qssloader.h>

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// findChild returns the first match or null, so this relies on the frame holding one upload
// button. The frame owns the button, and the pointer dies with it.
loadFileButton* uploadButton(loadFileFrame& frame)
{
    return frame.findChild<loadFileButton*>();
}

// A success row that only records what it was told.
class RecordingRow : public abstractFileSuccessFrame
{
public:
    // Gets one entry per setFileName call, in call order, so a test can tell a call that never
    // came from one that came twice.
    QStringList names;
    void setFileName(const QString& name) override { names << name; }
};

// Forces the state through attributes and flags, without showing the frame or sending mouse
// events. "normal" matches no branch and leaves the button as built. The button dies with the
// local frame, so the image must be taken before returning.
QImage renderState(const QString& state)
{
    loadFileFrame frame;
    frame.setHintText(QStringLiteral("Upload"));
    frame.setAddBtnIconPostion(QPoint(10, 7));
    frame.setAddBtnTextOfIconOffset(6);
    frame.setFrameFixedSize(240, 30);
    loadFileButton* button = uploadButton(frame);
    // WA_UnderMouse is the flag behind QWidget::underMouse(), so setting it gives a hover state
    // that does not depend on where the real pointer is.
    if (state == QLatin1String("hover"))
        button->setAttribute(Qt::WA_UnderMouse, true);
    else if (state == QLatin1String("pressed"))
        button->setDown(true);
    else if (state == QLatin1String("disabled"))
        button->setEnabled(false);
    return TestSupport::render(button);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TestFileLoading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase once before the other slots, so the sheet is in place before
        // a test builds its widgets.
        qApp->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    }

    void buttonSignals_data();
    void buttonSignals();
    void noToolTip();
    void buttonLook_data();
    void buttonLook();
    void nothingWithoutAction();
    void frameStates();
    void frameStateWhileHidden();
    void successWidgetOnce();
    void fixedSize();
    void rowParts();
    void rowElidesName_data();
    void rowElidesName();
    void rowBackground();
    void slotDeletesFrame();
    void slotDeletesButton_data();
    void slotDeletesButton();
    void extremeIconPlaces_data();
    void extremeIconPlaces();
};

void TestFileLoading::buttonSignals_data()
{
    // The button travels as a plain int, which needs no metatype registration, and is cast back to
    // Qt::MouseButton for the click.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
}

void TestFileLoading::buttonSignals()
{
    QFETCH(int, button);
    QFETCH(int, emitted);
    loadFileFrame frame;
    loadFileButton* upload = uploadButton(frame);
    QVERIFY(upload);
    // Four signals write to one list, so a single comparison checks their relative order as well
    // as their number: a second addFile would make the list too long.
    QStringList order;
    connect(upload, &loadFileButton::signal_pressed, this, [&] { order << QStringLiteral("pressed"); });
    connect(upload, &loadFileButton::signal_released, this, [&] { order << QStringLiteral("released"); });
    connect(upload, &loadFileButton::signal_clicked, this, [&] { order << QStringLiteral("clicked"); });
    connect(&frame, &loadFileFrame::signal_addFile, this, [&] { order << QStringLiteral("addFile"); });
    QTest::mouseClick(upload, Qt::MouseButton(button), Qt::NoModifier, QPoint(3, 3));
    if (emitted)
        QCOMPARE(order, (QStringList{QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("addFile"),
                                     QStringLiteral("clicked")}));
    else
        QVERIFY(order.isEmpty());
    // A click only asks: the frame stays waiting.
    QVERIFY(!upload->isHidden());
}

void TestFileLoading::noToolTip()
{
    loadFileFrame frame;
    loadFileButton* upload = uploadButton(frame);
    // A non-empty tip is needed here: QWidget ignores the event by itself when the tip is empty,
    // and the test would then prove nothing about the button.
    upload->setToolTip(QStringLiteral("Would repeat the hint"));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), upload->mapToGlobal(QPoint(3, 3)));
    QVERIFY(QApplication::sendEvent(upload, &help));
    // A QEvent starts out accepted, so a cleared flag means that a receiver ignored it on purpose.
    QVERIFY(!help.isAccepted());
    QVERIFY(!QToolTip::isVisible());
}

void TestFileLoading::buttonLook_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("fill");      // inside, away from icon and text
    QTest::addColumn<QString>("image");
    const QString upload = QStringLiteral(":/layout/resource/image/processing/3dlut/3dlut_img_upload.png");
    const QString disable = QStringLiteral(":/layout/resource/image/processing/3dlut/3dlut_img_disable.png");
    // An alpha of 0 stands for no fill, and the test then leaves the colour channels uncompared.
    // The alphas 26 and 16 are white at about 10 and 6 percent.
    QTest::newRow("normal") << QStringLiteral("normal") << QColor(0, 0, 0, 0) << upload;
    QTest::newRow("hover") << QStringLiteral("hover") << QColor(255, 255, 255, 26) << upload;
    QTest::newRow("pressed") << QStringLiteral("pressed") << QColor(0, 0, 0, 0) << upload;
    QTest::newRow("disabled") << QStringLiteral("disabled") << QColor(255, 255, 255, 16) << disable;
}

void TestFileLoading::buttonLook()
{
    QFETCH(QString, state);
    QFETCH(QColor, fill);
    QFETCH(QString, image);
    const QImage shot = renderState(state);
    const QColor inside = TestSupport::pixel(shot, QPoint(230, 25));
    // A fully clear pixel has no meaningful colour, so rgb is compared only when a fill is
    // expected. QColor::rgb() leaves the alpha out, which is why alpha has its own check.
    QVERIFY2(inside.alpha() == fill.alpha() && (fill.alpha() == 0 || inside.rgb() == fill.rgb()),
             qPrintable(QStringLiteral("%1 alpha %2").arg(inside.name()).arg(inside.alpha())));
    // The state's 16×16 image at the icon position (10, 7), under the fill:
    // the arrow's shaft at (8, 5) of the image, fainter in the disabled one.
    const int iconAlpha = qAlpha(QImage(image).pixel(8, 5));
    // Without this, a clear or unreadable image pixel would make the comparison below agree with a
    // button that draws no icon.
    QVERIFY(iconAlpha > 20);
    // Alpha of one layer over another: the second adds its share of what the first leaves open.
    // With an icon alpha of 100 and a fill of 26 this is 100 + 26 * 155 / 255 = 115.
    const int expected = iconAlpha + fill.alpha() * (255 - iconAlpha) / 255;
    // The sample point is the icon position plus the point in the image: (10 + 8, 7 + 5) = (18,
    // 12). The tolerance below absorbs rounding in the blending.
    const QColor shaft = TestSupport::pixel(shot, QPoint(18, 12));
    QVERIFY2(qAbs(shaft.alpha() - expected) < 4, qPrintable(QStringLiteral("%1 for %2").arg(shaft.alpha()).arg(expected)));

    if (state == QLatin1String("pressed")) {
        // Solid border in the pressed blue all along the left edge.
        for (int y = 6; y < 24; ++y) {
            // Rows 6 to 23 of the 30 px height keep the samples away from the corners. The rebuilt
            // QColor drops the alpha, so a partly transparent edge is judged by its colour alone.
            const QColor edge = TestSupport::pixel(shot, QPoint(0, y));
            QVERIFY(edge.alpha() > 0);
            QVERIFY(TestSupport::near(QColor(edge.rgb()), QColor(29, 57, 196), 8));
        }
    }
    if (state == QLatin1String("normal")) {
        // Dashed: the left edge has gaps.
        int gaps = 0;
        // The comparison binds tighter than +=, so each fully clear pixel adds 1 to the count.
        for (int y = 6; y < 24; ++y)
            gaps += TestSupport::pixel(shot, QPoint(0, y)).alpha() == 0;
        QVERIFY(gaps > 0);
    }
}

// Text set directly on a button without a default action must not be painted. Every pixel is
// checked, so a stray border or fill fails the test too.
void TestFileLoading::nothingWithoutAction()
{
    loadFileButton button;
    button.resize(100, 30);
    button.setText(QStringLiteral("Text"));
    const QImage image = TestSupport::render(&button);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestFileLoading::frameStates()
{
    loadFileFrame frame;
    // The row starts without a parent. setSuccessWidget makes it a child of the frame, which then
    // deletes it, so the test never does.
    auto* row = new loadFileSuccessFrame;
    frame.setSuccessWidget(nullptr); // nothing set, nothing changes
    QVERIFY(!frame.isExistFile());
    frame.setSuccessWidget(row);
    QCOMPARE(row->parentWidget(), &frame);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    loadFileButton* upload = uploadButton(frame);
    QVERIFY(upload->isVisible());
    QVERIFY(!row->isVisible());
    QVERIFY(!frame.isExistFile());

    frame.addFileSuccess(QStringLiteral("gamma.cube"));
    QVERIFY(!upload->isVisible());
    QVERIFY(row->isVisible());
    QVERIFY(frame.isExistFile());
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("LoadFile"))->text(), QStringLiteral("gamma.cube"));

    // The delete button only asks.
    QSignalSpy deleteAsked(&frame, &loadFileFrame::signal_deleteFile);
    // The click travels from the row's button through the row to the frame's own signal. The row
    // stays up until the host answers with deleteFileSuccess.
    row->findChild<QToolButton*>(QStringLiteral("FileDeleButton"))->click();
    QCOMPARE(deleteAsked.count(), 1);
    QVERIFY(frame.isExistFile());

    frame.deleteFileSuccess();
    QVERIFY(upload->isVisible());
    QVERIFY(!row->isVisible());
    QVERIFY(!frame.isExistFile());
}

void TestFileLoading::frameStateWhileHidden()
{
    // In a window that was never shown isVisible() is false for every child, so the test asks
    // isHidden(). isExistFile must likewise give the right answer without the frame being on
    // screen.
    loadFileFrame frame; // never shown
    QVERIFY(!frame.isExistFile());
    frame.addFileSuccess(QStringLiteral("no row yet")); // without a row: stays waiting
    QVERIFY(!uploadButton(frame)->isHidden());
    QVERIFY(!frame.isExistFile());

    auto* row = new RecordingRow;
    frame.setSuccessWidget(row);
    frame.addFileSuccess(QStringLiteral("a.lut"));
    QCOMPARE(row->names, QStringList{QStringLiteral("a.lut")});
    QVERIFY(frame.isExistFile());
    frame.deleteFileSuccess();
    QVERIFY(!frame.isExistFile());
}

void TestFileLoading::successWidgetOnce()
{
    loadFileFrame frame;
    auto* first = new RecordingRow;
    frame.setSuccessWidget(first);
    frame.setSuccessWidget(first); // the same row again: still one connection
    QSignalSpy deleteAsked(&frame, &loadFileFrame::signal_deleteFile);
    // Emitting the row's signal directly stands in for its delete button. Two connections would
    // make the count 2.
    emit first->signal_deleteFile();
    QCOMPARE(deleteAsked.count(), 1);

    // A new row takes over; the old one no longer speaks for the frame.
    auto* second = new RecordingRow;
    frame.setSuccessWidget(second);
    // The replaced row is emitted from here and read again below, so setSuccessWidget must leave
    // it alive when another takes over.
    emit first->signal_deleteFile();
    QCOMPARE(deleteAsked.count(), 1);
    frame.addFileSuccess(QStringLiteral("b.lut"));
    QVERIFY(first->names.isEmpty());
    QCOMPARE(second->names, QStringList{QStringLiteral("b.lut")});

    // A row the host deletes leaves no dangling pointer behind.
    delete second;
    // With its row gone the frame is back to having none, so a reported file must leave it
    // waiting.
    frame.addFileSuccess(QStringLiteral("c.lut"));
    QVERIFY(!frame.isExistFile());
}

void TestFileLoading::fixedSize()
{
    loadFileFrame frame;
    auto* row = new loadFileSuccessFrame;
    frame.setSuccessWidget(row);
    // The row is installed before the size is set, so one call has to reach both children. Equal
    // minimum and maximum sizes are what fixes a widget's size in Qt.
    frame.setFrameFixedSize(280, 32);
    QCOMPARE(uploadButton(frame)->minimumSize(), QSize(280, 32));
    QCOMPARE(uploadButton(frame)->maximumSize(), QSize(280, 32));
    QCOMPARE(row->minimumSize(), QSize(280, 32));
    QCOMPARE(row->maximumSize(), QSize(280, 32));
    QCOMPARE(frame.layout()->contentsMargins(), QMargins(0, 0, 0, 0));

    frame.setHintText(QStringLiteral("Drop a 3D LUT here"));
    QCOMPARE(uploadButton(frame)->defaultAction()->text(), QStringLiteral("Drop a 3D LUT here"));
}

void TestFileLoading::rowParts()
{
    loadFileSuccessFrame row;
    QCOMPARE(row.objectName(), QStringLiteral("LoadFileSuccessFrame"));
    // These object names are part of the contract: other tests here find the label and the delete
    // button by them.
    auto* icon = row.findChild<QLabel*>(QStringLiteral("LoadFileIcon"));
    auto* name = row.findChild<QLabel*>(QStringLiteral("LoadFile"));
    auto* remove = row.findChild<QToolButton*>(QStringLiteral("FileDeleButton"));
    QVERIFY(icon && name && remove);
    QCOMPARE(icon->maximumSize(), QSize(16, 16));
    QCOMPARE(remove->maximumSize(), QSize(16, 16));
    QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(row.layout()->contentsMargins(), QMargins(15, 0, 12, 0));
}

void TestFileLoading::rowElidesName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << QStringLiteral("short.cube") << false;
    QTest::newRow("long") << QStringLiteral("calibration_left_cabinet_receiver_card_twelve_final_v3.cube") << true;
}

void TestFileLoading::rowElidesName()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    loadFileSuccessFrame row;
    row.setFileName(name);
    auto* label = row.findChild<QLabel*>(QStringLiteral("LoadFile"));
    const QString shown = label->text();
    // The label's text must fit in 210 px, whether or not it was shortened.
    QVERIFY(row.fontMetrics().horizontalAdvance(shown) <= 210);
    if (!elided) {
        QCOMPARE(shown, name);
        QVERIFY(label->toolTip().isEmpty());
        return;
    }
    // Confirms that the long name really exceeds the limit in the font at hand, since otherwise no
    // shortening would be due.
    QVERIFY(QFontMetrics(row.font()).horizontalAdvance(name) > 210);
    // The ellipsis must fall inside the text. For "calib…v3.cube" dots is 5, so "calib" must start
    // the full name and "v3.cube", from index 6 on, must end it.
    const int dots = shown.indexOf(QChar(0x2026));
    QVERIFY(dots > 0 && dots < shown.size() - 1);
    QVERIFY(name.startsWith(shown.left(dots)));
    QVERIFY(name.endsWith(shown.mid(dots + 1)));
    QCOMPARE(label->toolTip(), name);
}

void TestFileLoading::rowBackground()
{
    loadFileSuccessFrame row;
    row.resize(240, 30);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const QImage image = TestSupport::render(&row);
    QVERIFY2(TestSupport::near(TestSupport::pixel(image, QPoint(120, 15)), QColor(67, 67, 75), 2),
             qPrintable(TestSupport::pixel(image, QPoint(120, 15)).name()));
    // Rounded corners: the very corner is (nearly) clear.
    QVERIFY(TestSupport::pixel(image, QPoint(0, 0)).alpha() < 200);
}

void TestFileLoading::slotDeletesFrame()
{
    QWidget host;
    // QPointer turns null when the frame is destroyed. A destroyed child also leaves its parent's
    // list, so host does not delete it again.
    QPointer<loadFileFrame> frame = new loadFileFrame;
    frame->setParent(&host);
    // The slot runs while the button is still handling the release, so after emitting, neither
    // button nor frame may use its members without checking that it still exists.
    connect(frame.data(), &loadFileFrame::signal_addFile, this, [&] { delete frame.data(); });
    QTest::mouseClick(uploadButton(*frame), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(frame.isNull());
}

void TestFileLoading::slotDeletesButton_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("pressed") << 0;
    QTest::newRow("released") << 1;
    QTest::newRow("clicked") << 2;
}

void TestFileLoading::slotDeletesButton()
{
    QFETCH(int, which);
    using Signal = void (loadFileButton::*)();
    // The order matches the indexes in the data rows: 0 pressed, 1 released, 2 clicked.
    const Signal emitters[] = {&loadFileButton::signal_pressed, &loadFileButton::signal_released,
                              &loadFileButton::signal_clicked};
    QPointer<loadFileButton> button = new loadFileButton;
    button->resize(100, 30);
    // Deleted from its own signal, the button must not touch itself again.
    connect(button.data(), emitters[which], this, [&button] { delete button.data(); });
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // In the "pressed" row the button is already gone after the first event, so there is
        // nothing left to send the release to.
        if (!button)
            break;
        // buttons() holds the state after the event: left is down after the press, and nothing is
        // down after the release.
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button.data(), &event);
    }
    QVERIFY(button.isNull());
}

void TestFileLoading::extremeIconPlaces_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("offset");
    // Only 5 px remain below INT_MAX, so adding the 16 px icon width would overflow a signed int,
    // which is undefined behaviour in C++. The second row tries the other end.
    QTest::newRow("near INT_MAX") << QPoint(INT_MAX - 5, INT_MAX - 5) << INT_MAX;
    QTest::newRow("INT_MIN") << QPoint(INT_MIN, INT_MIN) << INT_MIN;
}

void TestFileLoading::extremeIconPlaces()
{
    QFETCH(QPoint, position);
    QFETCH(int, offset);
    loadFileFrame frame;
    frame.setHintText(QStringLiteral("Upload"));
    frame.setAddBtnIconPostion(position);
    frame.setAddBtnTextOfIconOffset(offset);
    frame.setFrameFixedSize(INT_MAX, INT_MAX);
    QCOMPARE(uploadButton(frame)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The clamped size is far too large to render, so the frame goes back to a small one while
    // keeping the extreme icon place and text offset.
    frame.setFrameFixedSize(200, 40);
    // Nothing of the icon or the text lands inside; the border still does.
    const QImage image = TestSupport::render(uploadButton(frame));
    QCOMPARE(image.size(), QSize(200, 40));
    QVERIFY(TestSupport::pixel(image, QPoint(100, 0)).alpha() > 0);
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included here, after
// the full declaration.
TESSERA_TEST_MAIN(TestFileLoading)
#include "tst_fileloading.moc"
