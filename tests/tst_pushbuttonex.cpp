/*
 * Checks a push button that shortens its label when the text is set: text() on the subclass must
 * return the full string, QAbstractButton::text() the string fitted to the width, and the tooltip
 * the full string when it was cut. Expected values come from QFontMetrics with the button's own
 * font, so they do not depend on which font the platform supplies. The last test covers the fixed
 * size of SynButton and its response to check states.
 */
#include "support/testmain.h"

#include <tessera/pushbuttonex.h>

class TestPushButtonEx : public QObject
{
    Q_OBJECT
private slots:
    void elidesToWidth_data();
    void elidesToWidth();
    void fittingTextClearsToolTip();
    void notRefittedOnResize();
    void synButton();
};

void TestPushButtonEx::elidesToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("fits") << QStringLiteral("OK") << 120;
    QTest::newRow("too long") << QStringLiteral("A label far wider than the button") << 60;
    QTest::newRow("chinese") << QString::fromUtf8("\xE7\xA1\xAE\xE5\xAE\x9A\xE7\xA1\xAE\xE5\xAE\x9A\xE7\xA1\xAE\xE5\xAE\x9A") << 30;
    // An empty string advances 0 pixels, which is within 40, so it counts as fitting and must
    // leave the tooltip empty.
    QTest::newRow("empty") << QString() << 40;
}

void TestPushButtonEx::elidesToWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    PushButtonEx button;
    button.setFixedWidth(width);
    button.setText(text);
    const QFontMetrics metrics(button.font());
    const bool fits = metrics.horizontalAdvance(text) <= width;

    QCOMPARE(button.text(), text);
    QCOMPARE(button.QAbstractButton::text(), metrics.elidedText(text, Qt::ElideRight, width));
    QCOMPARE(button.toolTip(), fits ? QString() : text);
    if (!fits)
        QVERIFY(button.QAbstractButton::text() != text);
}

void TestPushButtonEx::fittingTextClearsToolTip()
{
    PushButtonEx button;
    button.setFixedWidth(50);
    button.setText(QStringLiteral("Much too long for fifty pixels"));
    QVERIFY(!button.toolTip().isEmpty());
    button.setText(QStringLiteral("Ok"));
    QCOMPARE(button.toolTip(), QString());
    QCOMPARE(button.QAbstractButton::text(), QStringLiteral("Ok"));
}

void TestPushButtonEx::notRefittedOnResize()
{
    PushButtonEx button;
    button.resize(40, 30);
    const QString text = QStringLiteral("Apply the changes");
    button.setText(text);
    const QString shown = button.QAbstractButton::text();
    QVERIFY(shown != text);
    button.resize(400, 30);
    QCOMPARE(button.QAbstractButton::text(), shown);
    // Setting the same string again must refit it to the new width, so setText() cannot return
    // early on unchanged text.
    button.setText(text);
    QCOMPARE(button.QAbstractButton::text(), text);
    QCOMPARE(button.toolTip(), QString());
}

void TestPushButtonEx::synButton()
{
    SynButton button;
    QCOMPARE(button.objectName(), QStringLiteral("SynButton"));
    QCOMPARE(button.size(), QSize(24, 24));
    QCOMPARE(button.minimumSize(), QSize(24, 24));
    QCOMPARE(button.maximumSize(), QSize(24, 24));
    QVERIFY(!button.isEnterRatio());
    button.setTristate(true);
    button.setCheckState(Qt::PartiallyChecked);
    // A partial check must not count; the flag turns on with Qt::Checked.
    QVERIFY(!button.isEnterRatio());
    button.setCheckState(Qt::Checked);
    QVERIFY(button.isEnterRatio());
}

TESSERA_TEST_MAIN(TestPushButtonEx)
#include "tst_pushbuttonex.moc"
