// Loading the library registers its resource bundle; unloading releases it.
// This process does not link the library, so the bundle appears only while
// QLibrary holds it.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QtTest>

class TestLibraryLoad : public QObject
{
    Q_OBJECT
private slots:
    void bundleFollowsLoadAndUnload();
};

void TestLibraryLoad::bundleFollowsLoadAndUnload()
{
    const QString icon = QStringLiteral(":/image/messagebox/icon_info_14.png");
    const QString sheet = QStringLiteral(":/style/global_style.css");
    QVERIFY(!QFile::exists(icon));
    QVERIFY(!QFile::exists(sheet));

    QLibrary library(QStringLiteral(TESSERA_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(QFile::exists(icon));
    QCOMPARE(QImage(icon).size(), QSize(28, 28));
    QVERIFY(QFile::exists(sheet));

    QVERIFY2(library.unload(), qPrintable(library.errorString()));
    // With GCC, inline statics become "unique" symbols unless the library is
    // built with -fno-gnu-unique, and then the loader keeps it mapped.
    QVERIFY2(!QFile::exists(icon), "the library stayed loaded after unload()");
    QVERIFY(QImage(icon).isNull());
    QVERIFY(!QFile::exists(sheet));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestLibraryLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_libraryload.moc"
