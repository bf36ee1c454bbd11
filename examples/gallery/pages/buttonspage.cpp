/*
 * Builds the gallery page that shows the button widgets in their various states, and takes a
 * separate shot of a frameless dialog. The page function lays out a grid of presets against
 * states, followed by rows of captioned samples; the looks come from synthetic mouse events and
 * widget properties, so no real pointer is needed. The registration at the end hands both
 * functions to the registry during static initialisation, and they run only later, once an
 * application object exists.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using Gallery::captioned;
using Gallery::heading;
using Gallery::note;
using Gallery::strip;

const QString kInfoIcon = QStringLiteral(":/image/messagebox/icon_info_14.png");
const QString kWarningIcon = QStringLiteral(":/image/messagebox/icon_warning_14.png");

// Puts a button into the look of one state without a real mouse.
void showState(NStyleButton* button, const QString& state)
{
    // Pressed gets the enter event as well, because a real press also comes after the pointer has
    // arrived on the button. A state that matches none of the tests, such as "normal", leaves the
    // button as it is.
    if (state == QLatin1String("hover") || state == QLatin1String("pressed")) {
        Gallery::sendEnter(button);
    }
    if (state == QLatin1String("pressed"))
        Gallery::sendPress(button, QPointF(5, 5));
    if (state == QLatin1String("checked")) {
        // Has to come first: setChecked() does nothing on a button that is not checkable.
        button->setCheckable(true);
        button->setChecked(true);
    }
    if (state == QLatin1String("disabled"))
        button->setEnabled(false);
}

QWidget* createButtonsPage()
{
    // Created without a parent; the window's scroll area takes it over and deletes it together
    // with its children.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    // NStyleButton: every preset in every look.
    column->addWidget(heading(QStringLiteral("NStyleButton: the five presets in each state")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // These strings are both the column captions and the keys that showState() compares, so
    // rewording one here without changing it there would leave its column in the normal look.
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("checked"), QStringLiteral("disabled")};
    // Row 0 holds the state captions and column 0 the preset names, so state i goes into column i
    // + 1: "pressed", index 2, is in column 3.
    for (int state = 0; state < states.size(); ++state)
        grid->addWidget(note(states[state], Qt::AlignHCenter | Qt::AlignBottom), 0, state + 1);

    const struct {
        NStyleButton::ClassicStyle style;
        QString name;
    } presets[] = {{NStyleButton::Style_Default, QStringLiteral("Default")},
                   {NStyleButton::Style_Primary, QStringLiteral("Primary")},
                   {NStyleButton::Style_Link, QStringLiteral("Link")},
                   {NStyleButton::Style_LinkTight, QStringLiteral("Link, tight")},
                   {NStyleButton::Style_Flat, QStringLiteral("Flat (icon)")}};
    int row = 1;
    for (const auto& preset : presets) {
        grid->addWidget(note(preset.name), row, 0);
        for (int state = 0; state < states.size(); ++state) {
            // The checked look is the pressed fill under the normal text:
            // Default's light text would vanish on its white fill, so the
            // preset is not offered as a toggle.
            if (preset.style == NStyleButton::Style_Default && states[state] == QLatin1String("checked")) {
                // The note takes the button's cell, so the columns after it keep their places.
                grid->addWidget(note(QStringLiteral("not a toggle"), Qt::AlignCenter), row, state + 1);
                continue;
            }
            auto* button = new NStyleButton(QStringLiteral("Button"), page);
            button->setClassicStyle(preset.style);
            if (preset.style == NStyleButton::Style_Flat) {
                // Flat paints no text: it is the face of an icon button.
                button->setText(QString());
                button->setStyleIconPath(kInfoIcon, NStyleButton::Status_Normal);
                button->setStyleButtonIconSize(QSize(14, 14));
            }
            button->setFixedSize(104, 30);
            grid->addWidget(button, row, state + 1, Qt::AlignCenter);
            // Comes last, when preset, icon and size are in place; the press point (5, 5) then
            // lies inside the 104 x 30 button.
            showState(button, states[state]);
        }
        ++row;
    }
    // With five states the used columns are 0 to 5. The empty column 6 takes the spare width,
    // which keeps the grid packed to the left.
    grid->setColumnStretch(states.size() + 1, 1);
    column->addLayout(grid);
    column->addWidget(note(QStringLiteral("A checked button keeps the pressed fill; a disabled one fades to 30 %.")));
    column->addSpacing(10);

    // Icons.
    column->addWidget(heading(QStringLiteral("NStyleButton with an icon")));
    auto* iconButton = new NStyleButton(QStringLiteral("Information"), page);
    iconButton->setClassicStyle(NStyleButton::Style_Primary);
    iconButton->setStyleIconPath(kInfoIcon, NStyleButton::Status_Normal);
    iconButton->setStyleButtonIconSize(QSize(14, 14));
    iconButton->setFixedSize(140, 30);
    auto* iconOnly = new NStyleButton(page);
    iconOnly->setStyleIconPath(kWarningIcon, NStyleButton::Status_Normal);
    iconOnly->setStyleButtonIconSize(QSize(14, 14));
    iconOnly->setFixedSize(30, 30);
    auto* iconDisabled = new NStyleButton(QStringLiteral("Information"), page);
    iconDisabled->setClassicStyle(NStyleButton::Style_Primary);
    iconDisabled->setStyleIconPath(kInfoIcon, NStyleButton::Status_Normal);
    iconDisabled->setStyleButtonIconSize(QSize(14, 14));
    iconDisabled->setFixedSize(140, 30);
    iconDisabled->setEnabled(false);
    column->addLayout(strip({captioned(iconButton, QStringLiteral("icon at the left, text beside")),
                             captioned(iconOnly, QStringLiteral("icon only, centred")),
                             captioned(iconDisabled, QStringLiteral("disabled"))},
                            24));
    column->addSpacing(10);

    // PushButtonEx.
    column->addWidget(heading(QStringLiteral("PushButtonEx: elides a long text, the full text is its tool tip")));
    auto* fits = new PushButtonEx(page);
    // The samples share one fixed size, so the length of the text alone decides which of them is
    // elided.
    fits->setFixedSize(120, 28);
    fits->setText(QStringLiteral("Short"));
    auto* elided = new PushButtonEx(page);
    elided->setFixedSize(120, 28);
    elided->setText(QStringLiteral("A text far too long for the button"));
    auto* pushDisabled = new PushButtonEx(page);
    pushDisabled->setFixedSize(120, 28);
    pushDisabled->setText(QStringLiteral("Short"));
    pushDisabled->setEnabled(false);
    column->addLayout(strip({captioned(fits, QStringLiteral("fits")), captioned(elided, QStringLiteral("elided")),
                             captioned(pushDisabled, QStringLiteral("disabled"))},
                            24));
    column->addSpacing(10);

    // SynButton.
    column->addWidget(heading(QStringLiteral("SynButton: the link indicator")));
    const struct {
        Qt::CheckState state;
        bool enabled;
        QString name;
    } links[] = {{Qt::Unchecked, true, QStringLiteral("off")},
                 {Qt::Checked, true, QStringLiteral("on")},
                 {Qt::PartiallyChecked, true, QStringLiteral("mixed")},
                 {Qt::Unchecked, false, QStringLiteral("disabled")}};
    QVector<QWidget*> linkCells;
    for (const auto& link : links) {
        auto* syn = new SynButton(page);
        // Tristate is switched on just for the mixed sample, before its state is set; the other
        // three remain two-state.
        syn->setTristate(link.state == Qt::PartiallyChecked);
        syn->setCheckState(link.state);
        syn->setEnabled(link.enabled);
        linkCells.append(captioned(syn, link.name));
    }
    column->addLayout(strip(linkCells, 24));

    // Takes the leftover height, so the rows stay together at the top of a tall window.
    column->addStretch(1);
    return page;
}

// Shows the dialog, renders it into an image and writes that into the folder. The dialog lives on
// the stack and is gone when the function returns.
void baseDialogShot(const QString& dir)
{
    BaseDialog dialog;
    // The frame itself is bare: a host styles the main frame, as the
    // library's own dialogs do, and the shadow falls around that face.
    dialog.setStyleSheet(QStringLiteral("QFrame#Dialog_Mainframe { background: rgb(59, 59, 69); border-radius: 4px; }"
                                        "QLabel { color: rgb(230, 230, 230); }"));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(new QLabel(QStringLiteral("BaseDialog: frameless, with a drop shadow")));
    dialog.setMainLayout(layout);
    dialog.resize(360, 120);
    // show() returns at once, unlike exec(), so the code can go on to render. Processing the
    // pending events lets the dialog settle its layout first.
    dialog.show();
    QApplication::processEvents();
    // The dialog's own background is transparent and its shadow falls in
    // its margin: render it over a patch of host window a little lighter
    // than the gallery's backdrop, so the shadow reads.
    const int around = 16;
    // The patch extends 16 pixels past the dialog on each side: a 360 x 120 dialog gives a 392 x
    // 152 image.
    QImage image(dialog.size() + QSize(2 * around, 2 * around), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(52, 52, 58));
    {
        // The inner scope ends the painter before the image is saved; an image should not be
        // written while a painter is still active on it.
        QPainter painter(&image);
        // Drawn at an offset of 16 to centre the dialog on the patch. With DrawChildren alone the
        // dialog's window background is left out, so the patch shows through around the frame.
        dialog.render(&painter, QPoint(around, around), QRegion(), QWidget::DrawChildren);
    }
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(QStringLiteral("buttons-basedialog.png")));
}

} // namespace

// The arguments fill GalleryPage in the order of its fields. 10 is the sort position, and
// "buttons" serves as the name for --page, the line printed by --list and the base of the file
// name buttons.png.
GALLERY_PAGE(10, QStringLiteral("buttons"), QStringLiteral("Buttons"), createButtonsPage, baseDialogShot);
