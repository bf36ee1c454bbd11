/*
 * Tests a window that wraps a single button with an animated icon and a caption, and hands its own
 * calls on to that button. Helpers find the button and its two labels in the object tree. The
 * animation is observed from outside: a changed pixmap cache key on the icon label means that a
 * new frame was set.
 */
#include "support/maptranslator.h"
#include "support/testmain.h"

#include <tessera/loadingwindow.h>
#include <tessera/tooltipsbutton.h>

#include <QLabel>
#include <QLayout>

namespace {

// Searches the whole tree below the window and gives null if there is no such button; the label
// helpers use the result unchecked.
ToolTipsButton* buttonOf(LoadingWindow& window)
{
    return window.findChild<ToolTipsButton*>();
}

// The button's icon and caption labels, in that order.
QLabel* iconOf(LoadingWindow& window)
{
    // The labels are told apart by child order alone, so creating them in another order would swap
    // icon and caption in these tests.
    return buttonOf(window)->findChildren<QLabel*>().value(0);
}

QLabel* captionOf(LoadingWindow& window)
{
    return buttonOf(window)->findChildren<QLabel*>().value(1);
}

} // namespace

class TestLoadingWindow : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void customIconSize();
    void controlsForwarded();
    void languageChangeKeepsAnimation();
};

void TestLoadingWindow::construction()
{
    LoadingWindow window;
    QVERIFY(window.layout());
    QCOMPARE(window.layout()->contentsMargins(), QMargins());
    QCOMPARE(window.layout()->itemAt(0)->alignment(), Qt::AlignCenter);
    ToolTipsButton* button = buttonOf(window);
    QVERIFY(button);
    QCOMPARE(button->layout()->spacing(), 14);
    QCOMPARE(iconOf(window)->size(), QSize(37, 37));
    QCOMPARE(captionOf(window)->text(), QStringLiteral("Loading in progress..."));
}

void TestLoadingWindow::customIconSize()
{
    LoadingWindow window(nullptr, QSize(24, 28));
    QCOMPARE(iconOf(window)->size(), QSize(24, 28));

    // A huge icon area would grow the window to a backing store of many
    // gigabytes: it stops at what a picture takes.
    LoadingWindow huge(nullptr, QSize(100000, 100000));
    // Both sides are cut from 100000 to 4096; the 100 below leaves room for the rest of the
    // window.
    QCOMPARE(iconOf(huge)->size(), QSize(4096, 4096));
    QVERIFY(huge.sizeHint().width() <= 4096 + 100);
}

void TestLoadingWindow::controlsForwarded()
{
    LoadingWindow window;
    window.show();
    window.setToolBtnTextVisible(false);
    QVERIFY(captionOf(window)->isHidden());
    window.setToolBtnTextVisible(true);
    QVERIFY(!captionOf(window)->isHidden());
    window.setToolBtnVisible(false);
    QVERIFY(buttonOf(window)->isHidden());
    window.setToolBtnVisible(true);
    QVERIFY(buttonOf(window)->isVisible());

    // The frames step while the movie runs and rest after it stops.
    window.setStartTime(5);
    window.startMovie();
    // Copies of a pixmap share one cache key and a newly made pixmap has another, so comparing
    // keys detects a frame change without comparing pixels.
    const qint64 first = iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey();
    QTRY_VERIFY(iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey() != first);
    window.stopMovie();
    const qint64 stopped = iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey();
    // Gives a movie that had failed to stop the time to set another frame.
    QTest::qWait(40);
    QCOMPARE(iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey(), stopped);
}

void TestLoadingWindow::languageChangeKeepsAnimation()
{
    LoadingWindow window;
    window.show();
    window.setStartTime(5);
    window.startMovie();

    MapTranslator translator;
    translator.add(QStringLiteral("LoadingWindow"), QStringLiteral("Loading in progress..."),
                   QStringLiteral("Chargement en cours..."));
    QCoreApplication::installTranslator(&translator);
    // The language change reaches widgets as a posted event, so the caption changes only once the
    // event loop runs.
    QTRY_COMPARE(captionOf(window)->text(), QStringLiteral("Chargement en cours..."));
    // Still animating.
    const qint64 key = iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey();
    // The key was taken after the caption had changed, so a different one proves that the movie
    // outlived the retranslation.
    QTRY_VERIFY(iconOf(window)->pixmap(Qt::ReturnByValue).cacheKey() != key);

    QCoreApplication::removeTranslator(&translator);
    // Removing a translator is a language change as well and brings the source text back.
    QTRY_COMPARE(captionOf(window)->text(), QStringLiteral("Loading in progress..."));
    window.stopMovie();
}

TESSERA_TEST_MAIN(TestLoadingWindow)
#include "tst_loadingwindow.moc"
