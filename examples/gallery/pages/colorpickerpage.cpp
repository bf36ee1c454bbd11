/*
 * Shows the colour picker in three embedded variants, and once more as a modal dialog behind a
 * button. The pickers all report through the same signal to one shared label and swatch, so these
 * show whichever colour was signalled last. The host's style sheet is set on the page and reaches
 * the pickers through their parent. The screenshot function builds a dialog without a parent and
 * therefore has to add that sheet itself.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using DisplayAdjust::ColorPickerDialog;

namespace {

// The host's looks that the picker leaves to it: its title-bar close button.
const char* const kHostSheet = R"(
QToolButton[isTitleBarCloseButton="true"] {
    border: none; background: transparent;
    border-image: url(":/brindle/resource/image/titlebar/menu_close_normal.png");
}
QToolButton[isTitleBarCloseButton="true"]:hover {
    border-image: url(":/brindle/resource/image/titlebar/menu_close_hover.png");
}
QToolButton[isTitleBarCloseButton="true"]:pressed {
    border-image: url(":/brindle/resource/image/titlebar/menu_close_pressed.png");
}
QToolButton[isTitleBarCloseButton="true"]:disabled {
    border-image: url(":/brindle/resource/image/titlebar/menu_close_disable.png");
}
QPushButton#launcher { color: #ffffff; background: #2f54eb; border: none; border-radius: 4px; padding: 6px 16px; }
QPushButton#launcher:hover { background: #4a6cf0; }
)";


// Fixed, so that the three pickers side by side keep the same width whatever their content or the
// page's size.
constexpr int kPickerWidth = 240;

// A picker placed inside the page instead of in a window of its own.
ColorPickerDialog* embeddedPicker(const QColor& color, QWidget* parent)
{
    auto* picker = new ColorPickerDialog(color, parent);
    // A dialog is a window even when it has a parent; plain widget flags clear that, so the grid
    // can place it inside the page.
    picker->setWindowFlags(Qt::Widget);
    picker->setFixedWidth(kPickerWidth);
    return picker;
}

QWidget* createColorPickerPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(QString::fromUtf8(kHostSheet));
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(12);

    auto* discPage = embeddedPicker(QColor(40, 120, 220), page);
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("Disc page: disc for hue and saturation, strip for value")), 0, 0,
                    Qt::AlignTop);
    grid->addWidget(discPage, 1, 0, Qt::AlignTop);

    auto* sliderPage = embeddedPicker(QColor(230, 120, 30), page);
    // Checking the button in code switches the page just as a click would.
    sliderPage->page2Btn()->setChecked(true);
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("Slider page: R, G, B, H, S and I sliders")), 0, 1, Qt::AlignTop);
    grid->addWidget(sliderPage, 1, 1, Qt::AlignTop);

    // Qt gives a colour with equal red, green and blue the hue -1, so this picker covers the case
    // without a hue.
    auto* noTitle = embeddedPicker(QColor(128, 128, 128), page);
    noTitle->setTitleBarVisible(false);
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("Without title bar; grey, so H shows 0")), 0, 2, Qt::AlignTop);
    grid->addWidget(noTitle, 1, 2, Qt::AlignTop);

    auto* reported = new QLabel(QStringLiteral("Reported: -"));
    auto* swatch = new QLabel;
    swatch->setFixedSize(40, 20);
    auto* open = new QPushButton(QStringLiteral("Open colour picker..."));
    open->setObjectName(QStringLiteral("launcher"));
    // With the page as context the connection ends when the page is deleted, so the captured
    // pointers are not used after that.
    QObject::connect(open, &QPushButton::clicked, page, [page, reported, swatch]() {
        ColorPickerDialog dialog(QColor(40, 120, 220), page);
        QObject::connect(&dialog, &ColorPickerDialog::signal_colorChanged, reported, [reported, swatch](QColor c) {
            reported->setText(QStringLiteral("Reported: %1").arg(c.name()));
            swatch->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
        });
        // Blocks until the dialog closes, so the connection above must come first. The result is
        // ignored: the label keeps the last colour signalled, however the dialog was closed.
        dialog.exec();
    });
    // Connected after the pickers are set up, so the label still reads "-" when the page opens. A
    // change to QColor(40, 120, 220) makes it "Reported: #2878dc", and the same name serves as the
    // swatch's background.
    for (ColorPickerDialog* picker : {discPage, sliderPage, noTitle}) {
        QObject::connect(picker, &ColorPickerDialog::signal_colorChanged, reported, [reported, swatch](QColor c) {
            reported->setText(QStringLiteral("Reported: %1").arg(c.name()));
            swatch->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
        });
    }
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addSpacing(12);
    row->addWidget(reported);
    row->addWidget(swatch);
    row->addStretch();
    grid->addLayout(row, 2, 0, 1, 3);
    // The empty row and column beyond the content take the spare space, which keeps the pickers
    // together at the top left.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Saves two pictures of one dialog, first on the page it opens with, then on the slider page.
// Events are processed before each, so that the pending layout and painting are done when the shot
// is taken.
void colorPickerShots(const QString& dir)
{
    // Shown as the window it is, without its modal loop, on either page.
    ColorPickerDialog dialog(QColor(40, 120, 220), nullptr);
    // A window of its own: the host's sheet joins the dialog's.
    dialog.setStyleSheet(dialog.styleSheet() + QString::fromUtf8(kHostSheet));
    dialog.show();
    QApplication::processEvents();
    Gallery::saveShot(&dialog, dir, QStringLiteral("colorpicker-dialog.png"));
    dialog.page2Btn()->setChecked(true);
    QApplication::processEvents();
    Gallery::saveShot(&dialog, dir, QStringLiteral("colorpicker-sliders.png"));
    dialog.hide();
}

} // namespace

GALLERY_PAGE(455, QStringLiteral("colorpicker"), QStringLiteral("Colour picker"), createColorPickerPage,
             colorPickerShots);
