/*
 * Exercises a dialog that reports the result of an operation with an icon and a line of text. Each
 * test builds its own dialog, so no state passes from one test to the next. The labels are found
 * through the widget tree, the text by its object name and the icon as a label that is not the
 * text. The wrapping test searches for a string of an exact pixel width, because the limit is in
 * pixels and not in characters. The timer test runs in real time.
 */
#include "support/testmain.h"

#include <tessera/tipsdialog.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* textOf(TipsDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("ModelDialogUITipLabel"));
}

QLabel* iconOf(TipsDialog& dialog)
{
    // The icon is found by elimination: the first label that is not the text label. The result is
    // null if the text label is the sole one.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label != textOf(dialog))
            return label;
    return nullptr;
}

// A text exactly `width` px wide in `metrics`, built from a few glyphs.
QString textOfWidth(const QFontMetrics& metrics, int width)
{
    // Tries 0 to 79 'n' followed by 0 to 11 copies of one other glyph and returns the first exact
    // match. If 'n' were 8 px wide and 'i' 3 px, 26 'n' and 3 'i' would give 208 + 9 = 217. An
    // empty result means that the font cannot form this width.
    const QString glyphs = QStringLiteral("xil.mW");
    for (int a = 0; a < 80; ++a)
        for (int b = 0; b < 12; ++b)
            for (const QChar c : glyphs) {
                const QString text = QString(a, QLatin1Char('n')) + QString(b, c);
                if (metrics.horizontalAdvance(text) == width)
                    return text;
            }
    return QString();
}

} // namespace

class TestTipsDialog : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void icon_data();
    void icon();
    void wrapsPastLimit_data();
    void wrapsPastLimit();
    void firstTimerHides();
};

void TestTipsDialog::construction()
{
    TipsDialog dialog;
    QCOMPARE(dialog.minimumSize(), QSize(252, 168));
    QCOMPARE(dialog.size(), QSize(256, 168));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(textOf(dialog));
    QCOMPARE(textOf(dialog)->alignment(), Qt::AlignCenter);
    QCOMPARE(iconOf(dialog)->size(), QSize(50, 50));
    auto* frame = dialog.findChild<QFrame*>(QStringLiteral("Dialog_Mainframe"));
    QVERIFY(frame);
    auto* layout = qobject_cast<QVBoxLayout*>(frame->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 18);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QVERIFY(!dialog.isVisible());
}

void TestTipsDialog::icon_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("success") << true;
    QTest::newRow("failure") << false;
}

void TestTipsDialog::icon()
{
    QFETCH(bool, ok);
    TipsDialog dialog;
    // The opposite result is set first, so the values compared below must come from the second
    // call and not from a default.
    dialog.setShowResult(!ok, QStringLiteral("before"));
    dialog.setShowResult(ok, QStringLiteral("Saved"));
    QCOMPARE(iconOf(dialog)->property("LoadingDialogResult").toBool(), ok);
    QCOMPARE(textOf(dialog)->text(), QStringLiteral("Saved"));
    // The host shows it; setting a result does not.
    QVERIFY(!dialog.isVisible());
}

void TestTipsDialog::wrapsPastLimit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wrapped");
    // The two rows sit on either side of the limit: 216 px still fits on one line, one pixel more
    // wraps.
    QTest::newRow("216 px") << 216 << false;
    QTest::newRow("217 px") << 217 << true;
}

void TestTipsDialog::wrapsPastLimit()
{
    QFETCH(int, width);
    QFETCH(bool, wrapped);
    TipsDialog dialog;
    QLabel* label = textOf(dialog);
    const QString text = textOfWidth(label->fontMetrics(), width);
    if (text.isEmpty())
        QSKIP("no text of that exact width in this font");

    // Start from the other state, so the call has to switch.
    dialog.setShowResult(true, wrapped ? QStringLiteral("x") : QString(60, QLatin1Char('W')));
    dialog.setShowResult(true, text);
    QCOMPARE(label->wordWrap(), wrapped);
    if (wrapped) {
        // Equal minimum and maximum sizes fix the wrapped label at 216 by 40, so a longer text
        // cannot widen the dialog.
        QCOMPARE(label->minimumSize(), QSize(216, 40));
        QCOMPARE(label->maximumSize(), QSize(216, 40));
    } else {
        // The long text set before had fixed the label's size. Going back to one line has to lift
        // both limits; 0 and QWIDGETSIZE_MAX are what an unconstrained widget has.
        QCOMPARE(label->minimumSize(), QSize(0, 0));
        QCOMPARE(label->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
}

void TestTipsDialog::firstTimerHides()
{
    // The one real wait of this file: the first of two results hides the box.
    TipsDialog dialog;
    dialog.show();
    dialog.setShowResult(true, QStringLiteral("First"));
    // The second result arrives at 900 ms, while the box is still up. The 1600 ms below count from
    // there, so the box has to be gone about 2500 ms after the first result.
    QTest::qWait(900);
    dialog.setShowResult(false, QStringLiteral("Second"));
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isHidden(), 1600);
}

TESSERA_TEST_MAIN(TestTipsDialog)
#include "tst_tipsdialog.moc"
