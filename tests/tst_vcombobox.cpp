/*
 * Checks VComboBox, its popup delegates and three sibling combos by driving them with calls and
 * synthetic events, then reading signals, properties and rendered pixels. Most faces are set on a
 * black sheet by prepare(), so any bright pixel is text, and referenceFace() supplies the picture
 * that a given text should produce. Delegates are painted straight onto images by paintRow(),
 * without a view. The check mark image comes from a resource tree built in memory, which is
 * registered before the first test and must stay alive until it is unregistered. Theme colours,
 * translators, message handlers and the application sheet are shared by the whole process, so each
 * test that changes one puts it back.
 */
#include <tessera/brindleunits/vcombobox.h>
#include <tessera/brindleunits/vcomboboxdelegate.h>
#include <tessera/brindleunits/vspincombobox.h>
#include <tessera/brindleunits/vstringcombobox.h>
#include <tessera/brindleunits/vtextcombobox.h>

#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <applicationtheme/uapplicationtheme.h>
#include <zrwidgets/qssloader.h>

#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

// popupStyleGeometry passes a sub-control through a test column, and QTest columns take only types
// known to the metatype system. The declaration has to stand at global scope, before the first use
// of the type in a column.
Q_DECLARE_METATYPE(QStyle::SubControl)

namespace {

// The drop-down width of 15 px is the same 15 that textArea() takes off the right side, so the two
// must change together. The arrow has no image, which leaves its column black: ink found there can
// only be text that ran too far.
const char* const kFace = "QComboBox { background: black; border: none; }"
                          "QComboBox::drop-down { width: 15px; border: none; }"
                          "QComboBox::down-arrow { image: none; }";

// A combo with a black face, so text pixels stand out.
void prepare(VComboBox& combo, const QStringList& items, int width = 200)
{
    // The sheet replaces the platform's look, so pixel checks do not depend on the desktop style
    // the tests run under.
    combo.setStyleSheet(QString::fromLatin1(kFace));
    // Adding to an empty combo makes the first item current, so callers that pass items start at
    // index 0 and those that pass none start at -1.
    combo.addItems(items);
    combo.resize(width, 24);
}

// Estimates where the combo draws its text: the focus margin plus 7 px on both sides, and the 15
// px arrow column on the right. With a margin of 2 and a 200 px combo the area runs from x = 9 to
// x = 175, since 199 - 9 - 15 = 175.
QRect textArea(VComboBox& combo)
{
    const int m = combo.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &combo);
    return combo.rect().adjusted(m + 7, 0, -(m + 7) - 15, 0);
}

// The brightest value of each channel inside the rectangle.
QColor brightest(const QImage& image, const QRect& rect)
{
    // The three maxima are taken separately, so the result may be a colour that no single pixel
    // has. Antialiased edges on black are darker than the text itself, so for text in one colour
    // the maximum is that colour.
    int r = 0, g = 0, b = 0;
    // Clipping keeps pixel() inside the image. A rectangle that misses the image becomes empty,
    // the loops do not run and the answer is black, which hasInk() reads as no ink.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r = std::max(r, qRed(p));
            g = std::max(g, qGreen(p));
            b = std::max(b, qBlue(p));
        }
    return QColor(r, g, b);
}

// The threshold must lie above the background's brightest channel. On the black face or the dark
// test theme row (10, 20, 30) the default 60 works; the delegates' grey row #39393F peaks at 63,
// so tests on those rows pass 80 or 200.
bool hasInk(const QImage& image, const QRect& rect, int threshold = 60)
{
    const QColor c = brightest(image, rect);
    return std::max({c.red(), c.green(), c.blue()}) > threshold;
}

// Counts the pixels close to a colour.
int countNear(const QImage& image, const QRect& rect, const QColor& colour, int tolerance)
{
    int n = 0;
    // Callers may pass a rectangle that reaches past the image; only the part inside is counted,
    // and an empty part gives 0.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (TestSupport::near(QColor::fromRgba(image.pixel(x, y)), colour, tolerance))
                ++n;
    return n;
}

// The face of a combo that shows exactly this text.
QImage referenceFace(const QString& text, int width = 200, const QFont* font = nullptr)
{
    // The reference takes its text through the custom text display, with no items at all.
    // Comparing a face with it checks text, position and colour in one go, because the whole
    // images must be equal.
    VComboBox reference;
    // The width has to match the combo under test, otherwise the images differ in size and cannot
    // be equal.
    prepare(reference, {}, width);
    if (font)
        reference.setFont(*font);
    reference.setIsShowCustomText(true);
    reference.setCustomText(text);
    return TestSupport::render(&reference);
}

// A tiny resource tree with one file, built in memory, so the host image the
// delegates name can be supplied without a resource compiler.
class HostResource
{
public:
    // The whole blob is built here and not changed afterwards, so the pointer from data() stays
    // valid for as long as the object lives.
    HostResource(const QStringList& path, const QByteArray& payload) { build(path, payload); }
    const uchar* data() const { return reinterpret_cast<const uchar*>(m_data.constData()); }

private:
    // Has to give the same value as Qt's own resource name hash, because Qt finds a path part by
    // its hash before it compares the name. Each step shifts by four bits, folds the top four bits
    // back in and keeps 28 bits: "ab" gives 0x61, then 0x610 + 0x62 = 0x672.
    static quint32 hash(const QString& name)
    {
        quint32 h = 0;
        for (const QChar c : name) {
            h = (h << 4) + c.unicode();
            h ^= (h & 0xf0000000) >> 23;
            h &= 0x0fffffff;
        }
        return h;
    }
    // Numbers in the resource format are big-endian, so the high byte goes first on every
    // platform: 20 becomes the bytes 0, 0, 0, 20.
    static void put32(QByteArray& a, quint32 v)
    {
        a.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    }
    static void put16(QByteArray& a, quint16 v) { a.append(char(v >> 8)).append(char(v)); }

