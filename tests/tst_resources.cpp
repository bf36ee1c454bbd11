// The compiled-in resource bundle: images, the loading animation and the four
// style sheets, as registered by loading the library.

#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/nstylebutton.h>
#include <zrwidgets/qssloader.h>

#include <QDirIterator>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QResource>
#include <QSpinBox>
#include <QStyle>

namespace {

// Expected state of one bundled image. Three tests read the table: the size check, the exact
// listing of ":/image" and the compression check. An image added to or removed from the bundle
// therefore needs the same change here.
struct ImageEntry
{
    // Latin-1 path in the ":/" spelling, the form QDirIterator returns, so the listing can be
    // compared as plain strings. It also names the test row.
    const char* path;
    int width;
    int height;
};

// Every image of the bundle with its pixel size (misspelt names included:
// callers name them so).
const ImageEntry kImages[] = {
    {":/image/Source_link_normal.png", 48, 48},
    {":/image/Source_link_hover.png", 48, 48},
    {":/image/Source_link_pressed.png", 48, 48},
    {":/image/Source_link_disable.png", 48, 48},
    {":/image/Source_link_mixed.png", 48, 48},
    {":/image/img-backup.png", 20, 20},
    {":/image/checkbox/Light/Checkbox_selected_normal.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_selected_hover.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_selected_pressed.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_selected_disable.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_notselected_normal.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_notselected_hover.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_notselected_pressed.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_notselected_disable.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_mix_normal.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_mix_hover.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_mix_pressed.png", 32, 32},
    {":/image/checkbox/Light/Checkbox_mix_disable.png", 32, 32},
    {":/image/checkbox/ChackBox_selected_normal@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_selected_hover@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_selected_pressed@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_selected_disable@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_notselected_normal@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_notselected_hover@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_notselected_pressed@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_notselected_diable@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_mixselected_normal@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_mixselected_hover@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_mixselected_pressed@2x.png", 32, 32},
    {":/image/checkbox/ChackBox_mixselected_disable@2x.png", 32, 32},
    {":/image/colorpicker/colorpicker.png", 162, 162},
    {":/image/colorpicker/picker.png", 13, 13},
    {":/image/colorpicker/3@3x.png", 33, 30},
    {":/image/colorpicker/invalid-name_2@2x.png", 64, 64},
    {":/image/colorpicker/invalid-name_4@2x.png", 64, 64},
    {":/image/colorpicker/invalid-name.png", 162, 162},
    {":/image/correciton/correction_r_normal.png", 26, 20},
    {":/image/correciton/correction_g_normal.png", 26, 20},
    {":/image/correciton/correction_b_normal.png", 26, 20},
    {":/image/correciton/correction_w_normal.png", 26, 20},
    {":/image/correciton/correction_c_normal.png", 26, 20},
    {":/image/correciton/correction_m_normal.png", 26, 20},
    {":/image/correciton/correction_y_normal.png", 26, 20},
    {":/image/correciton/st_regular_normal.png", 26, 20},
    {":/image/correciton/correction_r_disable.png", 26, 20},
    {":/image/correciton/correction_g_disable.png", 26, 20},
    {":/image/correciton/correction_b_disable.png", 26, 20},
    {":/image/correciton/correction_w_disable.png", 26, 20},
    {":/image/correciton/correction_c_disable.png", 26, 20},
    {":/image/correciton/correction_m_disable.png", 26, 20},
    {":/image/correciton/correction_y_disable.png", 26, 20},
    {":/image/correciton/correction_normal_disable.png", 26, 20},
    {":/image/messagebox/icon_info_14.png", 28, 28},
    {":/image/messagebox/icon_warning_14.png", 28, 28},
    {":/image/messagebox/icon_error_14.png", 28, 28},
    {":/image/messagebox/icon_success_14.png", 28, 28},
    {":/image/messagebox/icon_info_20.png", 40, 40},
    {":/image/messagebox/icon_warning_20.png", 40, 40},
    {":/image/messagebox/icon_error_24.png", 48, 48},
    {":/image/messagebox/icon_info_50.png", 102, 102},
    {":/image/messagebox/icon_warning_50.png", 100, 100},
    {":/image/messagebox/icon_error_50.png", 100, 100},
    {":/image/messagebox/icon_success_50.png", 100, 100},
    {":/image/messagebox/icon_error_52.png", 104, 104},
    {":/image/messagebox/btn_close_normal.png", 30, 20},
    {":/image/messagebox/btn_close_hover.png", 30, 20},
    {":/image/messagebox/btn_close_pressed.png", 30, 20},
    {":/image/messagebox/alert_icon_close_normal.png", 28, 28},
    {":/image/messagebox/alert_icon_close_hover.png", 28, 28},
    {":/image/messagebox/alert_icon_close_pressed.png", 28, 28},
    {":/image/messagebox/loading.gif", 50, 50},
    {":/image/messagebox/loading.png", 14, 14},
    {":/image/messagebox/btn_close_normal@2x.png", 60, 40},
    {":/image/messagebox/btn_close_hover@2x.png", 60, 40},
    {":/image/messagebox/btn_close_pressed@2x.png", 60, 40},
    {":/image/messagebox/error.png", 40, 40},
    {":/image/messagebox/question.png", 40, 40},
    {":/image/messagebox/information.png", 40, 40},
    {":/image/messagebox/waring.png", 40, 40},
    {":/image/messagebox/ico_colse_error.png", 12, 12},
    {":/image/messagebox/icon_error_16.png", 32, 32},
    {":/image/messagebox/icon_error_20.png", 40, 40},
    {":/image/messagebox/icon_success_20.png", 40, 40},
    {":/image/messagebox/icon_success_16.png", 16, 16},
    {":/image/messagebox/loadfile.png", 16, 16},
    {":/image/messagebox/loadfile_hover.png", 18, 18},
    {":/image/messagebox/loadfile_pressed.png", 18, 18},
    {":/image/messagebox/loadfile_disabled.png", 18, 18},
    {":/image/spinbox/up_normal.png", 6, 4},
    {":/image/spinbox/up_disable.png", 6, 4},
    {":/image/spinbox/down_normal.png", 6, 4},
    {":/image/spinbox/down_disable.png", 6, 4},
    {":/image/spinbox/btn_up_normal.png", 16, 14},
    {":/image/spinbox/btn_up_disable.png", 16, 14},
    {":/image/spinbox/btn_down_normal.png", 16, 14},
    {":/image/spinbox/btn_down_disable.png", 16, 14},
    {":/image/upgradestatus/status_80_info.png", 160, 160},
    {":/image/upgradestatus/status_80_warning.png", 160, 160},
    {":/image/upgradestatus/status_80_error.png", 160, 160},
    {":/image/upgradestatus/status_80_success.png", 160, 160},
    {":/image/vcombox/combBox_normal.png", 16, 6},
    {":/image/vcombox/combBox_down.png", 16, 6},
    {":/image/vcombox/combBox_disabled.png", 16, 6},
    {":/image/vcombox/toolBarComboBox_normal.png", 15, 5},
    {":/image/vcombox/toolBarComboBox_down.png", 15, 5},
    {":/image/vcombox/Vector@2x.png", 36, 36},
    {":/image/vcombox/img_nosource.png", 26, 21},
    {":/image/vcombox/input_checked.png", 36, 36},
    {":/image/vdialog/menu_close_normal.png", 40, 41},
    {":/image/vdialog/menu_close_hover.png", 40, 41},
    {":/image/vdialog/menu_close_pressed.png", 40, 41},
    {":/image/vdialog/menu_close_disable.png", 40, 41},
    {":/image/widgets/adjustment_normal.png", 64, 230},
    {":/image/widgets/adjustment_hover.png", 64, 230},
    {":/image/widgets/adjustment_pressed.png", 64, 230},
    {":/image/widgets/adjustment_disable.png", 64, 230},
    {":/image/widgets/slier_hoverbold_bg.png", 64, 230},
    {":/image/widgets/arrowdown_normal@2x.png", 48, 48},
    {":/image/widgets/arrowdown_hover@2x.png", 48, 48},
    {":/image/widgets/arrowdown_pressed@2x.png", 48, 48},
    {":/image/widgets/arrowdown_disable@2x.png", 48, 48},
    {":/image/widgets/delete-normal.png", 32, 32},
    {":/image/widgets/delete-hover.png", 32, 32},
    {":/image/widgets/delete-pressed.png", 32, 32},
    {":/image/widgets/delete-disable.png", 32, 32},
    {":/image/widgets/img-document-tag.png", 36, 36},
    {":/image/widgets/img_document_tag_disable.png", 36, 36},
    {":/image/widgets/screen.png", 48, 48},
    {":/image/widgets/multi_none.png", 62, 22},
};

// The sheets each sheet test runs over. The last one is absent from kCompressed below, so it is
// expected to be stored uncompressed.
const char* const kSheets[] = {
    ":/style/global_style.css",
    ":/style/hintwidget.css",
    ":/customwidgetex.css",
    ":/brindleunits/vcombox.css",
};

// The entries worth packing: the three large sheets and the combo-box arrows.
const char* const kCompressed[] = {
    ":/style/global_style.css",
    ":/style/hintwidget.css",
    ":/customwidgetex.css",
    ":/image/vcombox/combBox_normal.png",
    ":/image/vcombox/combBox_down.png",
    ":/image/vcombox/combBox_disabled.png",
    ":/image/vcombox/toolBarComboBox_normal.png",
    ":/image/vcombox/toolBarComboBox_down.png",
};

// A Qt message handler is a plain function without a user-data argument, so the target list has to
// be reached through a global. It points at a local of the test that installs the handler and must
// be reset before that local goes away; while null, messages are dropped.
QStringList* g_messages = nullptr;

// Keeps the text of each message whatever its severity. While installed it replaces the previous
// handler and forwards nothing, so the messages are seen only by the test that reads the list.
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_messages)
        g_messages->append(message);
}

