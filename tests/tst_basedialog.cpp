/*
 * Exercises BaseDialog as a translucent window with one inner frame inset by a margin, and checks
 * that content layouts land in that frame. A small subclass makes the inherited frame and margin
 * readable. Each test builds its own dialog, so they can run in any order.
 */
#include "support/testmain.h"

#include <tessera/basedialog.h>

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Inheriting the constructors lets the tests pass the same arguments as for BaseDialog itself.
class Probe : public BaseDialog
{
public:
    using BaseDialog::BaseDialog;
    QFrame* mainFrame() const { return m_mainFrame; }
    int margin() const { return m_margin; }
};
} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT
private slots:
    void frame_data();
    void frame();
    void setMainLayout();
    void nullParentAndParent();
};

void TestBaseDialog::frame_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::newRow("shadow") << true;
    QTest::newRow("plain") << false;
}

void TestBaseDialog::frame()
{
    QFETCH(bool, shadow);
    Probe dialog(nullptr, shadow);

    // The comparison is exact, so an additional window flag fails it too.
    QCOMPARE(int(dialog.windowFlags()), 0x803);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.margin(), 10);

    QFrame* frame = dialog.mainFrame();
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("Dialog_Mainframe"));
    QCOMPARE(frame->parentWidget(), &dialog);

    auto* layout = qobject_cast<QHBoxLayout*>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), frame);

    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(frame->graphicsEffect());
    // In the "plain" row the cast yields null, which must match shadow being false.
    QCOMPARE(effect != nullptr, shadow);
    if (effect) {
        QCOMPARE(effect->blurRadius(), 10.0);
        QCOMPARE(effect->offset(), QPointF(0.0, 4.0));
        QCOMPARE(effect->color(), QColor(0, 0, 0, 165));
    }

    dialog.resize(200, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The margin comes off both sides: 200 - 2 * 10 = 180 wide and 120 - 2 * 10 = 100 high.
    QCOMPARE(frame->geometry(), QRect(10, 10, 180, 100));
}

void TestBaseDialog::setMainLayout()
{
    Probe dialog;
    auto* first = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("content"));
    first->addWidget(label);
    dialog.setMainLayout(first);
    QCOMPARE(dialog.mainFrame()->layout(), first);
    // The label was created without a parent; installing the layout hands it to the frame, which
    // then deletes it.
    QCOMPARE(label->parentWidget(), dialog.mainFrame());

    // A second layout does not replace the first (Qt's rule for setLayout).
    QVBoxLayout second;
    // Must be registered before the call that warns; the test also fails if the warning doesn't
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already has a layout")));
    dialog.setMainLayout(&second);
    QCOMPARE(dialog.mainFrame()->layout(), first);
}

void TestBaseDialog::nullParentAndParent()
{
    QWidget host;
    QPointer<Probe> child = new Probe(&host);
    QCOMPARE(child->parentWidget(), &host);
    // Having a parent does not embed the dialog: it stays a top-level window.
    QVERIFY(child->isWindow());
    QPointer<QFrame> frame = child->mainFrame();
    delete child.data();
    QVERIFY(child.isNull());
    QVERIFY(frame.isNull());
}

TESSERA_TEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