    void build(const QStringList& path, const QByteArray& payload)
    {
        // A payload is stored as its length followed by its bytes. There is one file, so its
        // offset within this block is 0.
        QByteArray payloads;
        put32(payloads, quint32(payload.size()));
        payloads.append(payload);
        QByteArray names;
        QVector<quint32> nameOffsets;
        for (const QString& part : path) {
            // The offset is taken before the name is appended, so it points at the name's length
            // field. An entry takes 2 bytes of length, 4 of hash and 2 for each character:
            // "tessera" fills 20 bytes, so "image" starts at 20 and the file name at 36.
            nameOffsets.append(quint32(names.size()));
            put16(names, quint16(part.size()));
            put32(names, hash(part));
            for (const QChar c : part)
                put16(names, c.unicode());
        }
        // Every node is 14 bytes long: name offset, flags, and then either child count and first
        // child for a directory or country, language and payload offset for a file. Qt finds a
        // node by multiplying its index by that size, so no node may be shorter or longer.
        QByteArray tree;
        // Root, then one directory per level, each with its one child next.
        put32(tree, 0);
        // Flag 2 marks a directory. The next two numbers are its child count and the index of its
        // first child, here one child at node 1.
        put16(tree, 2);
        put32(tree, 1);
        put32(tree, 1);
        for (int i = 0; i < path.size(); ++i) {
            put32(tree, nameOffsets[i]);
            if (i + 1 < path.size()) {
                put16(tree, 2);
                put32(tree, 1);
                // Path part i sits at node i + 1, because the root is node 0, so its child is node
                // i + 2. For the three-part path used here "tessera" is node 1, "image" node 2 and
                // the file node 3.
                put32(tree, quint32(i + 2));
            } else {
                // A file node: no flags, any country, the C language as the neutral choice, and
                // the payload at offset 0.
                put16(tree, 0);
                put16(tree, 0);
                put16(tree, 1);
                put32(tree, 0);
            }
        }
        // Four bytes of magic and four 32-bit numbers make 20 bytes, and the first block starts
        // right after them.
        const quint32 header = 20;
        m_data.append("qres", 4);
        put32(m_data, 1);
        // The header names the blocks in the order tree, payloads, names, while the bytes below
        // are appended as payloads, names, tree. The offsets follow the order of the bytes, so
        // moving one append means changing these sums.
        put32(m_data, header + quint32(payloads.size() + names.size()));
        put32(m_data, header);
        put32(m_data, header + quint32(payloads.size()));
        m_data.append(payloads).append(names).append(tree);
    }

    QByteArray m_data;
};

QByteArray solidPng(const QColor& colour)
{
    // One flat colour stays the same at whatever size the delegate draws it, so a single probe
    // inside the mark is enough to recognise it.
    QImage image(36, 36, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

enum class DelegateKind { Plain, Backup, Latency };

// The delegate belongs to the parent. The parent also matters for painting: latencyColumns shows
// that the latency delegate draws nothing without a combo as its parent.
QStyledItemDelegate* makeDelegate(DelegateKind kind, QObject* parent)
{
    switch (kind) {
    case DelegateKind::Plain:
        return new VComboBoxDelegate(parent);
    case DelegateKind::Backup:
        return new VComboBoxBackupDelegate(parent);
    case DelegateKind::Latency:
        return new ProcessLatencyDelegate(parent);
    }
    // Reached only when an int cast to DelegateKind matches none of the cases; delegateBackground
    // makes such a cast from its test column.
    return nullptr;
}

// One popup row painted by the delegate on a transparent image.
QImage paintRow(QAbstractItemDelegate* delegate, QAbstractItemModel* model, int row, QStyle::State state,
                const QSize& size = QSize(220, 22))
{
    // A transparent start lets a test tell pixels the delegate left alone from pixels it painted
    // black.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // No view fills in this option, so its font is the default QFont. delegateTextAndMarks relies
    // on that when it measures a text with QFont() to find where the suffix starts.
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    // The state is passed exactly as given. Leaving out State_Enabled is how a test paints a row
    // of a disabled view.
    option.state = state;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(&image);
    delegate->paint(&painter, option, model->index(row, 0));
    return image;
}

// Rows that ask for little room, so the row is as wide as the list and the
// fit of the text depends on the list's width alone.
template <typename Base>
class NarrowRows : public Base
{
public:
    using Base::Base;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(40, 22); }
};

QAbstractItemDelegate* narrowDelegate(int kind, QObject* parent)
{
    switch (kind) {
    case int(DelegateKind::Plain):
        return new NarrowRows<VComboBoxDelegate>(parent);
    case int(DelegateKind::Backup):
        return new NarrowRows<VComboBoxBackupDelegate>(parent);
    // Takes -1, which modelToolTip_data uses for a plain styled delegate, and any other value
    // without a case of its own.
    default:
        return new NarrowRows<QStyledItemDelegate>(parent);
    }
}

} // namespace

// QTest runs the private slots in the order they are declared and takes the rows for a test from
// the slot with the same name plus _data. cleanup() runs after every row as well, so no popup
// style is carried over from one row to the next.
class TestVComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void constructionSheet();
    void mixedDisplay();
    void mixedPropertyRepolishes();
    void languageChange();
    void shownText_data();
    void shownText();
    void textColour_data();
    void textColour();
    void elision();
    void toolTipFollowsText_data();
    void toolTipFollowsText();
    void customEditTextTracking();
    void popupRewrite();
    void emptySizePaintsNothing_data();
    void emptySizePaintsNothing();
    void modelToolTip_data();
    void modelToolTip();
    void popupStyleGeometry_data();
    void popupStyleGeometry();
    void popupStyleFreed();
    void popupOpensAtPopupX();
    void popupMeasuresOneRow_data();
    void popupMeasuresOneRow();
    void popupShowsEveryRow_data();
    void popupShowsEveryRow();
    void popupXIsBounded_data();
    void popupXIsBounded();
    void deletedFromItsSignals_data();
    void deletedFromItsSignals();
    void keys_data();
    void keys();
    void wheelGoesToParent();
    void abnormal();
    void delegateBackground_data();
    void delegateBackground();
    void delegateTextAndMarks();
    void latencyColumns();

private:
    QByteArray m_checkMark;
    // Created in initTestCase() and deleted by hand in cleanupTestCase(). Qt reads the registered
    // tree in place, so this object has to outlive its registration.
    HostResource* m_resource = nullptr;
};

void TestVComboBox::initTestCase()
{
    // The host supplies the delegates' check mark: a solid green square.
    m_resource = new HostResource({QStringLiteral("tessera"), QStringLiteral("image"),
                                   QStringLiteral("input_checked.png")},
                                  solidPng(QColor(0, 255, 0)));
    QVERIFY(QResource::registerResource(m_resource->data()));
    // Loads the image through Qt's own lookup, so an error in the hand-built hashes or offsets
    // shows up here and not later as a delegate without its mark.
    QVERIFY(!QIcon(QStringLiteral(":tessera/image/input_checked.png")).isNull());
}

void TestVComboBox::cleanupTestCase()
{
    // Unregistering comes before the delete, because until then Qt still holds a pointer into the
    // object's bytes.
    QResource::unregisterResource(m_resource->data());
    delete m_resource;
}

