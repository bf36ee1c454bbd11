/*
 * Checks the English catalogue first by looking texts up in it and then through real widgets.
 * Every test slot, and every data row, gets a freshly loaded translator from init(), and cleanup()
 * uninstalls and destroys it. Loading alone changes nothing on screen, so the slots that need
 * English widgets install the translator themselves. One of them switches the language under
 * living widgets, the other builds a widget while the translator is installed and a second one
 * after its removal.
 */
#include <tessera/brindleunits/vcombobox.h>
#include <tessera/nstylebutton.h>
#include <tessera/upgradeprogressbardialog.h>
#include <tessera/widgets/pageselector.h>
#include <tessera/widgets/temperaturewidget.h>

#include "support/testmain.h"
#include "support/titleddialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

using Tessera::PageSelector;

namespace {

// Where the build puts the compiled catalogues (a host finds them beside the library).
QString catalogueDir()
{
    return QStringLiteral(TESSERA_TRANSLATIONS_DIR);
}

// Besides the ideographs, the first range takes in punctuation such as "。" (U+3002), and the
// second the fullwidth forms such as "（" (U+FF08). An English text that kept just a Chinese
// bracket is therefore caught too.
bool hasCjk(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
            return true;
        if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)
            return true;
    }
    return false;
}

// The index counts labels that are direct children, in child order, so labels nested in the
// chooser do not shift it. It must name an existing label, because value() gives a null pointer
// past the end.
QString pageLabelText(PageSelector& selector, int index)
{
    return selector.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(index)->text();
}

// The chooser's labels, "每页显示" and "条记录", beside the items-per-page combo.
QString chooserLabelText(PageSelector& selector, int index)
{
    // The chooser is reached from the inside: findChild() searches at any depth for the combo, and
    // the combo's parent is the widget that holds the labels.
    QWidget* chooser = selector.findChild<VComboBox*>()->parentWidget();
    return chooser->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(index)->text();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void catalogueIsBuiltWhereHostsLookForIt();
    void representativeTexts_data();
    void representativeTexts();
    void everyTextIsTranslated();
    void liveLanguageChange();
    void widgetsBuiltUnderTheCatalogue();

private:
    // Owned here; an installed translator is known to QCoreApplication only by its raw pointer, so
    // it is uninstalled before it is destroyed.
    std::unique_ptr<QTranslator> m_english;
};

void TestTranslations::init()
{
    m_english = std::make_unique<QTranslator>();
    QVERIFY(m_english->load(QStringLiteral("tessera_en"), catalogueDir()));
    QVERIFY(!m_english->isEmpty());
}

void TestTranslations::cleanup()
{
    // A failed check returns from the slot at once and may leave the translator installed.
    // Removing one that is not installed does nothing, so this suits every slot.
    QCoreApplication::removeTranslator(m_english.get());
    m_english.reset();
}

void TestTranslations::catalogueIsBuiltWhereHostsLookForIt()
{
    QVERIFY(QFile::exists(catalogueDir() + QStringLiteral("/tessera_en.qm")));
    // An application in the build's bin folder finds it in ../lib/tessera/translations.
    const QDir besideLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/tessera/translations"));
    // canonicalPath() resolves ".." and symbolic links, so two spellings of one folder compare
    // equal. It is empty for a missing folder; the check above makes sure that two empty paths
    // cannot match.
    QCOMPARE(besideLibrary.canonicalPath(), QDir(catalogueDir()).canonicalPath());
}

void TestTranslations::representativeTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // An equal source and translation still prove something: a translator asked directly returns
    // an empty string for an entry it lacks, not the source text.
    QTest::newRow("spin box Mixed") << "VSpinBox" << "Mixed" << "Mixed";
    QTest::newRow("combo delegate Mixed") << "VComboBoxDelegate" << "Mixed" << "Mixed";
    QTest::newRow("page chooser") << "Tessera::PageSelector" << "每页显示" << "Show";
    // The lookup returns the placeholders unfilled, so they are compared as they stand.
    QTest::newRow("record range") << "Tessera::PageSelector" << "第 %1-%2 条/共 %3 条" << "%1-%2 of %3";
    QTest::newRow("upgrade finish") << "UpgradeProgressBarDialog" << "完成" << "Done";
    QTest::newRow("upgrade cancel") << "UpgradeProgressBarDialog" << "取消" << "Cancel";
    QTest::newRow("progress cancel") << "ProgressBarDialog" << "取消" << "Cancel";
    QTest::newRow("chart legend") << "Tessera::ErrorBitPlot" << "累计误码（主回路）" << "Total bit errors (main loop)";
    QTest::newRow("chart tooltip") << "Tessera::ErrorBitPlot" << "备回路: %1" << "Backup loop: %1";
    QTest::newRow("no reading") << "TemperatureWidget" << "未采集" << "No data";
    QTest::newRow("status word") << "ExpandLabel" << "Waining" << "Warning";
    QTest::newRow("dialog OK") << "VDialog" << "OK" << "OK";
}