// Makes a style sheet notice a changed dynamic property. Qt does not match property selectors
// again when setProperty() is called, so the widget is unpolished and polished to have its rules
// looked up afresh.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // Covers a widget that has never been shown or polished, such as the spin box below, which
    // gets its first polish event here; for one already polished it does nothing.
    widget->ensurePolished();
}

} // namespace

// Compares the bundle with the tables above, first as files (presence, size, compression), then as
// the text QssLoader returns, and finally as colours and pixels on real widgets. Qt Test runs the
// slots in declaration order, and the image test requires that no widget exists, so tests that
// build widgets belong after it. Those tests keep their widgets as locals, which leaves none
// behind.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs first: the bundle is there as soon as the library is loaded,
    // before the test has built any widget.
    void imageLoadsWithItsSize_data();
    void imageLoadsWithItsSize();
    void bundleHoldsExactlyTheImages();
    void loadingAnimationPlays();
    void sheetStartsWithByteOrderMark_data();
    void sheetStartsWithByteOrderMark();
    void sheetParsesAndNamesOnlyBundledImages_data();
    void sheetParsesAndNamesOnlyBundledImages();
    void onlyLargeTextAndArrowsAreCompressed();
    void pathWithoutSlashResolves_data();
    void pathWithoutSlashResolves();
    void alarmLabelColours_data();
    void alarmLabelColours();
    void spinBoxAlarmBorder_data();
    void spinBoxAlarmBorder();
    void slashlessUrlPaintsInSheet();
};