void TestVComboBox::cleanup()
{
    // A combo hands its popup style to deleteLater(); no event loop runs
    // between the test functions to carry that out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVComboBox::constructionSheet()
{
    VComboBox plain;
    QVERIFY(plain.styleSheet().isEmpty());
    QCOMPARE(plain.focusPolicy(), Qt::StrongFocus);
    QVERIFY(qobject_cast<QListView*>(plain.view()));
    // The model is the combo's child, so it is destroyed together with the combo.
    QCOMPARE(plain.model()->parent(), &plain);
    plain.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(plain.model()->columnCount(), 1);
    // A stock QStandardItemModel reports 0 columns below an item without children; this combo's
    // model is expected to answer 1 there too.
    QCOMPARE(plain.model()->columnCount(plain.model()->index(0, 0)), 1);

    VComboBox styled(nullptr, true, false);
    QVERIFY(styled.styleSheet().contains(QLatin1String("QComboBox::down-arrow")));
    QCOMPARE(styled.styleSheet(), QssLoader::load(QStringLiteral(":/brindleunits/vcombox.css")));
}

void TestVComboBox::mixedDisplay()
{
    VComboBox combo;
    prepare(combo, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setCurrentIndex(1);

    // The spy starts after the index was set to 1, so the single signal it counts is the move to
    // -1. The repeated call below must add nothing to it.
    QSignalSpy indexSpy(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QVERIFY(!combo.isShowCustomText());
    QCOMPARE(combo.customText(), QStringLiteral("Mixed"));
    combo.setIsShowCustomText(true);
    combo.setIsShowCustomText(true);
    QVERIFY(combo.isShowCustomText());
    // Turning the display on gives up the current item, so a host that needs the old index has to
    // read it beforehand.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(indexSpy.count(), 1);
    QCOMPARE(indexSpy.at(0).at(0).toInt(), -1);
    QCOMPARE(combo.property("Mixed"), QVariant(true));
    QCOMPARE(TestSupport::render(&combo), referenceFace(QStringLiteral("Mixed")));

    // Changes made in code leave the display on.
    combo.setCurrentIndex(0);
    QVERIFY(combo.isShowCustomText());
    QCOMPARE(combo.property("Mixed"), QVariant(true));
    QCOMPARE(TestSupport::render(&combo), referenceFace(QStringLiteral("Mixed")));

    // A pick from the list ends it, even of the item that was current.
    QSignalSpy activated(&combo, QOverload<int>::of(&QComboBox::activated));
    // Item 0 is already current here, so the pick changes no index. What ends the display must
    // therefore be the activation, which QComboBox reports even for an unchanged item.
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(0, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 0);
    QVERIFY(!combo.isShowCustomText());
    QCOMPARE(combo.property("Mixed"), QVariant(false));
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(TestSupport::render(&combo), referenceFace(QStringLiteral("One")));

    // The pick was the last one to end the display: a later pick while it is
    // off leaves it off, and the next "Mixed" round works the same way.
    combo.setIsShowCustomText(true);
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(2, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
    QVERIFY(!combo.isShowCustomText());
    QCOMPARE(combo.currentText(), QStringLiteral("Three"));
}

void TestVComboBox::mixedPropertyRepolishes()
{
    // A host sheet that matches the property turns the face red.
    VComboBox combo;
    combo.addItem(QStringLiteral("One"));
    combo.resize(120, 24);
    // Style sheet selectors on a property are only evaluated when the widget is polished. If the
    // combo changed the property without polishing again, the face would keep its old colour and
    // the probes below would catch it.
    combo.setStyleSheet(QStringLiteral("QComboBox { background: black; border: none; }"
                                       "QComboBox[Mixed=\"true\"] { background: rgb(200, 0, 0); }"));
    // Close to the left edge and at half height, so it meets the background and not the text.
    const QPoint probe(3, 12);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), Qt::black, 8));
    combo.setIsShowCustomText(true);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), QColor(200, 0, 0), 8));
    combo.setIsShowCustomText(false);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), probe), Qt::black, 8));
}

void TestVComboBox::languageChange()
{
    VComboBox combo;
    combo.setCustomText(QStringLiteral("Several"));
    combo.updateUI(); // display off: the host's text stays
    QCOMPARE(combo.customText(), QStringLiteral("Several"));

    MapTranslator translator;
    translator.add(QStringLiteral("VComboBox"), QStringLiteral("Mixed"), QStringLiteral("Gemischt"));
    // QApplication posts the language change to the top-level widgets, so the queue has to be run
    // before the combo can react. The same holds for the removal further down.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    // The language change replaces even a host-set text.
    QCOMPARE(combo.customText(), QStringLiteral("Gemischt"));

    combo.setCustomText(QStringLiteral("Several"));
    // With the display on, updateUI() puts the translated text back in place of the host's; the
    // call near the top shows that with the display off it leaves the text alone.
    combo.setIsShowCustomText(true);
    combo.updateUI();
    QCOMPARE(combo.customText(), QStringLiteral("Gemischt"));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(combo.customText(), QStringLiteral("Mixed"));
}

void TestVComboBox::shownText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("expected");

    // The rows pin down the order of precedence: the mixed text first, then the edit text, then
    // the item. Line breaks are dropped without a space, and a placeholder has no effect while an
    // item is current, as the row with "Hint" and index 0 shows.
    QTest::newRow("item") << "Plain" << 0 << "" << "" << false << "Plain";
    QTest::newRow("line feed joined") << "Two\nWords" << 0 << "" << "" << false << "TwoWords";
    QTest::newRow("carriage return joined") << "Two\r\nWords" << 0 << "" << "" << false << "TwoWords";
    QTest::newRow("edit text over item") << "Plain" << 0 << "Edited" << "Hint" << false << "Edited";
    QTest::newRow("mixed over everything") << "Plain" << -1 << "Edited" << "Hint" << true << "Mixed";
    QTest::newRow("nothing current, no placeholder") << "Plain" << -1 << "" << "" << false << "";
}

void TestVComboBox::shownText()
{
    QFETCH(QString, item);
    QFETCH(int, index);
    QFETCH(QString, editText);
    QFETCH(QString, placeholder);
    QFETCH(bool, mixed);
    QFETCH(QString, expected);

    // Text tracking is off, because with it on a change of the current index clears the custom
    // edit text, as customEditTextTracking shows.
    VComboBox combo(nullptr, false);
    prepare(combo, {item});
    combo.setCurrentIndex(index);
    combo.setCustomEditText(editText);
    combo.setPlaceholderText(placeholder);
    if (mixed)
        combo.setIsShowCustomText(true);
    QCOMPARE(TestSupport::render(&combo), referenceFace(expected));
}

void TestVComboBox::textColour_data()
{
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("item") << false << true << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("item disabled") << false << false << QColor(0x72, 0x72, 0x7E);
    QTest::newRow("placeholder") << true << true << QColor(76, 76, 76);
    QTest::newRow("placeholder disabled") << true << false << QColor(22, 22, 22);
}

void TestVComboBox::textColour()
{
    QFETCH(bool, placeholder);
    QFETCH(bool, enabled);
    QFETCH(QColor, colour);

    VComboBox combo;
    // The straight stems of "H" give pixels that the text covers completely, so the brightest
    // pixel reaches the real text colour. Thin or slanted strokes could stay below it and miss the
    // tolerance of 6.
    prepare(combo, {QStringLiteral("HHHH")});
    // The placeholder wins over a custom edit text while nothing is current.
    combo.setCustomEditText(QStringLiteral("HHHH"));
    combo.setPlaceholderText(QStringLiteral("HHHH"));
    combo.setCurrentIndex(placeholder ? -1 : 0);
    combo.setEnabled(enabled);
    const QImage image = TestSupport::render(&combo);
    QVERIFY2(TestSupport::near(brightest(image, textArea(combo)), colour, 6),
             qPrintable(brightest(image, textArea(combo)).name()));
}


