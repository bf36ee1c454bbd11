// The suite layers the library calls: style-sheet loader, theme and logger.

#include "support/logcapture.h"
#include "support/testmain.h"

#include "tessera/private/tlog.h"

#include <applicationtheme/uapplicationtheme.h>
#include <vqspdlog/spdlogapplication.h>
#include <zrwidgets/qssloader.h>

#include <QTemporaryDir>

// QtTest runs each private slot as a test, and themeTable_data supplies the rows for themeTable.
// The theme and logger are process-wide singletons, so a change made in one test stays in force
// for those after it until it is undone.
class TestSuite : public QObject
{
    Q_OBJECT
private slots:
    void loaderDropsByteOrderMark();
    void loaderMissingPathIsEmpty();
    void loaderSharesResourceSheets();
    void loaderRereadsFiles();
    void themeTable_data();
    void themeTable();
    void themeFallbackAndSetter();
    void loggerIsNeverEmpty();
    void logMacroPassesCallSite();
};

void TestSuite::loaderDropsByteOrderMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.css"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Q is not a hex digit, so the \xBF escape ends before it; a sheet starting with a letter from
    // A to F would be absorbed into the escape. The three-byte character near the end shows
    // whether the rest is decoded as UTF-8.
    file.write("\xEF\xBB\xBFQLabel { color: red; } /* \xE4\xB8\xAD */");
    // Buffered bytes reach the disk on close, which must come before the loader opens the same
    // path.
    file.close();
    const QString text = QssLoader::load(path);
    QVERIFY(text.startsWith(QLatin1String("QLabel")));
    QVERIFY(text.endsWith(QString::fromUtf8("\xE4\xB8\xAD */")));

    // A host sheet in the resource system goes through the same path.
    const QString host = QssLoader::load(QStringLiteral(":/resource/style/preset.css"));
    QVERIFY(!host.isEmpty());
    QVERIFY(host.at(0) != QChar(0xFEFF));
}

void TestSuite::loaderMissingPathIsEmpty()
{
    // QString's == treats null and empty as equal, so these checks accept either.
    QCOMPARE(QssLoader::load(QStringLiteral(":/no/such/sheet.css")), QString());
    QCOMPARE(QssLoader::load(QString()), QString());
}

void TestSuite::loaderSharesResourceSheets()
{
    const QString path = QStringLiteral(":/resource/style/preset.css");
    const QString first = QssLoader::load(path);
    // Both results stay alive together, so equal data pointers mean one shared buffer and not a
    // freed block reused by the second load.
    const QString second = QssLoader::load(path);
    QVERIFY(!first.isEmpty());
    QVERIFY(first.at(0) != QChar(0xFEFF));
    // One prepared text, shared by every caller.
    QCOMPARE(second.constData(), first.constData());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The mark is cut only when present, so the expected text is right for a resource saved with
    // or without one.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QCOMPARE(first, QString::fromUtf8(bytes));
}

void TestSuite::loaderRereadsFiles()
{
    // A host's sheet on disk may change while the application runs.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.css"));
    // The local QFile closes when the lambda returns, so each load sees the complete new content.
    auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("QLabel { color: red; }");
    QCOMPARE(QssLoader::load(path), QStringLiteral("QLabel { color: red; }"));
    write("QLabel { color: blue; }");
    QCOMPARE(QssLoader::load(path), QStringLiteral("QLabel { color: blue; }"));

    // Far more than any sheet, and no file at all: nothing is read.
    write(QByteArray(16 * 1024 * 1024 + 1, ' '));
    // The file holds 16777217 bytes, one more than 16 MiB.
    QCOMPARE(QssLoader::load(path), QString());
    QCOMPARE(QssLoader::load(dir.path()), QString());
}

void TestSuite::themeTable_data()
{
    QTest::addColumn<int>("index");
    for (int index : {12, 100, 103, 104, 107, 108, 111, 114})
        QTest::addRow("%d", index) << index;
}

void TestSuite::themeTable()
{
    QFETCH(int, index);
    const QColor color = UApplicationTheme::instance()->color(index);
    QVERIFY(color.isValid());
    QVERIFY(color != UApplicationTheme::fallbackColor());
    // Index 12 is the one row pinned to an exact colour; the others need only be valid and differ
    // from the fallback.
    if (index == 12)
        QCOMPARE(color, QColor(47, 84, 235));
}

void TestSuite::themeFallbackAndSetter()
{
    UApplicationTheme* theme = UApplicationTheme::instance();
    QCOMPARE(theme, UApplicationTheme::instance());
    QCOMPARE(theme->color(-1), UApplicationTheme::fallbackColor());
    QCOMPARE(theme->color(99999), UApplicationTheme::fallbackColor());
    theme->setColor(12, Qt::red);
    QCOMPARE(theme->color(12), QColor(Qt::red));
    // Undoes the red override in the shared theme, which later readers of index 12 would otherwise
    // get.
    theme->reset();
    QCOMPARE(theme->color(12), QColor(47, 84, 235));
}

void TestSuite::loggerIsNeverEmpty()
{
    auto& app = VQ::SpdlogApplication::instance();
    QCOMPARE(&app, &VQ::SpdlogApplication::instance());
    QVERIFY(app.logger() != nullptr);
    QCOMPARE(app.logger().get(), app.logger().get());
}

void TestSuite::logMacroPassesCallSite()
{
    LogCapture capture;
    // Must stay directly above TLOG_WARN: the + 1 gives the line of that call, which the first
    // record has to report.
    const int line = __LINE__ + 1;
    TLOG_WARN("value {} of {}", 7, QStringLiteral("box"));
    TLOG_INFO("plain");
    TLOG_ERROR("failed {}", QString::fromUtf8("\xE4\xB8\xAD"));
    const auto records = capture.records();
    // QCOMPARE needs both operands of one type, hence size_t(3). The exact count also catches a
    // message recorded twice.
    QCOMPARE(records.size(), size_t(3));
    QCOMPARE(records[0].message, std::string("value 7 of box"));
    QCOMPARE(records[0].level, spdlog::level::warn);
    QCOMPARE(records[0].line, line);
    QVERIFY(QString::fromStdString(records[0].file).endsWith(QLatin1String("tst_suite.cpp")));
    QVERIFY(QString::fromStdString(records[0].function).contains(QLatin1String("logMacroPassesCallSite")));
    QCOMPARE(records[1].level, spdlog::level::info);
    QCOMPARE(records[2].level, spdlog::level::err);
    QCOMPARE(records[2].message, std::string("failed \xE4\xB8\xAD"));
}

TESSERA_TEST_MAIN(TestSuite)
#include "tst_suite.moc"