void TestTranslations::representativeTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // Asks the translator itself, so nothing needs to be installed. Context and source must both
    // match the catalogue entry exactly.
    QCOMPARE(m_english->translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
}

// Every entry of the committed catalogue is finished, and the compiled one
// gives each text an English translation.
void TestTranslations::everyTextIsTranslated()
{
    QFile ts(QStringLiteral(TESSERA_TRANSLATIONS_SOURCE_DIR "/tessera_en.ts"));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    int messages = 0;
    // A context's name comes before its messages, and a message's source before its translation.
    // When a translation element is reached, the two variables therefore hold the texts it belongs
    // to.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A finished entry has no type attribute; Qt's tools write one such as "unfinished"
            // for the others.
            const QString state = xml.attributes().value(QStringLiteral("type")).toString();
            QVERIFY2(state.isEmpty(), qPrintable(context + QLatin1Char('/') + source + QLatin1Char(' ') + state));
            const QString shown = m_english->translate(context.toUtf8().constData(), source.toUtf8().constData());
            QVERIFY2(!shown.isEmpty() && !hasCjk(shown), qPrintable(context + QLatin1Char('/') + source));
            ++messages;
        }
    }
    // The loop also ends at malformed XML, so without this check a file cut off in the middle
    // would pass on the entries before the break.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Keeps a file without any translation element from passing with nothing checked.
    QVERIFY(messages > 0);
}

// The host switches the language at run time: the texts follow both ways.
void TestTranslations::liveLanguageChange()
{
    PageSelector selector(10, nullptr, 25);
    selector.setCount(53);
    selector.updataFilesGeneralInfo();
    // Built before the translator is installed, so its buttons start with the source texts and
    // have to change while they exist.
    TestSupport::TitledDialogProbe<UpgradeProgressBarDialog> upgrade;
    QCOMPARE(pageLabelText(selector, 0), QStringLiteral("第 1-25 条/共 53 条"));
    QCOMPARE(chooserLabelText(selector, 0), QStringLiteral("每页显示"));

    QCoreApplication::installTranslator(m_english.get());
    // QApplication posts the language change to the top-level widgets, which pass it on to their
    // children. The texts are up to date only after these events are delivered.
    QCoreApplication::processEvents();
    // The range and the total must survive the switch: the new pattern "%1-%2 of %3" is filled
    // with the same 1, 25 and 53.
    QCOMPARE(pageLabelText(selector, 0), QStringLiteral("1-25 of 53"));
    QCOMPARE(pageLabelText(selector, 1), QStringLiteral("Go to"));
    QCOMPARE(chooserLabelText(selector, 0), QStringLiteral("Show"));
    QCOMPARE(chooserLabelText(selector, 1), QStringLiteral("rows"));
    QCOMPARE(upgrade.m_okBtn->text(), QStringLiteral("Done"));
    QCOMPARE(upgrade.m_cancelBtn->text(), QStringLiteral("Cancel"));

    QCoreApplication::removeTranslator(m_english.get());
    QCoreApplication::processEvents();
    QCOMPARE(pageLabelText(selector, 0), QStringLiteral("第 1-25 条/共 53 条"));
    QCOMPARE(chooserLabelText(selector, 1), QStringLiteral("条记录"));
    QCOMPARE(upgrade.m_okBtn->text(), QStringLiteral("完成"));
    QCOMPARE(upgrade.m_cancelBtn->text(), QStringLiteral("取消"));
}

// A widget without language handling takes the host's language when it is built.
void TestTranslations::widgetsBuiltUnderTheCatalogue()
{
    QCoreApplication::installTranslator(m_english.get());
    TemperatureWidget english;
    QCOMPARE(english.getTemperature(), QStringLiteral("No data"));
    // The translator has to go before the second widget is built, since that widget reads its text
    // at construction. No events need processing here.
    QCoreApplication::removeTranslator(m_english.get());
    TemperatureWidget source;
    QCOMPARE(source.getTemperature(), QStringLiteral("未采集"));
}

TESSERA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