void TestVComboBox::elision()
{
    // A font far from the 12 px of the dark look: the text must be measured
    // in the font it is drawn in, or it runs into the arrow's column.
    QFont big;
    big.setPixelSize(20);
    for (const bool earlyStop : {false, true}) {
        VComboBox combo;
        // No items yet: the font is set first, so the long item is added when the combo already
        // has its final font.
        prepare(combo, {}, 140);
        combo.setFont(big);
        // Sixty letters are far too wide for 140 px, and each is narrow, so the shortened text
        // ends close to its limit and reaches the last 14 px of the area.
        combo.addItem(QString(60, QLatin1Char('l')));
        combo.setEarlyStopWrite(earlyStop);
        const QImage image = TestSupport::render(&combo);
        const QRect area = textArea(combo);
        // Covers everything right of the text area up to the combo's edge, the arrow column
        // included. The sheet hides the arrow, so ink here means the text was not cut in time.
        const QRect beyond(area.right() + 1, 0, combo.width() - area.right() - 1, combo.height());
        QVERIFY(!hasInk(image, beyond));
        // The last 14 px of the text area, where the two settings differ: the ordinary text has
        // ink here, while the early stop ends before it.
        const QRect lastStretch(area.right() - 13, 0, 14, combo.height());
        QCOMPARE(hasInk(image, lastStretch), !earlyStop);
        QVERIFY(hasInk(image, QRect(area.left(), 0, area.width() - 14, combo.height())));
    }
}

void TestVComboBox::toolTipFollowsText_data()
{
    QTest::addColumn<bool>("trackText");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");

    QTest::newRow("fits") << true << 12 << "Ab" << false;
    QTest::newRow("too wide") << true << 12 << QString(40, QLatin1Char('W')) << true;
    // Narrow enough in 12 px, too wide in the widget's 24 px font.
    QTest::newRow("too wide in the widget's font") << true << 24 << "WWWWW" << true;
    QTest::newRow("not tracking") << false << 12 << QString(40, QLatin1Char('W')) << false;
}

void TestVComboBox::toolTipFollowsText()
{
    QFETCH(bool, trackText);
    QFETCH(int, pixelSize);
    QFETCH(QString, text);
    QFETCH(bool, tip);

    VComboBox combo(nullptr, trackText);
    combo.resize(120, 24);
    QFont font;
    font.setPixelSize(pixelSize);
    combo.setFont(font);
    // Guards the row's premise. If the text were already too wide in 12 px, the tip would appear
    // even when measured in the wrong font, and the row would prove nothing.
    if (pixelSize != 12) {
        QFont twelve;
        twelve.setPixelSize(12);
        QVERIFY(QFontMetrics(twelve).horizontalAdvance(text) < textArea(combo).width());
    }
    // A first item takes index 0 as it is added. The tested text goes second, so that
    // setCurrentIndex(1) is a real change of the current text.
    combo.addItem(QStringLiteral("x"));
    combo.addItem(text);
    combo.setCurrentIndex(1);
    QCOMPARE(combo.toolTip(), tip ? text : QString());
    combo.setCurrentIndex(-1); // the empty text clears it
    QVERIFY(combo.toolTip().isEmpty());
}

void TestVComboBox::customEditTextTracking()
{
    const QString longText(40, QLatin1Char('W'));
    for (const bool track : {true, false}) {
        VComboBox combo(nullptr, track);
        combo.resize(120, 24);
        combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
        combo.setCustomEditText(longText);
        // Entering the combo brings the tool tip up to date with the custom edit text; without
        // tracking the tip stays empty.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&combo, &enter);
        QCOMPARE(combo.toolTip(), track ? longText : QString());
        // With tracking on, a new current item replaces the custom edit text, so the host has to
        // set it again. With tracking off the edit text outlives the change.
        combo.setCurrentIndex(1);
        QCOMPARE(combo.customEditText(), track ? QString() : longText);
    }
}

namespace {
// A Qt message handler is a plain function without a context pointer, so what it records has to
// live outside the test object.
QStringList g_paintWarnings;
void recordPaintWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Other messages are dropped while this handler is installed, which is why it is installed
    // around a single render() call.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QPainter::")))
        g_paintWarnings << message;
}
} // namespace

void TestVComboBox::emptySizePaintsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("VComboBox") << 0;
    QTest::newRow("VTextComboBox") << 1;
    QTest::newRow("VStringComboBox") << 2;
    QTest::newRow("VSpinComboBox") << 3;
}

void TestVComboBox::emptySizePaintsNothing()
{
    // At 0x0 there is nothing to show; the style would paint into a null
    // cache pixmap.
    QFETCH(int, kind);
    QWidget window;
    QComboBox* combo = nullptr;
    switch (kind) {
    case 0:
        combo = new VComboBox(&window);
        break;
    case 1:
        combo = new VTextComboBox(&window);
        break;
    case 2:
        combo = new VStringComboBox(&window);
        break;
    default:
        combo = new VSpinComboBox(&window);
        break;
    }
    combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // As a child the combo can really shrink to 0x0, whereas a window system may hold a top-level
    // window to a larger size.
    combo->resize(0, 0);
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    g_paintWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordPaintWarning);
    // The source region is given in full because a 0x0 widget has no area of its own to offer. One
    // pixel is enough to make render() go through the painting code.
    combo->render(&image, QPoint(), QRegion(0, 0, 1, 1));
    // Put back before the comparison: a failed check leaves the function at once, and its message
    // has to reach the ordinary handler.
    qInstallMessageHandler(previous);
    QCOMPARE(g_paintWarnings, QStringList());
}

