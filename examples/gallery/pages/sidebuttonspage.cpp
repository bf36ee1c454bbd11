/*
 * Lays out button families in rows of cells, one cell per state, with the states forced by code
 * instead of a real mouse. hostSheet() supplies the look: it has iconFile() draw each icon to a
 * temporary file and writes rules that find the widgets by object name or property. The names
 * handed to the buttons must therefore match the selectors in the sheet. cellRow() gives the
 * families the same columns, and the page builder fills them from top to bottom.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

using Gallery::heading;
using Gallery::sendEnter;
using Gallery::stateCell;

// The host's own icons, one per state, drawn once into a folder that lives as
// long as the gallery: its style sheet names them by file path.
enum class Glyph { Export, Screen, Layers };

// Returns the path of the icon, drawing it on the first request only. The file name is made of
// glyph and state, for example "export-hover.png"; the colour is not part of it, so a second
// colour for the same pair would get the first file back.
QString iconFile(Glyph glyph, const QString& state, const QColor& colour)
{
    static QTemporaryDir dir;
    // Indexed by the enum's value, so the names have to stay in the order of Glyph.
    const char* const names[] = {"export", "screen", "layers"};
    const QString path = dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(names[int(glyph)]), state));
    if (QFile::exists(path))
        return path;
    // Drawn at twice the shown size so that it stays sharp on a 2x screen.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without the fill, the area around the strokes would
    // show whatever was in memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // 2.6 on the 32 px canvas is 1.3 at the shown 16 px. The glyphs keep their points between 4
    // and 29, so the round caps, 1.3 beyond a point, are not cut at the edge.
    QPen pen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    // The tray is an open path, left without a top edge so the shaft can pass through. Shaft and
    // head meet at (16, 4).
    case Glyph::Export: {
        // A tray with an arrow leaving it upwards.
        QPainterPath tray;
        tray.moveTo(5, 17);
        tray.lineTo(5, 27);
        tray.lineTo(27, 27);
        tray.lineTo(27, 17);
        painter.drawPath(tray);
        painter.drawLine(QPointF(16, 21), QPointF(16, 4));
        QPainterPath head;
        head.moveTo(9.5, 10.5);
        head.lineTo(16, 4);
        head.lineTo(22.5, 10.5);
        painter.drawPath(head);
        break;
    }
    case Glyph::Screen:
        painter.drawRoundedRect(QRectF(4, 5, 24, 16), 2, 2);
        painter.drawLine(QPointF(16, 21), QPointF(16, 26));
        painter.drawLine(QPointF(10, 27), QPointF(22, 27));
        break;
    // The top sheet is a closed diamond. The two below are open chevrons in a single path, the
    // second moveTo() starting a new stroke 5 px lower, so only their front edges show.
    case Glyph::Layers: {
        QPolygonF top;
        top << QPointF(16, 4) << QPointF(28, 11) << QPointF(16, 18) << QPointF(4, 11);
        painter.drawPolygon(top);
        QPainterPath lower;
        lower.moveTo(4, 17);
        lower.lineTo(16, 24);
        lower.lineTo(28, 17);
        lower.moveTo(4, 22);
        lower.lineTo(16, 29);
        lower.lineTo(28, 22);
        painter.drawPath(lower);
        break;
    }
    }
    // Ends the painting before the image is written, so that the file holds the finished drawing.
    painter.end();
    image.save(path);
    return path;
}

// The host's own rules: IconTextButton and the SideTextButton icon are styled
// by the names and the property the host chose.
QString hostSheet()
{
    // The alpha values repeat the text colours of the sheet below: 227 of 255 is 0.89 and 77 of
    // 255 is 0.3. Change them together, or icon and text drift apart.
    const QColor normal(229, 229, 230, 227);
    const QColor hover(24, 144, 255);
    const QColor disabled(229, 229, 230, 77);
    // The selectors combine the prefix given to setButtonObjectName() with Frame, Text and Icon,
    // and the IconTextButton property picks the state. A change of the prefix has to be made here
    // as well.
    QString sheet = QStringLiteral(R"(
QFrame#GalleryExportFrame[IconTextButton="normal"] { background: rgb(57, 57, 63); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="hover"] { background: rgb(67, 67, 75); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="pressed"] { background: rgb(29, 57, 196); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="disabled"] { background: rgb(44, 44, 49); border-radius: 4px; }
QLabel#GalleryExportText[IconTextButton="normal"] { color: rgba(229, 229, 230, 0.89); }
QLabel#GalleryExportText[IconTextButton="hover"] { color: rgb(24, 144, 255); }
QLabel#GalleryExportText[IconTextButton="pressed"] { color: white; }
QLabel#GalleryExportText[IconTextButton="disabled"] { color: rgba(229, 229, 230, 0.3); }
)");
    // The two icon colours differ only when pressed: the export icon turns white because its frame
    // is then filled blue, while the side icons turn blue themselves.
    const struct {
        const char* state;
        QColor exportColour;
        QColor sideColour;
    } states[] = {{"normal", normal, normal},
                  {"hover", hover, hover},
                  {"pressed", Qt::white, QColor(29, 57, 196)},
                  {"disabled", disabled, disabled}};
    // Four states times three glyphs make twelve files, written on the first call and found again
    // on later ones.
    for (const auto& state : states) {
        const QString name = QString::fromLatin1(state.state);
        // Passing both values to one arg() fills the two places in a single pass, so a percent
        // sign in the path is not taken for a placeholder.
        sheet += QStringLiteral("QLabel#GalleryExportIcon[IconTextButton=\"%1\"] { border-image: url(%2); }\n")
                     .arg(name, iconFile(Glyph::Export, name, state.exportColour));
        // The property name in the selector is the one the buttons get through setIconObjectName()
        // further down.
        sheet += QStringLiteral("QLabel[galleryScreenIcon=\"%1\"] { border-image: url(%2); }\n")
                     .arg(name, iconFile(Glyph::Screen, name, state.sideColour));
        sheet += QStringLiteral("QLabel[galleryLayersIcon=\"%1\"] { border-image: url(%2); }\n")
                     .arg(name, iconFile(Glyph::Layers, name, state.sideColour));
    }
    return sheet;
}

// The position is the column in the grid, and the strings are both compared to choose the state
// and used as sheet values or captions.
const QStringList kStates = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                             QStringLiteral("disabled")};

// Four columns of at least 160 px with 12 px between them; the empty fifth takes the spare width,
// so cells do not spread on a wide page. The grid belongs to the page's layout, and the caller
// only fills it.
QGridLayout* cellRow(QVBoxLayout* page)
{
    // Every family's cells in the same columns, so that states line up.
    auto* row = new QGridLayout;
    row->setHorizontalSpacing(12);
    row->setVerticalSpacing(8);
    for (int column = 0; column < 4; ++column)
        row->setColumnMinimumWidth(column, 160);
    row->setColumnStretch(4, 1);
    page->addLayout(row);
    return row;
}

// The sheet is set on the page before any button exists, and each button is made a child of the
// page, so the rules reach them all. Each family then has its own block: a heading, a row of cells
// and a gap.
QWidget* createSideButtonsPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(hostSheet());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    const auto gap = [layout] { layout->addSpacing(6); };

    layout->addWidget(heading(QStringLiteral("tessera::IconTextButton, styled by the host's names"), false));
    {
        QGridLayout* row = cellRow(layout);
        const QStringList looks = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("checked"),
                                   QStringLiteral("disabled")};
        for (int column = 0; column < kStates.size(); ++column) {
            auto* button = new tessera::IconTextButton(page);
            button->setButtonObjectName(QStringLiteral("GalleryExport"));
            button->setText(QStringLiteral("Export"));
            button->setIconSize(QSize(16, 16));
            button->setSpacing(6);
            button->setMargins(8, 4, 8, 4);
            button->setFixedSize(110, 30);
            if (kStates[column] == QLatin1String("hover"))
                sendEnter(button);
            else if (kStates[column] == QLatin1String("pressed")) {
                // Checkable goes first, since Qt's buttons ignore setChecked() until then. The
                // checked state stands in for a press because it lasts without a held mouse
                // button.
                button->setCheckable(true);
                button->setChecked(true);
            } else if (kStates[column] == QLatin1String("disabled"))
                button->setButtonEnable(false);
            row->addWidget(stateCell(button, looks[column]), 0, column);
        }
    }
    gap();

    layout->addWidget(heading(QStringLiteral("Tessera::SideTextButton: icon, text and menu arrow; text then icon"), false));
    {
        QGridLayout* row = cellRow(layout);
        const QStringList looks = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("menu open"),
                                   QStringLiteral("disabled")};
        for (int column = 0; column < kStates.size(); ++column) {
            auto* button =
                new Tessera::SideTextButton(QStringLiteral("Screens"), Tessera::SideTextButton::IconTextMenu);
            // The constructor is given only text and layout, so the parent is set afterwards; from
            // then on the page owns the button and its sheet applies.
            button->setParent(page);
            button->setText(QStringLiteral("Screens"));
            button->setIconObjectName(QStringLiteral("galleryScreenIcon"));
            button->setIconSize(16, 16);
            button->setIsHaveMenu(true);
            // The actions are children of the button and are freed with it.
            for (const char* text : {"Front screen", "Side screen", "Ceiling"})
                button->addMenuAction(new QAction(QString::fromLatin1(text), button));
            if (kStates[column] == QLatin1String("hover"))
                sendEnter(button);
            else if (kStates[column] == QLatin1String("pressed"))
                button->setChecked(true); // as while its menu is open
            else if (kStates[column] == QLatin1String("disabled"))
                button->setEnable(false);
            row->addWidget(stateCell(button, looks[column]), 0, column);
        }
        // The second kind goes into row 1 of the same grid. Here the pressed cell gets a real
        // press event at (3, 3) with no release after it, so the look holds.
        for (int column = 0; column < kStates.size(); ++column) {
            auto* button = new Tessera::SideTextButton(QStringLiteral("Layers"), Tessera::SideTextButton::TextIcon);
            button->setParent(page);
            button->setText(QStringLiteral("Layers"));
            button->setIconObjectName(QStringLiteral("galleryLayersIcon"));
            button->setIconSize(16, 16);
            if (kStates[column] == QLatin1String("hover"))
                sendEnter(button);
            else if (kStates[column] == QLatin1String("pressed"))
                Gallery::sendPress(button, QPointF(3, 3));
            else if (kStates[column] == QLatin1String("disabled"))
                button->setEnable(false);
            row->addWidget(stateCell(button, kStates[column]), 1, column);
        }
    }
    gap();

    layout->addWidget(heading(QStringLiteral("AlarmInfoRefreshButton: fault, alarm and recovered counts"), false));
    {
        QGridLayout* row = cellRow(layout);
        // One case per column: all zero for no badge, a single count, all three together, and 120
        // to go past the two-digit limit named in the caption.
        const struct {
            int fault, alarm, recovered;
            const char* look;
        } counts[] = {{0, 0, 0, "no badge"}, {0, 4, 0, "alarms"}, {2, 17, 5, "all three"}, {120, 0, 3, "over 99"}};
        for (int column = 0; column < 4; ++column) {
            auto* button = new AlarmInfoRefreshButton(page);
            button->setFixedHeight(36);
            button->setFaultNum(counts[column].fault);
            button->setAlarmNum(counts[column].alarm);
            button->setRecoveredNum(counts[column].recovered);
            button->setRefreshLabStr(QStringLiteral("Refresh"));
            row->addWidget(stateCell(button, QString::fromLatin1(counts[column].look)), 0, column);
        }
    }
    gap();

    layout->addWidget(heading(QStringLiteral("loadFileFrame with a loadFileSuccessFrame"), false));
    {
        QGridLayout* row = cellRow(layout);
        const char* const looks[] = {"waiting for a file", "hover", "disabled", "loaded (name elided in the middle)"};
        for (int column = 0; column < 4; ++column) {
            auto* frame = new loadFileFrame;
            frame->setParent(page);
            frame->setHintText(QStringLiteral("Upload a 3D LUT file"));
            frame->setAddBtnIconPostion(QPoint(12, 7));
            frame->setAddBtnTextOfIconOffset(6);
            auto* success = new loadFileSuccessFrame;
            // The success widget is handed over before any file is added; column 3 then loads a
            // name too long for the frame to show the elision.
            frame->setSuccessWidget(success);
            // At 280 px a frame is wider than one column, so each spans two: 160 + 12 + 160 = 332.
            // Row column / 2 and start (column % 2) * 2 put the last one, index 3, in row 1 from
            // column 2.
            frame->setFrameFixedSize(280, 30);
            // The hover look belongs to the button inside the frame, so it is looked up by type.
            // Column 1 marks it as under the mouse by hand, as no pointer is really there.
            auto* upload = frame->findChild<loadFileButton*>();
            if (column == 1)
                upload->setAttribute(Qt::WA_UnderMouse, true);
            else if (column == 2)
                frame->setEnabled(false);
            else if (column == 3)
                frame->addFileSuccess(QStringLiteral("calibration_left_cabinet_receiver_twelve_final.cube"));
            // Two frames to a row: a loaded name needs its 210 pixels.
            row->addWidget(stateCell(frame, QString::fromLatin1(looks[column])), column / 2, (column % 2) * 2, 1, 2);
        }
    }
    gap();

    layout->addWidget(heading(QStringLiteral("tessera::LayoutButton: thumbnails of 66 × 38 layout tables"), false));
    {
        QGridLayout* row = cellRow(layout);
        const char* const looks[] = {"4 × 5 cells", "merged cells", "hover, delete button", "pressed"};
        for (int column = 0; column < 4; ++column) {
            auto* button = new tessera::LayoutButton(page);
            button->setTableDimensions(66, 38);
            if (column == 1) {
                // Merging comes first, and the type is then set on the block's first cell. Read as
                // row, column and the two spans, the second block covers rows 2 to 3 and columns 3
                // to 4, the far corner of a 4 x 5 table, and does not touch the first.
                button->mergeCells(0, 0, 2, 3);
                button->setCellType(0, 0, tessera::CellType(2));
                button->mergeCells(2, 3, 2, 2);
                button->setCellType(2, 3, tessera::CellType(0));
            } else if (column == 2) {
                // The table gets its new size before a cell is addressed, so the indices below
                // refer to the 2 x 2 table.
                button->setTableSize(2, 2);
                button->setCellType(0, 1, tessera::CellType(2));
                button->setIsShowDeleteBtn(true);
                // Both signs of a hover are given: the attribute that underMouse() reads and the
                // enter event.
                button->setAttribute(Qt::WA_UnderMouse, true);
                sendEnter(button);
            } else if (column == 3) {
                button->setTableSize(1, 2);
                button->setCellType(0, 0, tessera::CellType(0));
                // Holds the pressed look without a mouse event, so nothing has to be released
                // later.
                button->setDown(true);
            }
            // The first caption contains a multiplication sign, which takes two bytes in UTF-8;
            // fromLatin1(), enough for the plain captions above, would turn it into two wrong
            // characters.
            row->addWidget(stateCell(button, QString::fromUtf8(looks[column])), 0, column);
        }
    }

    layout->addStretch(1);
    return page;
}

} // namespace

// The last argument is null where the other two pages hand over a function for their shots; this
// page has only embedded widgets and brings none.
GALLERY_PAGE(19, QStringLiteral("sidebuttons"), QStringLiteral("Side buttons"), createSideButtonsPage, nullptr);
