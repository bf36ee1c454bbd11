// Style-sheet loading and the combo boxes against stock Qt: loading a
// bundled sheet, creating and showing combo boxes (with and without the
// library's sheet) and opening a popup of 1,000 items.
//
//   bench_sheets [--rounds N] [--filter TEXT]    (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/brindleunits/vcombobox.h>
#include <tessera/brindleunits/vstringcombobox.h>
#include <tessera/brindleunits/vtextcombobox.h>
#include <zrwidgets/qssloader.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The ":/" prefix names a resource compiled into the program. The loader, readSheet and the styled
// stock combos all use this one path, so they work on the same sheet text.
const QString kComboSheet = QStringLiteral(":/brindleunits/vcombox.css");

// What a host does without the loader: read the resource and decode it.
QString readSheet(const QString& path)
{
    // Nothing is cached: each call opens, reads and decodes the resource again. A resource that
    // cannot be opened gives an empty string, not an error.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray data = file.readAll();
    // A leading UTF-8 byte order mark is three bytes; dropping it makes the result begin with the
    // sheet's first real character.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}

const QStringList& fewItems()
{
    // Built on the first call, which falls in a warm-up run, so building the strings stays out of
    // the measured rounds.
    static const QStringList items{QStringLiteral("Auto"), QStringLiteral("1920x1080"), QStringLiteral("3840x2160"),
                                   QStringLiteral("1280x720"), QStringLiteral("Custom")};
    return items;
}

// Builds `count` widgets into a shown host window, shows them and lets the
// event loop lay out and paint them; the host and its children go in finish.
struct Batch {
    // Null outside a run: prepare fills it and finish empties it, so one Batch can serve several
    // cases in turn.
    std::unique_ptr<QWidget> host;
    void prepare()
    {
        // The window is created, shown and painted before the clock starts, so only the cost of
        // the combos is measured.
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        host->show();
        QApplication::processEvents();
    }
    // The returned callbacks hold a pointer to this Batch, so it must stay alive and in place
    // until bench::compare returns. `make` must parent its widget to the host it is given, since
    // nothing else deletes it.
    bench::Side side(int count, std::function<QWidget*(QWidget*)> make)
    {
        bench::Side s;
        s.prepare = [this] { prepare(); };
        s.work = [this, count, make] {
            for (int i = 0; i < count; ++i) {
                QWidget* w = make(host.get());
                // Five columns, 110 apart, in rows 30 apart: i = 7 lands in column 2, row 1, at
                // (230, 40). The last of 50 sits at (450, 280) and still fits in the 600x400 host,
                // so every combo gets painted.
                w->setGeometry(10 + (i % 5) * 110, 10 + (i / 5) * 30, 100, 24);
                // A child added to a window that is already visible stays hidden until it is shown
                // explicitly.
                w->show();
            }
            // Inside the measured part on purpose: painting happens when events are processed, and
            // without this call only construction would be timed.
            QApplication::processEvents();
        };
        s.finish = [this] { host.reset(); };
        return s;
    }
};

// Combo is deduced, so addItems is looked up in the concrete class and not just in QComboBox. The
// items go in before the widget is shown.
template <typename Combo>
QComboBox* filled(Combo* combo)
{
    combo->addItems(fewItems());
    return combo;
}

// A stock combo built from the same parts as VStringComboBox's face.
QWidget* stockStringCombo(QWidget* parent)
{
    // The edit, the separator and the layout are all parented to the combo, which deletes them
    // with itself.
    auto* combo = new QComboBox(parent);
    auto* edit = new QLineEdit(combo);
    edit->setFrame(false);
    edit->setObjectName(QStringLiteral("VStringComboBox"));
    // Each sheet is set on its own widget, so the style-sheet work is repeated for all 50 combos
    // and counts in the measured time. The object name limits the rule to this edit.
    edit->setStyleSheet(QStringLiteral("QLineEdit#VStringComboBox{background-color: transparent; border: none;}"));
    combo->setStyleSheet(QStringLiteral("QComboBox:disabled{color:rgba(255, 255, 255, 0.96);}"));
    auto* separator = new QLabel(QStringLiteral("|"), combo);
    separator->setStyleSheet(QStringLiteral("background-color: transparent; color:#5E5E71;"));
    auto* layout = new QHBoxLayout(combo);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addWidget(separator);
    // Keeps 20 pixels free at the right end, so the edit and the separator do not cover that strip
    // of the combo.
    layout->addSpacing(20);
    combo->addItems(fewItems());
    return combo;
}

// Opens and closes the popup of a shown combo with many items.
struct Popup {
    // Owns a combo without a parent; `make` must return a new one on each call.
    std::unique_ptr<QComboBox> combo;
    bench::Side side(int items, std::function<QComboBox*()> make)
    {
        bench::Side s;
        // Creating, filling and showing the combo are all uncounted. Each run gets a fresh combo,
        // so whatever Qt builds only at the first opening is counted every time.
        s.prepare = [this, items, make] {
            combo.reset(make());
            QStringList texts;
            for (int i = 0; i < items; ++i)
                texts << QStringLiteral("Item number %1").arg(i);
            combo->addItems(texts);
            combo->resize(200, 24);
            combo->show();
            QApplication::processEvents();
        };
        // Events are processed between showing and hiding so that the popup is really laid out and
        // painted before it closes; the second pass handles what hiding leaves behind.
        s.work = [this] {
            combo->showPopup();
            QApplication::processEvents();
            combo->hidePopup();
            QApplication::processEvents();
        };
        s.finish = [this] { combo.reset(); };
        return s;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());
    const bool valgrind = bench::options().underValgrind;

    // Counting instructions is slow, so fewer loads run there. Both sides use the same count,
    // which keeps the ratio comparable.
    const int loads = valgrind ? 50 : 500;
    bench::compare(
        "sheets: load the combo-box sheet x500",
        [loads] {
            for (int i = 0; i < loads; ++i)
                readSheet(kComboSheet);
        },
        [loads] {
            for (int i = 0; i < loads; ++i)
                QssLoader::load(kComboSheet);
        });

    // One Batch per side, declared here because the callbacks point into them. The runner finishes
    // one side before it prepares the other, so only one host window exists at a time.
    const int combos = 50;
    Batch stock, ours;
    bench::compare("sheets: VComboBox create+show x50",
                   stock.side(combos, [](QWidget* p) { return filled(new QComboBox(p)); }),
                   ours.side(combos, [](QWidget* p) { return filled(new VComboBox(p)); }));
    // What the construction itself asks for: a plain list view as the
    // popup's view, which makes Qt build the popup's container at once.
    bench::compare("sheets: VComboBox create+show x50, vs QComboBox given a QListView",
                   stock.side(combos,
                              [](QWidget* p) {
                                  auto* c = new QComboBox(p);
                                  // The view is set before the items are added; the combo takes
                                  // ownership of it.
                                  c->setView(new QListView);
                                  return filled(c);
                              }),
                   ours.side(combos, [](QWidget* p) { return filled(new VComboBox(p)); }));
    bench::compare("sheets: VComboBox create+show x50 with its sheet, vs a plain QComboBox",
                   stock.side(combos, [](QWidget* p) { return filled(new QComboBox(p)); }),
                   ours.side(combos, [](QWidget* p) { return filled(new VComboBox(p, true, false)); }));
    // The VComboBox side is the same as in the case before. Only the stock side changes, so the
    // two ratios together show how much of the cost comes from having a sheet at all.
    bench::compare("sheets: VComboBox create+show x50 with its sheet, vs QComboBox with the same sheet",
                   stock.side(combos,
                              [](QWidget* p) {
                                  auto* c = new QComboBox(p);
                                  // Runs inside the measured work, so the stock side pays for
                                  // reading and decoding the resource once per combo, 50 times a
                                  // run.
                                  c->setStyleSheet(readSheet(kComboSheet));
                                  return filled(c);
                              }),
                   ours.side(combos, [](QWidget* p) { return filled(new VComboBox(p, true, false)); }));
    // stockStringCombo already has the factory's signature and adds the items itself, so it needs
    // no filled() around it.
    bench::compare("sheets: VStringComboBox create+show x50, vs a QComboBox with the same parts",
                   stock.side(combos, stockStringCombo),
                   ours.side(combos, [](QWidget* p) { return filled(new VStringComboBox(p)); }));

    Popup stockPopup, ourPopup;
    bench::compare("sheets: VComboBox open popup with 1,000 items",
                   stockPopup.side(1000, [] { return new QComboBox; }),
                   ourPopup.side(1000, [] { return new VComboBox; }));
    bench::compare("sheets: VComboBox open popup with 1,000 items, both with the combo-box sheet",
                   stockPopup.side(1000,
                                   [] {
                                       auto* c = new QComboBox;
                                       // Here the factory is called from prepare, so unlike in the
                                       // create+show cases, reading the sheet is not part of the
                                       // figure.
                                       c->setStyleSheet(readSheet(kComboSheet));
                                       return c;
                                   }),
                   ourPopup.side(1000, [] { return new VComboBox(nullptr, true, false); }));
    return 0;
}