void TestVComboBox::popupRewrite()
{
    VComboBox combo;
    combo.resize(160, 24);
    combo.addItems({QStringLiteral("Two\nWords"), QStringLiteral("Plain"), QStringLiteral("A\r\nB")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Item 0 is current, so rewriting its text would normally emit currentTextChanged. The counts
    // of 0 below show that opening the list joins the lines without telling the host.
    QSignalSpy texts(&combo, &QComboBox::currentTextChanged);
    QSignalSpy indexes(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy shown(&combo, &VComboBox::signal_showpopup);

    combo.showPopup();
    QCOMPARE(combo.itemText(0), QStringLiteral("TwoWords"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Plain"));
    QCOMPARE(combo.itemText(2), QStringLiteral("AB"));
    QCOMPARE(texts.count(), 0);
    QCOMPARE(indexes.count(), 0);
    QCOMPARE(shown.count(), 1);
    QVERIFY(!combo.signalsBlocked());
    QVERIFY(combo.view()->isVisible());
    combo.hidePopup();

    // A host that blocked the combo's signals keeps them blocked.
    combo.blockSignals(true);
    combo.showPopup();
    QVERIFY(combo.signalsBlocked());
    // The opening signal is held back by the host's block like the others, so the count stays at
    // 1.
    QCOMPARE(shown.count(), 1);
    combo.hidePopup();
    combo.blockSignals(false);

    // A press that opens the list reports the opening once, before it.
    combo.setItemText(1, QStringLiteral("C\nD"));
    QTest::mousePress(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    // A press goes through both the mouse handler and the opening of the list, yet the count rises
    // only from 1 to 2.
    QCOMPARE(shown.count(), 2);
    QVERIFY(combo.view()->isVisible());
    QCOMPARE(combo.itemText(1), QStringLiteral("CD"));
    combo.hidePopup();
}

void TestVComboBox::modelToolTip_data()
{
    QTest::addColumn<int>("delegate"); // -1: a plain styled delegate
    QTest::addColumn<int>("viewPixelSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");

    const QString eight(8, QLatin1Char('W'));
    // "Too wide" depends on the font a row is drawn in. Eight letters fit the 160 px list at 12 px
    // but not at 30 px, so the same view font gives a tip with the delegates that follow it and
    // none with the backup delegate.
    QTest::newRow("fits") << -1 << 12 << "Ab" << false;
    QTest::newRow("too wide") << -1 << 12 << QString(40, QLatin1Char('W')) << true;
    QTest::newRow("too wide in the view's font") << -1 << 30 << eight << true;
    QTest::newRow("VComboBoxDelegate: view's font") << int(DelegateKind::Plain) << 30 << eight << true;
    QTest::newRow("backup delegate draws 12 px") << int(DelegateKind::Backup) << 30 << eight << false;
}

void TestVComboBox::modelToolTip()
{
    QFETCH(int, delegate);
    QFETCH(int, viewPixelSize);
    QFETCH(QString, text);
    QFETCH(bool, tip);

    VComboBox combo;
    combo.resize(160, 24);
    QFont font;
    font.setPixelSize(viewPixelSize);
    combo.view()->setFont(font);
    // A view does not take ownership of its delegate, so the combo is passed as the parent that
    // deletes it.
    combo.view()->setItemDelegate(narrowDelegate(delegate, &combo));
    combo.addItem(text);
    // The model works out the tool tip itself: a text that fits must give no tip at all, even
    // though one is stored on the item.
    combo.setItemData(0, QStringLiteral("stored on the item"), Qt::ToolTipRole);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    // The list opens wide enough for its texts in the combo's font; held to
    // the combo's width (as a screen edge would), rows are as wide as it.
    QWidget* popup = combo.view()->window();
    popup->resize(combo.width(), popup->height());
    QCoreApplication::processEvents();
    const QModelIndex index = combo.model()->index(0, 0);
    // Confirms the setup before the tip is judged: the row is exactly as wide as the viewport, so
    // the list's width alone decides whether the text fits.
    QCOMPARE(combo.view()->visualRect(index).width(), combo.view()->viewport()->width());
    QVERIFY(combo.view()->viewport()->width() <= combo.width());
    const QVariant data = combo.model()->data(index, Qt::ToolTipRole);
    QCOMPARE(data.isValid(), tip);
    if (tip)
        QCOMPARE(data.toString(), text);
    QCOMPARE(combo.model()->data(index, Qt::DisplayRole).toString(), text);
    combo.hidePopup();
}

void TestVComboBox::popupStyleGeometry_data()
{
    QTest::addColumn<QStyle::SubControl>("subControl");
    QTest::newRow("frame") << QStyle::SC_ComboBoxFrame;
    QTest::newRow("edit field") << QStyle::SC_ComboBoxEditField;
    QTest::newRow("arrow") << QStyle::SC_ComboBoxArrow;
}

void TestVComboBox::popupStyleGeometry()
{
    QFETCH(QStyle::SubControl, subControl);

    VComboBox combo;
    combo.resize(200, 24);
    combo.setPopupX(40); // no popup style yet: nothing to pass it to
    QVERIFY(qstrcmp(combo.style()->metaObject()->className(), "PopupMenuStyle") != 0);
    combo.setShowPopupProperty(true);
    QStyle* style = combo.style();
    QCOMPARE(style->metaObject()->className(), "PopupMenuStyle");
    combo.setShowPopupProperty(false); // never removes it
    QCOMPARE(combo.style(), style);

    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    // The left edge is 0, so the offset of 40 set before the style existed was not kept for later.
    // Hosts have to call setShowPopupProperty(true) first and setPopupX() after it.
    QCOMPARE(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &combo),
             QRect(0, 0, 200, 24));
    combo.setPopupX(40);
    QCOMPARE(style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &combo),
             QRect(40, 0, 200, 24));

    // Everything else is the proxied style's own answer.
    QScopedPointer<QStyle> base(QStyleFactory::create(static_cast<QProxyStyle*>(style)->baseStyle()->objectName()));
    QVERIFY(base);
    QCOMPARE(style->subControlRect(QStyle::CC_ComboBox, &option, subControl, &combo),
             base->subControlRect(QStyle::CC_ComboBox, &option, subControl, &combo));
}

void TestVComboBox::popupStyleFreed()
{
    QPointer<QStyle> style;
    {
        VComboBox combo;
        combo.setShowPopupProperty(true);
        style = combo.style();
        QVERIFY(style);
    }
    QVERIFY(style); // handed to deleteLater(), not deleted under the combo's teardown
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(style.isNull());
}

void TestVComboBox::popupOpensAtPopupX()
{
    QWidget window;
    window.resize(400, 200);
    // The two combos make the same two calls in opposite order. An offset set before the popup
    // style exists is lost, so this list opens at 0, while the other opens 40 px to the right of
    // its combo.
    auto* early = new VComboBox(&window);
    early->setGeometry(20, 20, 150, 24);
    early->addItems({QStringLiteral("a"), QStringLiteral("b")});
    early->setPopupX(40);
    early->setShowPopupProperty(true);
    auto* moved = new VComboBox(&window);
    moved->setGeometry(20, 80, 150, 24);
    moved->addItems({QStringLiteral("a"), QStringLiteral("b")});
    moved->setShowPopupProperty(true);
    moved->setPopupX(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    early->showPopup();
    // The view's window is the popup container, so its x is already a screen coordinate and the
    // combo's corner has to be mapped to the screen before the two are compared.
    QCOMPARE(early->view()->window()->x() - early->mapToGlobal(QPoint()).x(), 0);
    early->hidePopup();
    moved->showPopup();
    QCOMPARE(moved->view()->window()->x() - moved->mapToGlobal(QPoint()).x(), 40);
    moved->hidePopup();
}

void TestVComboBox::popupMeasuresOneRow_data()
{
    QTest::addColumn<bool>("icon");
    QTest::newRow("one-line texts") << false;
    QTest::newRow("an icon on the first row") << true;
}

void TestVComboBox::popupMeasuresOneRow()
{
    QFETCH(bool, icon);
    // Counts how often the list asks a row for its size.
    class CountingDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        // sizeHint() is const, so the counter has to be mutable.
        mutable int hints = 0;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            ++hints;
            return QStyledItemDelegate::sizeHint(option, index);
        }
    };

    VComboBox combo;
    auto* delegate = new CountingDelegate(&combo);
    combo.view()->setItemDelegate(delegate);
    QStringList items;
    for (int i = 0; i < 300; ++i)
        items << QStringLiteral("Item %1").arg(i);
    combo.addItems(items);
    if (icon) {
        // Makes the first row taller than a line of text. If the list took one measured height for
        // all rows, either this row or the last one would get a wrong size.
        QPixmap tall(16, 40);
        tall.fill(Qt::red);
        combo.setItemIcon(0, QIcon(tall));
    }
    combo.resize(160, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QCoreApplication::processEvents();
    QVERIFY(combo.view()->isVisible());
    QAbstractItemView* view = combo.view();
    const int firstHeight = view->visualRect(combo.model()->index(0, 0)).height();
    const int lastHeight = view->visualRect(combo.model()->index(299, 0)).height();
    // Read before the sizeHintForRow() calls below, because those ask the delegate too and would
    // raise the count.
    const int hints = delegate->hints;
    // Every row keeps the size its delegate gives it.
    QCOMPARE(firstHeight, view->sizeHintForRow(0));
    QCOMPARE(lastHeight, view->sizeHintForRow(299));
    if (icon) {
        QVERIFY(firstHeight > lastHeight);
    } else {
        // Rows of one line each: one is measured, not every one of them.
        QVERIFY2(hints < 30, qPrintable(QString::number(hints)));
        QCOMPARE(firstHeight, lastHeight);
    }
    combo.hidePopup();
}

void TestVComboBox::popupShowsEveryRow_data()
{
    QTest::addColumn<bool>("icons");
    QTest::newRow("one-line texts") << false;
    QTest::newRow("rows with icons") << true;
}

void TestVComboBox::popupShowsEveryRow()
{
    QFETCH(bool, icons);
    // A host with a sheet of its own for the whole application, and the
    // combo with the library's sheet: the popup's rows get their height
    // from the combo's sheet only once the popup is polished.
    struct AppSheet {
        QString previous = qApp->styleSheet();
        AppSheet() { qApp->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css"))); }
        ~AppSheet() { qApp->setStyleSheet(previous); }
    } appSheet;

    QWidget window;
    window.resize(240, 80);
    auto* combo = new VComboBox(&window, true, false);
    combo->setGeometry(10, 10, 180, 24);
    QPixmap swatch(16, 11);
    swatch.fill(Qt::red);
    const QStringList items = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue"),
                               QStringLiteral("No colour")};
    for (const QString& item : items) {
        if (icons)
            combo->addItem(QIcon(swatch), item);
        else
            combo->addItem(item);
    }
    combo->setCurrentIndex(0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* view = combo->view();
    QVERIFY(view->isVisible());
    // The rows follow each other at their own height, and the list holds
    // them all: nothing to scroll, the last row whole inside the list.
    for (int row = 1; row < items.size(); ++row)
        QCOMPARE(view->visualRect(combo->model()->index(row, 0)).top(),
                 view->visualRect(combo->model()->index(row - 1, 0)).bottom() + 1);
    // A scroll range that ends at 0 means that all rows fit. The check on the last row adds that
    // it is not cut off at the lower edge.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    const QRect last = view->visualRect(combo->model()->index(items.size() - 1, 0));
    QVERIFY2(view->viewport()->rect().contains(last), qPrintable(QStringLiteral("%1 in %2")
                                                                   .arg(last.bottom())
                                                                   .arg(view->viewport()->height())));
    combo->hidePopup();
}

void TestVComboBox::popupXIsBounded_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("left");
    // Offsets are held within 1048576 px on either side. Without a bound, INT_MAX plus the 200 px
    // width would overflow; with it the right side comes to 1048776. Ordinary values such as -35
    // pass unchanged.
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << (1 << 20);
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << -(1 << 20);
    QTest::newRow("ordinary") << -35 << -35;
}

void TestVComboBox::popupXIsBounded()
{
    QFETCH(int, x);
    QFETCH(int, left);
    VComboBox combo;
    combo.resize(200, 24);
    combo.setShowPopupProperty(true);
    combo.setPopupX(x);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect popup =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &combo);
    QCOMPARE(popup, QRect(left, 0, 200, 24));
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Opening with the extreme offset goes through the real placement code, not just the
    // rectangle, and the list must still become visible.
    combo.showPopup();
    QVERIFY(combo.view()->isVisible());
    combo.hidePopup();
}

void TestVComboBox::deletedFromItsSignals_data()
{
    QTest::addColumn<int>("trigger");
    QTest::newRow("signal_leave from a press") << 0;
    QTest::newRow("signal_leave from leaving") << 1;
    QTest::newRow("signal_enter") << 2;
    QTest::newRow("signal_showpopup") << 3;
    QTest::newRow("signal_showpopup from a press") << 4;
}

// A slot may delete the combo while the combo is emitting. After each of these signals the combo's
// code must therefore not touch its members again, or the test would run on freed memory.
void TestVComboBox::deletedFromItsSignals()
{
    QFETCH(int, trigger);
    QWidget window;
    window.resize(300, 100);
    QPointer<VComboBox> combo = new VComboBox(&window);
    combo->setGeometry(10, 10, 150, 24);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->setCustomEditText(QStringLiteral("edited"));
    // The enter and leave signals are tied to the abnormal state: the abnormal test sees no
    // signal_enter before it is set. Without this line triggers 0 to 2 would not delete anything.
    combo->setAbnormal(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Runs inside the emission, because sender and receiver live in the same thread and the
    // connection is direct. The QPointer turns null with the delete, and the combo takes itself
    // off the window's list of children, so the window does not delete it again.
    auto drop = [&combo] { delete combo.data(); };

    switch (trigger) {
    case 0:
        connect(combo.data(), &VComboBox::signal_leave, this, drop);
        QTest::mousePress(combo.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
        break;
    case 1: {
        connect(combo.data(), &VComboBox::signal_leave, this, drop);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(combo.data(), &leave);
        break;
    }
    case 2: {
        connect(combo.data(), &VComboBox::signal_enter, this, drop);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(combo.data(), &enter);
        break;
    }
    case 3:
        connect(combo.data(), &VComboBox::signal_showpopup, this, drop);
        combo->showPopup();
        break;
    case 4:
        connect(combo.data(), &VComboBox::signal_showpopup, this, drop);
        QTest::mousePress(combo.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
        break;
    }
    // Proves that the slot really ran; a signal that was not emitted would leave the combo alive.
    QVERIFY(combo.isNull());
}

void TestVComboBox::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("Home") << int(Qt::Key_Home) << true;
    QTest::newRow("End") << int(Qt::Key_End) << true;
    QTest::newRow("Up") << int(Qt::Key_Up) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << true;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << true;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << false;
    QTest::newRow("letter") << int(Qt::Key_C) << false;
}

void TestVComboBox::keys()
{
    QFETCH(int, key);
    QFETCH(bool, dropped);

    const QStringList items = {QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")};
    VComboBox combo;
    combo.addItems(items);
    // The middle one of three items leaves room both ways, so a Home, End, Up or Down that got
    // through would change the index.
    combo.setCurrentIndex(1);
    QComboBox plain;
    plain.addItems(items);
    plain.setCurrentIndex(1);
    // Selecting by letter works on the event's text, so that row needs "c" as well as the key
    // code; it should lead to "cherry".
    const QString text = key == Qt::Key_C ? QStringLiteral("c") : QString();

    QKeyEvent ours(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&combo, &ours);
    QKeyEvent theirs(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&plain, &theirs);
    if (dropped) {
        // The key is consumed although nothing moves, so it does not travel on to a parent that
        // might scroll with it.
        QVERIFY(ours.isAccepted());
        QCOMPARE(combo.currentIndex(), 1);
    } else {
        // Keys that are not dropped are checked against a stock QComboBox and not against fixed
        // values, so the test holds whatever Qt does with them.
        QCOMPARE(combo.currentIndex(), plain.currentIndex());
        QCOMPARE(ours.isAccepted(), theirs.isAccepted());
    }
}

void TestVComboBox::wheelGoesToParent()
{
    // An ignored wheel event is what Qt hands on to the parent.
    const QStringList items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    VComboBox combo;
    combo.addItems(items);
    combo.setCurrentIndex(1);
    QComboBox plain;
    plain.addItems(items);
    plain.setCurrentIndex(1);
    // An angle of -120 is one notch towards the user, which takes a stock combo from index 1 to 2.
    // The second event below confirms that, so the unchanged index here is not just a turn without
    // effect.
    QWheelEvent ours(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &ours);
    QVERIFY(!ours.isAccepted());
    QCOMPARE(combo.currentIndex(), 1);
    QWheelEvent theirs(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plain, &theirs);
    QCOMPARE(plain.currentIndex(), 2); // the same turn moves a plain combo
}

void TestVComboBox::abnormal()
{
    VComboBox combo;
    prepare(combo, {QStringLiteral("One"), QStringLiteral("Two")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy entered(&combo, &VComboBox::signal_enter);
    QSignalSpy left(&combo, &VComboBox::signal_leave);
    const QColor amber(QStringLiteral("#FEC14B"));
    // One pixel in from the left edge and at half height, where the amber frame is drawn and no
    // text reaches.
    const QPoint edge(1, combo.height() / 2);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&combo, &enter);
    QCOMPARE(entered.count(), 0);
    QVERIFY(!TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), edge), amber, 10));

    combo.setAbnormal(true);
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(&combo), edge), amber, 10));
    QApplication::sendEvent(&combo, &enter);
    QCOMPARE(entered.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&combo, &leave);
    QCOMPARE(left.count(), 1);
    QTest::mousePress(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // A press counts as leaving too, so signal_leave comes a second time without a Leave event.
    QCOMPARE(left.count(), 2);
    // The press opened the list, which is closed before the release so that the release goes to
    // the combo in its ordinary state.
    combo.hidePopup();
    QTest::mouseRelease(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

void TestVComboBox::delegateBackground_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("rowDisabled");
    QTest::addColumn<QColor>("colour");

    // States travel through the columns as plain ints and are turned back into style flags in the
    // test. "View disabled" is simply a state without the enabled bit.
    const int on = int(QStyle::State_Enabled);
    const int hover = int(QStyle::State_MouseOver);
    const int selected = int(QStyle::State_Selected);
    const QColor grey(QStringLiteral("#39393F"));
    const QColor blue(QStringLiteral("#2F54EB"));
    const QColor row(10, 20, 30);   // theme colour 103, set by the test
    const QColor lit(200, 100, 50); // theme colour 12
    const int plain = int(DelegateKind::Plain);
    const int backup = int(DelegateKind::Backup);
    const int latency = int(DelegateKind::Latency);

    QTest::newRow("plain idle") << plain << on << false << grey;
    QTest::newRow("plain hover") << plain << (on | hover) << false << blue;
    QTest::newRow("plain selected") << plain << (on | selected) << false << blue;
    QTest::newRow("plain hover, view disabled") << plain << hover << false << grey;
    QTest::newRow("backup hover") << backup << (on | hover) << false << blue;
    // A row is disabled through its item data under role 255, apart from the view's state. It then
    // takes the idle colour even under the mouse or when selected.
    QTest::newRow("backup hover, row disabled") << backup << (on | hover) << true << grey;
    QTest::newRow("latency idle") << latency << on << false << row;
    QTest::newRow("latency selected") << latency << (on | selected) << false << lit;
    QTest::newRow("latency selected, row disabled") << latency << (on | selected) << true << row;
}

void TestVComboBox::delegateBackground()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(bool, rowDisabled);
    QFETCH(QColor, colour);

    UApplicationTheme::instance()->setColor(103, QColor(10, 20, 30));
    UApplicationTheme::instance()->setColor(12, QColor(200, 100, 50));
    VComboBox combo;
    combo.addItem(QStringLiteral("Row"));
    // The latency delegate reads a row's name from this role, as latencyColumns sets it; the other
    // two kinds draw the item's own text.
    combo.setItemData(0, QStringLiteral("Row"), Qt::UserRole + 1);
    combo.setItemData(0, rowDisabled, 255);
    // Declared after the combo, so the delegate is deleted first and leaves the combo's list of
    // children. The combo therefore does not delete it a second time.
    QScopedPointer<QStyledItemDelegate> delegate(makeDelegate(DelegateKind(kind), &combo));
    const QImage image = paintRow(delegate.data(), combo.model(), 0, QStyle::State(state));
    // The theme is shared by all tests, so it is reset before the check, which may leave the
    // function.
    UApplicationTheme::instance()->reset();
    // The corner probe lies left of the text, icon and mark positions the delegates use, so it
    // sees only the row's background.
    QVERIFY2(TestSupport::near(TestSupport::pixel(image, QPoint(2, 2)), colour),
             qPrintable(TestSupport::pixel(image, QPoint(2, 2)).name()));
}

void TestVComboBox::delegateTextAndMarks()
{
    const QColor green(0, 255, 0);
    const QColor gold(QStringLiteral("#D0A82B"));
    VComboBox combo;
    QPixmap red(16, 11);
    red.fill(Qt::red);
    combo.addItem(QIcon(red), QStringLiteral("Alpha"));
    combo.addItem(QStringLiteral("Beta"));
    // This role marks the row as standing for differing values and brings the gold suffix; role
    // 255 on the next item marks it as disabled.
    combo.setItemData(1, true, Qt::UserRole + 1000);
    combo.addItem(QStringLiteral("Gamma"));
    combo.setItemData(2, true, 255);
    combo.setCurrentIndex(0);
    const QStyle::State on = QStyle::State_Enabled;
    const int h = 22;

    // Icon left, text from 31 px, check mark right on the current row.
    VComboBoxDelegate plain(&combo);
    QImage row = paintRow(&plain, combo.model(), 0, on);
    QVERIFY(TestSupport::near(TestSupport::pixel(row, QPoint(15, 10)), Qt::red));
    // The mark is 14 px wide and ends 8 px before the right edge, so on a 220 px row it covers x =
    // 198 to 211 and its middle is 220 - 8 - 7 = 205.
    QVERIFY(TestSupport::near(TestSupport::pixel(row, QPoint(220 - 8 - 7, 10)), green));
    QVERIFY(hasInk(row, QRect(31, 0, 60, h), 200));
    // The gap between the 16 px icon, which ends at x = 23, and the text at 31 must stay empty.
    // The limit of 200 keeps the grey background from counting as ink.
    QVERIFY(!hasInk(row, QRect(24, 0, 7, h), 200));
    // A row that stands for differing values: the suffix follows its text.
    row = paintRow(&plain, combo.model(), 1, on);
    QCOMPARE(countNear(row, row.rect(), green, 10), 0);
    // The suffix follows the text directly, so its start depends on the text's width in the
    // option's default font. Gold is expected only from there on.
    const int textEnd = 31 + QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Beta"));
    QCOMPARE(countNear(row, QRect(0, 0, textEnd - 1, h), gold, 12), 0);
    QVERIFY(countNear(row, QRect(textEnd, 0, 220 - textEnd, h), gold, 12) > 5);

    // Check mark left, text from 28 px; disabled rows faint from 17 px.
    VComboBoxBackupDelegate backup(&combo);
    row = paintRow(&backup, combo.model(), 0, on);
    QVERIFY(TestSupport::near(TestSupport::pixel(row, QPoint(8 + 7, 10)), green));
    QVERIFY(!hasInk(row, QRect(22, 0, 6, h), 200));
    QVERIFY(hasInk(row, QRect(28, 0, 60, h), 200));
    // The disabled row is made current on purpose: an absent mark then comes from the disabled
    // flag and not from another row being current.
    combo.setCurrentIndex(2);
    row = paintRow(&backup, combo.model(), 2, on);
    QCOMPARE(countNear(row, row.rect(), green, 10), 0);
    const QColor faint = brightest(row, QRect(17, 0, 80, h));
    // Faint text lies between the grey row, whose brightest channel is 63, and full text, which is
    // above 200.
    QVERIFY2(faint.red() > 100 && faint.red() < 170, qPrintable(faint.name()));
    QVERIFY(!hasInk(row, QRect(0, 0, 17, h), 80));

    // Without the host's image both draw the library's own, blue check mark.
    const auto bluePixels = [](const QImage& image, const QRect& rect) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = TestSupport::pixel(image, QPoint(x, y));
                // Counts a pixel when blue exceeds red by more than 80 and green is below 200. The
                // grey row (57, 57, 63) differs by only 6 and white text by 0, so neither counts.
                // A hovered or selected row would, so the rows here are painted idle.
                n += (c.blue() > c.red() + 80 && c.green() < 200) ? 1 : 0;
            }
        return n;
    };
    QVERIFY(QResource::unregisterResource(m_resource->data()));
    combo.setCurrentIndex(0);
    row = paintRow(&plain, combo.model(), 0, on);
    QCOMPARE(countNear(row, row.rect(), green, 10), 0);
    QVERIFY(bluePixels(row, QRect(220 - 8 - 14, 4, 14, 14)) > 5);
    QCOMPARE(bluePixels(row, QRect(0, 0, 220 - 8 - 14, h)), 0);
    row = paintRow(&backup, combo.model(), 0, on);
    QVERIFY(bluePixels(row, QRect(8, 4, 14, 14)) > 5);
    // Registered again because cleanupTestCase() unregisters it once more at the end.
    QVERIFY(QResource::registerResource(m_resource->data()));
}

