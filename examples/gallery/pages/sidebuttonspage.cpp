#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The host's own rules: IconTextButton and the SideTextButton icon are styled
// by the names and the property the host chose.
const char* const kHostSheet = R"(
QFrame#GalleryExportFrame[IconTextButton="normal"] { background: rgb(47, 47, 52); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="hover"] { background: rgb(62, 62, 70); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="pressed"] { background: rgb(29, 57, 196); border-radius: 4px; }
QFrame#GalleryExportFrame[IconTextButton="disabled"] { background: rgb(40, 40, 44); border-radius: 4px; }
QLabel#GalleryExportIcon[IconTextButton="normal"] { border-image: url(:/image/widgets/adjustment_normal.png); }
QLabel#GalleryExportIcon[IconTextButton="hover"] { border-image: url(:/image/widgets/adjustment_hover.png); }
QLabel#GalleryExportIcon[IconTextButton="pressed"] { border-image: url(:/image/widgets/adjustment_pressed.png); }
QLabel#GalleryExportIcon[IconTextButton="disabled"] { border-image: url(:/image/widgets/adjustment_disable.png); }
QLabel#GalleryExportText[IconTextButton="normal"] { color: rgba(229, 229, 230, 0.89); }
QLabel#GalleryExportText[IconTextButton="hover"] { color: rgb(24, 144, 255); }
QLabel#GalleryExportText[IconTextButton="pressed"] { color: white; }
QLabel#GalleryExportText[IconTextButton="disabled"] { color: rgba(229, 229, 230, 0.3); }
QLabel[galleryIcon="normal"] { border-image: url(:/image/widgets/adjustment_normal.png); }
QLabel[galleryIcon="hover"] { border-image: url(:/image/widgets/adjustment_hover.png); }
QLabel[galleryIcon="pressed"] { border-image: url(:/image/widgets/adjustment_pressed.png); }
QLabel[galleryIcon="disabled"] { border-image: url(:/image/widgets/adjustment_disable.png); }
)";

const QStringList kStates = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                             QStringLiteral("disabled")};

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

