/*
 * Builds a gallery page with line edits in the left column and composite combos in the right. Each
 * column function creates a box, fills its grid from top to bottom with a running row counter and
 * returns the box to createCompositeCombosPage, which sets the two side by side. The combos come
 * from small factories that give them the same face, entries and ranges; the column code then puts
 * each one into the state its row shows. The widgets are created under the page, so Qt's parent
 * ownership frees them with it.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// stringCombo sets this role to true on entries 0 and 2. Entry 1 has no value for it, so reading
// the role there gives an invalid QVariant, which converts to false.
constexpr int kEditableRole = Qt::UserRole + 11;

// A host's face for the combos: the library leaves their frame, and with it
// the drop-down arrow, to the host. These combos load no sheet of the
// library's; the host here takes the arrows of the library's bundle, the
// ones the library's own combo sheet uses.
const char* const kComboFace =
    "QComboBox { background: rgb(40, 40, 40); border: 1px solid rgb(70, 70, 78); border-radius: 2px; color: #EFEFEF; }"
    "QComboBox:disabled { background: rgba(40, 40, 40, 0.4); border-color: rgba(67, 67, 75, 0.3); }"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; border: none; width: 20px; }"
    "QComboBox::down-arrow { border-image: url(:/image/vcombox/combBox_normal.png); width: 11px; height: 6px; }"
    "QComboBox::down-arrow:on { border-image: url(:/image/vcombox/combBox_down.png); }"
    "QComboBox::down-arrow:disabled { border-image: url(:/image/vcombox/combBox_disabled.png); }"
    "QComboBox[Mixed=\"true\"] { border-color: rgb(208, 168, 43); }";

// The host's dimmed text for disabled line edits (the combos' editors keep
// the colours their combos give them).
const char* const kLineEditFace = "QLineEdit:disabled { color: rgba(255, 255, 255, 0.3); }";

// Deliberately narrow for the demo: the path shown in the LineEditEx rows has nearly sixty
// characters and cannot fit in 160 pixels.
constexpr int kEditWidth = 160;
constexpr int kComboWidth = 200;

// A template so that the caller gets its own combo type back and can go on to call class-specific
// setters without a cast.
template <class Combo>
Combo* faced(Combo* combo)
{
    // setStyleSheet replaces the whole sheet, so the face is appended to what the combo already
    // carries. Coming last, it also wins over earlier rules of equal specificity.
    combo->setStyleSheet(combo->styleSheet() + QString::fromLatin1(kComboFace));
    combo->setFixedSize(kComboWidth, 26);
    return combo;
}

// Takes two neighbouring cells, the text in `column` and the widget in `column + 1`. With column 0
// these are the two columns that a heading spans.
void addRow(QGridLayout* grid, int row, int column, const QString& text, QWidget* widget)
{
    grid->addWidget(Gallery::note(text), row, column);
    grid->addWidget(widget, row, column + 1);
}

// A class's heading, with room above it when it follows another class.
int addHeading(QGridLayout* grid, int row, const QString& text)
{
    // Returns the next free row, which the caller must store. Row 0 puts the heading in row 0 and
    // returns 1; row 3 becomes the 6-pixel gap, the heading goes to row 4 and 5 is returned.
    if (row > 0)
        grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(Gallery::heading(text), row++, 0, 1, 2);
    return row;
}

QWidget* lineEditColumn(QWidget* page)
{
    auto* box = new QWidget(page);
    // Set on the box so that it cascades to the line edits inside; the rule matches only while an
    // edit is disabled, as in this column's last row.
    box->setStyleSheet(QString::fromLatin1(kLineEditFace));
    QGridLayout* grid = Gallery::blockGrid(box, 10);
    int row = 0;

    row = addHeading(grid, row, QStringLiteral("LineEditEx"));
    const QString path = QStringLiteral("C:/projects/displays/configuration/final_screen_layout.xml");
    auto* left = new LineEditEx(box);
    left->setFixedSize(kEditWidth, 24);
    left->changeText(path);
    addRow(grid, row++, 0, QStringLiteral("elided left"), left);

    auto* right = new LineEditEx(box);
    right->setFixedSize(kEditWidth, 24);
    // Both rows show the same path, so the elide mode is the only difference between them; the
    // first edit keeps its default.
    right->setElideMode(Qt::ElideRight);
    right->changeText(path);
    addRow(grid, row++, 0, QStringLiteral("elided right"), right);

    row = addHeading(grid, row, QStringLiteral("ReMarkEdit"));
    auto* remark = new ReMarkEdit(box);
    remark->setFixedWidth(kEditWidth);
    remark->setRemark(QStringLiteral("north wall cabinet, second row"));
    addRow(grid, row++, 0, QStringLiteral("elided middle"), remark);

    auto* shortRemark = new ReMarkEdit(box);
    shortRemark->setFixedWidth(kEditWidth);
    shortRemark->setRemark(QStringLiteral("Lobby"));
    addRow(grid, row++, 0, QStringLiteral("short remark"), shortRemark);

    row = addHeading(grid, row, QStringLiteral("LabelLineEdit"));
    auto* labelled = new LabelLineEdit(box);
    labelled->setFixedSize(kEditWidth, 24);
    labelled->setIcon(QIcon(QStringLiteral(":/image/widgets/screen.png")), QSize(12, 12));
    labelled->setPlaceholderText(QStringLiteral("Screen name"));
    addRow(grid, row++, 0, QStringLiteral("icon, placeholder"), labelled);

    row = addHeading(grid, row, QStringLiteral("VLineEdit"));
    auto* plain = new VLineEdit(box);
    plain->setFixedSize(kEditWidth, 24);
    plain->setText(QStringLiteral("192.168.0.10"));
    addRow(grid, row++, 0, QStringLiteral("normal"), plain);

    auto* disabled = new VLineEdit(box);
    disabled->setFixedSize(kEditWidth, 24);
    disabled->setText(QStringLiteral("192.168.0.11"));
    disabled->setEnabled(false);
    addRow(grid, row++, 0, QStringLiteral("disabled"), disabled);
    // `row` is now one past the last used row, 14 here. The empty row takes any spare height, so
    // the filled rows stay together at the top.
    grid->setRowStretch(row, 1);
    return box;
}

// Returns a combo owned by `parent`, with presets at indexes 0 to 2. The custom range from 1 to
// 100 also admits values that are not in the list.
VSpinComboBox* spinCombo(QWidget* parent)
{
    auto* combo = faced(new VSpinComboBox(parent));
    combo->addItems({QStringLiteral("8.33ms"), QStringLiteral("16.67ms"), QStringLiteral("33.33ms")});
    combo->setSuffix(QStringLiteral("ms"));
    combo->setCustomRange(1, 100);
    return combo;
}

VTextComboBox* textCombo(QWidget* parent)
{
    auto* combo = faced(new VTextComboBox(parent));
    combo->addItems({QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("120")});
    // Two separate ranges are set. The entries 30, 60 and 120, and the 25 used in the speed row,
    // lie inside both.
    combo->setRange(0, 1000);
    combo->setSpinboxCustomRange(1, 240);
    return combo;
}

// Starts on entry 0, which carries the editable role; callers that want another case change the
// index afterwards.
VStringComboBox* stringCombo(QWidget* parent)
{
    auto* combo = faced(new VStringComboBox(parent));
    combo->addItems({QStringLiteral("Layout A"), QStringLiteral("Factory preset"),
                     QStringLiteral("Evening show with the long name")});
    combo->setItemData(0, true, kEditableRole);
    combo->setItemData(2, true, kEditableRole);
    combo->setCurrentIndex(0);
    return combo;
}

QWidget* comboColumn(QWidget* page)
{
    auto* box = new QWidget(page);
    QGridLayout* grid = Gallery::blockGrid(box, 10);
    int row = 0;

    row = addHeading(grid, row, QStringLiteral("VSpinComboBox"));
    VSpinComboBox* preset = spinCombo(box);
    preset->setCurrentIndex(1);
    addRow(grid, row++, 0, QStringLiteral("preset"), preset);
    VSpinComboBox* typed = spinCombo(box);
    // 20 lies within the range but equals none of 8.33, 16.67 and 33.33, so this row shows a value
    // without a list entry. updateText follows once the value is in place.
    typed->setValue(20);
    typed->updateText();
    addRow(grid, row++, 0, QStringLiteral("typed, no preset"), typed);
    VSpinComboBox* mixed = spinCombo(box);
    mixed->setIsShowCustomText(true);
    addRow(grid, row++, 0, QStringLiteral("Mixed"), mixed);
    VSpinComboBox* readOnly = spinCombo(box);
    readOnly->setCurrentIndex(2);
    readOnly->setReadOnly(true);
    addRow(grid, row++, 0, QStringLiteral("read only"), readOnly);
    VSpinComboBox* disabled = spinCombo(box);
    disabled->setCurrentIndex(0);
    disabled->setEnabled(false);
    addRow(grid, row++, 0, QStringLiteral("disabled"), disabled);

    row = addHeading(grid, row, QStringLiteral("VTextComboBox"));
    VTextComboBox* rate = textCombo(box);
    // The label text is given here, not calculated: 1000 ms / 60 is 16.667 ms, and the disabled
    // row's 120 gives 8.333 ms. Change the number and its label together.
    rate->setAngleCustomText(60);
    rate->setLabelText(QStringLiteral("16.667ms"));
    addRow(grid, row++, 0, QStringLiteral("rate and period"), rate);
    VTextComboBox* speed = textCombo(box);
    speed->setSpeedCustomText(25);
    addRow(grid, row++, 0, QStringLiteral("speed (label hidden)"), speed);
    VTextComboBox* textMixed = textCombo(box);
    textMixed->setIsShowCustomText(true);
    addRow(grid, row++, 0, QStringLiteral("Mixed"), textMixed);
    VTextComboBox* textDisabled = textCombo(box);
    textDisabled->setAngleCustomText(120);
    textDisabled->setLabelText(QStringLiteral("8.333ms"));
    textDisabled->setEnabled(false);
    addRow(grid, row++, 0, QStringLiteral("disabled"), textDisabled);

    row = addHeading(grid, row, QStringLiteral("VStringComboBox"));
    addRow(grid, row++, 0, QStringLiteral("renameable"), stringCombo(box));
    VStringComboBox* fixedName = stringCombo(box);
    // Entry 1 is the one without the editable role, which makes this the counterpart of the row
    // above.
    fixedName->setCurrentIndex(1);
    addRow(grid, row++, 0, QStringLiteral("not renameable"), fixedName);
    VStringComboBox* longName = stringCombo(box);
    // The longest entry has to share the 200-pixel width with the 20-pixel drop-down area.
    longName->setCurrentIndex(2);
    addRow(grid, row++, 0, QStringLiteral("long name, elided"), longName);
    VStringComboBox* noLine = stringCombo(box);
    noLine->setLineVisible(false);
    addRow(grid, row++, 0, QStringLiteral("no separator"), noLine);
    VStringComboBox* stringDisabled = stringCombo(box);
    stringDisabled->setEnabled(false);
    addRow(grid, row++, 0, QStringLiteral("disabled"), stringDisabled);
    grid->setRowStretch(row, 1);
    return box;
}

// The page has no parent, so whoever calls this takes it over. Top alignment keeps each column at
// its own height although they have different numbers of rows, and the final stretch takes the
// spare width.
QWidget* createCompositeCombosPage()
{
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(lineEditColumn(page), 0, Qt::AlignTop);
    outer->addSpacing(28);
    outer->addWidget(comboColumn(page), 0, Qt::AlignTop);
    outer->addStretch(1);
    return page;
}

} // namespace

GALLERY_PAGE(23, QStringLiteral("compositecombos"), QStringLiteral("Line edits and composite combos"),
             createCompositeCombosPage, nullptr);