void TestResources::initTestCase()
{
    // The bundle comes with the library. Touch one of its symbols so the
    // linker keeps the library even though this test calls none of its
    // widgets (with --as-needed it would be dropped and never loaded).
    QVERIFY(NStyleButton::staticMetaObject.className() != nullptr);
    // Establishes the starting point for the image test: with no widget alive, a successful load
    // cannot depend on one having been built.
    QVERIFY(QApplication::allWidgets().isEmpty());
}

void TestResources::imageLoadsWithItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // One row per image, so a failure names the path concerned and the other images are still
    // checked.
    for (const ImageEntry& e : kImages)
        QTest::newRow(e.path) << QString::fromLatin1(e.path) << QSize(e.width, e.height);
}

void TestResources::imageLoadsWithItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Repeated for each row, since the claim is that every image loads without a widget in
    // existence.
    QVERIFY(QApplication::allWidgets().isEmpty());
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // Something is drawn: not a blank placeholder.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool visible = false;
    // Both loop conditions test the flag, so the scan ends at the first pixel with alpha above 40.
    // An image whose strongest pixel has alpha 40 still counts as blank, while a format without
    // alpha converts to 255 and passes at its first pixel.
    for (int y = 0; y < argb.height() && !visible; ++y)
        for (int x = 0; x < argb.width() && !visible; ++x)
            visible = qAlpha(argb.pixel(x, y)) > 40;
    QVERIFY(visible);
    // QPixmap applies a device pixel ratio of 2 to an "@2x" name, but size() still reports raw
    // pixels, so the same expected value holds for both classes.
    QCOMPARE(QPixmap(path).size(), size);
}