void TestVComboBox::latencyColumns()
{
    VComboBox combo;
    const QStringList names = {QStringLiteral("Short"), QStringLiteral("A much longer name")};
    for (const QString& name : names) {
        combo.addItem(name);
        combo.setItemData(combo.count() - 1, name, Qt::UserRole + 1);
    }
    // The string "12" converts to true and the number 0 on the other row to false, which decides
    // whether the delegate draws a latency.
    combo.setItemData(0, QStringLiteral("12"), Qt::UserRole + 2);
    combo.setItemData(1, 0, Qt::UserRole + 2);
    // Has to match the font the delegate draws in, because all the expected positions below come
    // from its metrics.
    QFont twelve(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    twelve.setPixelSize(12);
    const QFontMetrics metrics(twelve);
    // Names start at 8 px, so the column lies 6 px behind the end of the longest one. If that name
    // is 110 px wide, it ends at 118 and the latency starts at 124, on short rows too.
    const int column = metrics.horizontalAdvance(names[1]) + 14;
    const int h = 22;
    const QSize size(column + 80, h);

    UApplicationTheme::instance()->setColor(103, QColor(10, 20, 30));
    ProcessLatencyDelegate delegate(&combo);
    QImage row = paintRow(&delegate, combo.model(), 0, QStyle::State_Enabled, size);
    const int nameEnd = 8 + metrics.horizontalAdvance(names[0]);
    QVERIFY(hasInk(row, QRect(8, 0, nameEnd - 8, h), 150));
    // The short name must not push or pull the column: the stretch between its end and the column
    // stays dark, with a few pixels left out for soft glyph edges.
    QVERIFY(!hasInk(row, QRect(nameEnd + 2, 0, column - nameEnd - 3, h), 60));
    // The latency is drawn faded, in the column after the longest name.
    const QColor latency = brightest(row, QRect(column, 0, 80, h));
    QVERIFY2(latency.red() > 80 && latency.red() < 200, qPrintable(latency.name()));
    // A latency that converts to false is left out.
    row = paintRow(&delegate, combo.model(), 1, QStyle::State_Enabled, size);
    QVERIFY(!hasInk(row, QRect(column, 0, 80, h), 60));

    // Without a combo as parent nothing is drawn.
    ProcessLatencyDelegate orphan;
    row = paintRow(&orphan, combo.model(), 0, QStyle::State_Enabled, size);
    // With tolerance 0 every pixel must still be fully transparent, so not even the row's
    // background was painted.
    QCOMPARE(countNear(row, row.rect(), QColor(0, 0, 0, 0), 0), row.width() * row.height());
    UApplicationTheme::instance()->reset();
}

TESSERA_TEST_MAIN(TestVComboBox)
#include "tst_vcombobox.moc"