void sendEnter(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void sendPress(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

QWidget* createSideButtonsPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(QString::fromUtf8(kHostSheet));
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto family = [&](const QString& text) { grid->addWidget(caption(text), row++, 0, 1, 4); };

    family(QStringLiteral("tessera::IconTextButton (styled by the host's names): normal, hover, checked, disabled"));
    for (int column = 0; column < kStates.size(); ++column) {
        auto* button = new tessera::IconTextButton(page);
        button->setButtonObjectName(QStringLiteral("GalleryExport"));
        button->setText(QStringLiteral("Export"));
        button->setIconSize(QSize(16, 16));
        button->setSpacing(6);
        button->setMargins(8, 4, 8, 4);
        button->setFixedSize(110, 30);
        grid->addWidget(button, row, column);
        if (kStates[column] == QLatin1String("hover"))
            sendEnter(button);
        else if (kStates[column] == QLatin1String("pressed")) {
            button->setCheckable(true);
            button->setChecked(true);
        } else if (kStates[column] == QLatin1String("disabled"))
            button->setButtonEnable(false);
    }
    ++row;

    family(QStringLiteral("Tessera::SideTextButton with a menu: normal, hover, menu open, disabled"));
    for (int column = 0; column < kStates.size(); ++column) {
        auto* button = new Tessera::SideTextButton(QStringLiteral("Screens"), Tessera::SideTextButton::IconTextMenu);
        button->setParent(page);
        button->setIconObjectName(QStringLiteral("galleryIcon"));
        button->setIconSize(16, 16);
        button->setIsHaveMenu(true);
        for (const char* text : {"Front screen", "Side screen", "Ceiling"})
            button->addMenuAction(new QAction(QString::fromLatin1(text), button));
        grid->addWidget(button, row, column, Qt::AlignLeft);
        if (kStates[column] == QLatin1String("hover"))
            sendEnter(button);
        else if (kStates[column] == QLatin1String("pressed"))
            button->setChecked(true); // as while its menu is open
        else if (kStates[column] == QLatin1String("disabled"))
            button->setEnable(false);
    }
    ++row;

    family(QStringLiteral("Tessera::SideTextButton, text then icon: normal, hover, pressed, disabled"));
    for (int column = 0; column < kStates.size(); ++column) {
        auto* button = new Tessera::SideTextButton(QStringLiteral("Layers"), Tessera::SideTextButton::TextIcon);
        button->setParent(page);
        button->setIconObjectName(QStringLiteral("galleryIcon"));
        button->setIconSize(16, 16);
        grid->addWidget(button, row, column, Qt::AlignLeft);
        if (kStates[column] == QLatin1String("hover"))
            sendEnter(button);
        else if (kStates[column] == QLatin1String("pressed"))
            sendPress(button);
        else if (kStates[column] == QLatin1String("disabled"))
            button->setEnable(false);
    }
    ++row;

    family(QStringLiteral("AlarmInfoRefreshButton: no badge, alarms, all three, 99+"));
    const struct {
        int fault, alarm, recovered;
    } counts[] = {{0, 0, 0}, {0, 4, 0}, {2, 17, 5}, {120, 0, 3}};
    for (int column = 0; column < 4; ++column) {
        auto* button = new AlarmInfoRefreshButton(page);
        button->setFixedHeight(36);
        button->setFaultNum(counts[column].fault);
        button->setAlarmNum(counts[column].alarm);
        button->setRecoveredNum(counts[column].recovered);
        button->setRefreshLabStr(QStringLiteral("Refresh"));
        grid->addWidget(button, row, column, Qt::AlignLeft);
    }
    ++row;

    family(QStringLiteral("loadFileFrame: waiting, hover, disabled, loaded (name elided in the middle)"));
    for (int column = 0; column < 4; ++column) {
        auto* frame = new loadFileFrame;
        frame->setParent(page);
        frame->setHintText(QStringLiteral("Upload a 3D LUT file"));
        frame->setAddBtnIconPostion(QPoint(12, 7));
        frame->setAddBtnTextOfIconOffset(6);
        auto* success = new loadFileSuccessFrame;
        frame->setSuccessWidget(success);
        frame->setFrameFixedSize(280, 30);
        auto* upload = frame->findChild<loadFileButton*>();
        if (column == 1)
            upload->setAttribute(Qt::WA_UnderMouse, true);
        else if (column == 2)
            frame->setEnabled(false);
        else if (column == 3)
            frame->addFileSuccess(QStringLiteral("calibration_left_cabinet_receiver_twelve_final.cube"));
        // Two frames to a row: a loaded name needs its 210 pixels.
        grid->addWidget(frame, row + column / 2, (column % 2) * 2, 1, 2, Qt::AlignLeft);
    }
    row += 2;

    family(QStringLiteral("tessera::LayoutButton: default 500 × 300, fitted 66 × 38, merged, hovered with delete"));
    for (int column = 0; column < 4; ++column) {
        auto* button = new tessera::LayoutButton(page);
        if (column >= 1)
            button->setTableDimensions(66, 38);
        if (column == 2) {
            button->mergeCells(0, 0, 2, 3);
            button->setCellType(0, 0, tessera::CellType(2));
            button->mergeCells(2, 3, 2, 2);
            button->setCellType(2, 3, tessera::CellType(0));
        }
        if (column == 3) {
            button->setTableSize(2, 2);
            button->setCellType(0, 1, tessera::CellType(2));
            button->setIsShowDeleteBtn(true);
            sendEnter(button);
        }
        grid->addWidget(button, row, column, Qt::AlignLeft);
    }

    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(kStates.size(), 1);
    return page;
}

} // namespace

GALLERY_PAGE(19, QStringLiteral("sidebuttons"), QStringLiteral("Side buttons"), createSideButtonsPage, nullptr);