// Works in both directions: a bundled file without a table row fails as well as a row without a
// file. A path listed twice in the table also fails, because the lists must agree in length.
void TestResources::bundleHoldsExactlyTheImages()
{
    QStringList expected;
    for (const ImageEntry& e : kImages)
        expected << QString::fromLatin1(e.path);
    QStringList found;
    // The file filter leaves directory entries out and the flag descends into the subfolders. The
    // style sheets lie outside ":/image" and so do not turn up here.
    QDirIterator it(QStringLiteral(":/image"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    // The iterator promises no particular order, so both lists are sorted before they are
    // compared.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestResources::loadingAnimationPlays()
{
    QMovie movie(QStringLiteral(":/image/messagebox/loading.gif"));
    QVERIFY(movie.isValid());
    QCOMPARE(QByteArray(movie.format()), QByteArray("gif"));
    // Also guards the loop below: a count of 0, which QMovie returns when it cannot tell, or of 1
    // would leave that loop with nothing to check.
    QVERIFY(movie.frameCount() > 1);
    QCOMPARE(movie.loopCount(), -1); // loops forever
    // Decodes the first frame without start(), so the test steps through the animation by hand and
    // needs neither a timer nor an event loop.
    QVERIFY(movie.jumpToFrame(0));
    const QImage first = movie.currentImage();
    QCOMPARE(first.size(), QSize(50, 50));
    QVERIFY(movie.nextFrameDelay() > 0);
    // Every frame decodes (the GIF reader only steps forward), and the arc
    // moves from frame to frame.
    for (int i = 1; i < movie.frameCount(); ++i) {
        QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(movie.currentFrameNumber(), i);
        QCOMPARE(movie.currentImage().size(), QSize(50, 50));
        // The comparison is with frame 0, not with the preceding frame, so a later frame that
        // repeats the starting picture fails, the last one included.
        QVERIFY(movie.currentImage() != first);
    }
}

void TestResources::sheetStartsWithByteOrderMark_data()
{
    QTest::addColumn<QString>("path");
    for (const char* sheet : kSheets)
        QTest::newRow(sheet) << QString::fromLatin1(sheet);
}

void TestResources::sheetStartsWithByteOrderMark()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    QVERIFY(raw.startsWith("\xEF\xBB\xBF"));
    // Reading through QFile already unpacks a compressed entry, so both routes must give the same
    // bytes whether or not the sheet is stored packed.
    QCOMPARE(QResource(path).uncompressedData(), raw);

    const QString text = QssLoader::load(path);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.at(0) != QChar(0xFEFF));
    // The mark takes three bytes in UTF-8, so mid(3) is everything after it. The loader must
    // return exactly that text, with nothing trimmed and line endings unchanged.
    QCOMPARE(text, QString::fromUtf8(raw.mid(3)));
}

void TestResources::sheetParsesAndNamesOnlyBundledImages_data()
{
    // Same column and rows as the byte order mark test, so a sheet added to kSheets is covered by
    // both.
    sheetStartsWithByteOrderMark_data();
}

void TestResources::sheetParsesAndNamesOnlyBundledImages()
{
    QFETCH(QString, path);
    const QString text = QssLoader::load(path);

    // Qt drops a whole sheet that it cannot parse, with only a warning.
    QStringList messages;
    // Set before the handler is installed and cleared after the old one is back, so no message
    // arriving in between is lost or written to a dead list.
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    {
        // The inner scope destroys the widgets while the handler is still installed, so warnings
        // raised during their teardown are collected too.
        QWidget host;
        QLabel label(&host);
        host.setStyleSheet(text);
        // The widgets are never shown, so polishing has to be forced for the host's sheet to be
        // applied to the child.
        label.ensurePolished();
    }
    // Restored before any check on the messages: QVERIFY2 returns from the function on failure,
    // and an earlier check would leave the handler installed with g_messages pointing at a
    // destroyed list.
    qInstallMessageHandler(previous);
    g_messages = nullptr;
    for (const QString& m : messages)
        QVERIFY2(!m.contains(QLatin1String("Could not parse")), qPrintable(m));

    // Every library path in the sheet names an entry of the bundle (the
    // host's own prefixes are supplied by the host).
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?(:[^\"')]+)[\"']?\\s*\\)"));
    int libraryPaths = 0;
    for (auto it = url.globalMatch(text); it.hasNext();) {
        // The capture leaves out the url() wrapper and the optional quotes:
        // url(":/image/spinbox/up_normal.png") gives :/image/spinbox/up_normal.png. The pattern
        // requires a leading colon, so paths outside the resource system do not match at all.
        const QString target = it.next().captured(1);
        // The sheets spell library paths with and without the slash after the colon, so both forms
        // are accepted.
        if (!target.startsWith(QLatin1String(":/image/")) && !target.startsWith(QLatin1String(":image/")))
            continue;
        ++libraryPaths;
        QVERIFY2(QFile::exists(target), qPrintable(target));
    }
    // Without this the test would pass on a sheet where the pattern matched nothing. It also means
    // that each sheet in kSheets has to name at least one library image.
    QVERIFY(libraryPaths > 0);
}

// Sorts the bundle's entries by how they are stored and expects the packed ones to be exactly
// those in kCompressed, so one packed by accident fails just like one left plain.
void TestResources::onlyLargeTextAndArrowsAreCompressed()
{
    QStringList entries;
    for (const ImageEntry& e : kImages)
        entries << QString::fromLatin1(e.path);
    for (const char* sheet : kSheets)
        entries << QString::fromLatin1(sheet);

    QStringList compressed;
    // qAsConst keeps the range-for from detaching the Qt container through its non-const begin().
    for (const QString& entry : qAsConst(entries)) {
        const QResource resource(entry);
        QVERIFY2(resource.isValid(), qPrintable(entry));
        if (resource.compressionAlgorithm() != QResource::NoCompression) {
            // Being packed is not enough, the method has to be zlib. Qt reads Zstandard entries
            // only when built with support for it, so an entry packed that way fails here.
            QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
            compressed << entry;
        }
    }
    QStringList expected;
    for (const char* entry : kCompressed)
        expected << QString::fromLatin1(entry);
    compressed.sort();
    expected.sort();
    QCOMPARE(compressed, expected);
}

void TestResources::pathWithoutSlashResolves_data()
{
    QTest::addColumn<QString>("path");
    // The spellings the global sheet uses.
    for (const char* p : {":image/widgets/img-document-tag.png", ":image/widgets/img_document_tag_disable.png",
                          ":image/widgets/delete-normal.png", ":image/widgets/delete-hover.png",
                          ":image/widgets/delete-pressed.png", ":image/widgets/delete-disable.png",
                          ":image/messagebox/icon_warning_20.png", ":image/messagebox/icon_info_14.png",
                          ":image/messagebox/icon_warning_14.png", ":image/messagebox/icon_warning_50.png"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestResources::pathWithoutSlashResolves()
{
    QFETCH(QString, path);
    // mid(1) removes the colon before the slashed prefix is added:
    // ":image/widgets/delete-normal.png" becomes ":/image/widgets/delete-normal.png".
    const QString slashed = QLatin1String(":/") + path.mid(1);
    QVERIFY(QFile::exists(path));
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image, QImage(slashed));
    QFile a(path), b(slashed);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QVERIFY(b.open(QIODevice::ReadOnly));
    // Equal pixels could still come from two different files; equal bytes show that both spellings
    // deliver the same content.
    QCOMPARE(a.readAll(), b.readAll());
}

void TestResources::alarmLabelColours_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("colour");
    // Qt Test stores a string literal streamed into a row as a QString, which is what the "state"
    // column expects.
    QTest::newRow("normal") << "normal" << QColor(49, 194, 124);
    QTest::newRow("warning") << "warning" << QColor(235, 188, 21);
    QTest::newRow("fault") << "fault" << QColor(226, 56, 56);
    QTest::newRow("null") << "null" << QColor(196, 196, 196);
    QTest::newRow("mixed is shown as a warning") << "mixed" << QColor(235, 188, 21);
}

// Reads the colour from the palette instead of rendering: when Qt polishes a widget with a sheet,
// it puts the rule's text colour there. Each row goes from no property to a state and back, so
// both applying and removing the rule are covered.
void TestResources::alarmLabelColours()
{
    QFETCH(QString, state);
    QFETCH(QColor, colour);
    QWidget host;
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    QLabel label(QStringLiteral("3"), &host);
    label.ensurePolished();
    // Taken with the sheet active but the property unset, this is the colour the label must return
    // to at the end.
    const QColor before = label.palette().color(QPalette::WindowText);
    label.setProperty("alarmLabel", state);
    repolish(&label);
    QCOMPARE(label.palette().color(QPalette::WindowText), colour);
    // Assigning an invalid QVariant removes a dynamic property altogether, so the property
    // selectors stop matching after the next polish.
    label.setProperty("alarmLabel", QVariant());
    repolish(&label);
    QCOMPARE(label.palette().color(QPalette::WindowText), before);
}

void TestResources::spinBoxAlarmBorder_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("border");
    QTest::newRow("normal") << false << false << QColor(0x43, 0x43, 0x4B);
    QTest::newRow("alarm") << true << false << QColor(255, 0, 0);
    QTest::newRow("normal, hovered") << false << true << QColor(197, 221, 254);
    // The hover rule comes after the alarm rule and weighs the same.
    QTest::newRow("alarm, hovered") << true << true << QColor(197, 221, 254);
}

void TestResources::spinBoxAlarmBorder()
{
    QFETCH(bool, alarm);
    QFETCH(bool, hovered);
    QFETCH(QColor, border);
    QWidget host;
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/customwidgetex.css")));
    QSpinBox spin(&host);
    spin.resize(80, 24);
    spin.setProperty("Alarm", alarm);
    // Stands in for a real cursor. Qt derives the mouse-over state of a style option from this
    // attribute, and that state is what :hover matches. It is set explicitly to false in the other
    // rows as well.
    spin.setAttribute(Qt::WA_UnderMouse, hovered);
    repolish(&spin);
    const QImage image = TestSupport::render(&spin);
    // Left edge, half-way down, and top edge, half-way across: the straight
    // runs of the 1-px border.
    QCOMPARE(TestSupport::pixel(image, QPoint(0, image.height() / 2)).rgb(), border.rgb());
    // For an image 80 pixels wide and 24 high the samples are (0, 12) and (26, 0), the second a
    // third of the way along the top edge. rgb() ignores alpha, so just the colour channels are
    // compared.
    QCOMPARE(TestSupport::pixel(image, QPoint(image.width() / 3, 0)).rgb(), border.rgb());
}

void TestResources::slashlessUrlPaintsInSheet()
{
    // "QLabel#LoadFileIcon" names its image as ":image/...".
    QWidget host;
    host.setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    QLabel icon(&host);
    // The rule selects by object name, so the name has to be in place before the label is
    // polished.
    icon.setObjectName(QStringLiteral("LoadFileIcon"));
    // Matches the pixel size of the image, so it is painted unscaled and a point in the rendering
    // corresponds to the same point in the source.
    icon.resize(36, 36);
    icon.ensurePolished();
    const QImage shown = TestSupport::render(&icon);
    const QImage source(QStringLiteral(":/image/widgets/img-document-tag.png"));
    QCOMPARE(shown.size(), source.size());
    // The page, its folded corner and a text line.
    for (const QPoint& p : {QPoint(12, 10), QPoint(24, 9), QPoint(15, 17)}) {
        const QColor expected = TestSupport::pixel(source, p);
        // A translucent source pixel would blend with whatever lies behind the label and could not
        // be compared directly, so the sample points must be fully opaque. If the image is
        // redrawn, they may have to move.
        QVERIFY(expected.alpha() == 255);
        QVERIFY2(TestSupport::near(TestSupport::pixel(shown, p), expected),
                 qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }
}

TESSERA_TEST_MAIN(TestResources)
#include "tst_resources.moc"
