/*
 * Builds the colour picker's whole widget tree in code, parents before children, and stores each
 * piece in a public pointer that the dialog works with afterwards. The helpers in the unnamed
 * namespace give labels, spin boxes, sliders and page buttons a uniform setup, so a channel's
 * range is passed once per input. setupUi assembles the title bar, button row and two-page stack,
 * fills in the texts through retranslateUi, then links each slider with its spin box. Those links
 * cover the slider page alone; carrying a value from one page to the other is left to the user of
 * the form.
 */
#include <tessera/brindleunits/colorpickerui.h>

#include <tessera/brindleunits/circletemperaturewidget.h>
#include <tessera/brindleunits/colorluminancepicker.h>
#include <tessera/csliderex.h>
#include <tessera/cspinboxex.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Qt's own upper limit for a widget's size, 2^24 - 1. As a maximum width it leaves the width free
// in calls that pin the height.
constexpr int kUnbounded = 16777215;

// Equal minimum and maximum sizes leave a layout no leeway, so the size holds whatever size policy
// the widget has.
void setFixed(QWidget* w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

// Vertical centring is added here, so callers pass horizontal flags alone.
QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment horizontal)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

// The spin boxes of both pages: no sheet of their own, fixed 62 x 22.
CSpinBoxEx* makeSpinBox(QWidget* parent, const char* name, int maximum, bool fixedPolicy = true)
{
    auto* box = new CSpinBoxEx(parent, false);
    box->setObjectName(QString::fromLatin1(name));
    // With false the caller must set a policy of its own; redspbox1 does so. The 62 x 22 size
    // below applies in both cases.
    if (fixedPolicy) {
        QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A newly made QSizePolicy has the height-for-width flag off, so the box's own flag is
        // copied before the policy is replaced.
        policy.setHeightForWidth(box->sizePolicy().hasHeightForWidth());
        box->setSizePolicy(policy);
    }
    setFixed(box, 62, 22);
    // A plain QSpinBox stops at 99, so without this call a channel value such as 200 would be cut
    // down. The lower bound is not set here, as QSpinBox starts at 0.
    box->setMaximum(maximum);
    // The box clamps every change to its custom range, 0..100 until told
    // otherwise; match it to the channel so the form works on its own (the
    // dialog sets the same range again).
    box->setCustomRange(0, maximum);
    return box;
}

// The maximum must equal that of the spin box the slider is linked to. If a slider reached 300 and
// its box stopped at 255, the box's change signal would pull the slider back to 255.
CSliderOpenUpEx* makeSlider(QWidget* parent, const char* name, int maximum, const char* styleClass)
{
    auto* slider = new CSliderOpenUpEx(parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The slider can grow sideways but keeps its height. Next to a spin box fixed at 62 pixels, it
    // takes up the extra width when the dialog is widened.
    slider->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    slider->setMaximum(maximum);
    slider->setOrientation(Qt::Horizontal);
    // Lets a style sheet pick out one slider with a selector such as [class="RedSlider"].
    slider->setProperty("class", QString::fromLatin1(styleClass));
    return slider;
}

// The sheet must select on the same FunctionType value that is passed here, otherwise none of its
// rules match the button.
QPushButton* makePageButton(QWidget* parent, const char* name, const char* functionType, const QString& sheet,
                            bool checked)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setFixed(button, 32, 32);
    // Keeps the button out of the Tab order and stops a click from giving it the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(sheet);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setAutoExclusive(true);
    // Style sheets do not watch dynamic properties. Setting this before the button is first shown
    // is enough; a later change would need the style to be applied again.
    button->setProperty("FunctionType", QString::fromLatin1(functionType));
    return button;
}

} // namespace

// Meant to run once per dialog. A second run would create another set of widgets and overwrite the
// pointers, while Qt refuses a second layout on a widget that already has one.
void ColorPickerUI::setupUi(QDialog* dialog)
{
    if (!dialog)
        return;

    // A name the caller has already given is kept, so lookups and style rules that use it go on
    // working.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ColorPickerUI"));
    // The height is fixed and the width can grow from 231. Of the 382 pixels the stack takes 316,
    // the page buttons 32 and the separator 1, which leaves 33 for the title bar and the two
    // spacers around the separator.
    dialog->resize(231, 382);
    dialog->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    dialog->setMinimumSize(231, 382);
    dialog->setMaximumSize(kUnbounded, 382);
    // Qt passes a click on a child that takes no focus up to its parents. The dialog therefore
    // takes the focus on such a click, and a spin box being edited loses it.
    dialog->setFocusPolicy(Qt::ClickFocus);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    // Children inherit this sheet, and a QFrame selector also matches subclasses such as QLabel
    // and QStackedWidget. The radius property, set on this frame below, keeps the rounded corners
    // from spreading to them.
    frame->setStyleSheet(QStringLiteral("QFrame[\"radius\"=true]\n{\n\tborder-radius:4px;\n}"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setProperty("radius", true);

    verticalLayout_2 = new QVBoxLayout(frame);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    titleBar = new QFrame(frame);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    // This is the title bar's row; the page buttons and the preview sit in horizontalLayout_2.
    horizontalLayout = new QHBoxLayout(titleBar);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // -1 keeps the style's bottom margin.
    horizontalLayout->setContentsMargins(9, 6, 9, -1);

    label = new QLabel(titleBar);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.65);"));
    label->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label);

    closebtn = new QToolButton(titleBar);
    closebtn->setObjectName(QStringLiteral("closebtn"));
    setFixed(closebtn, 20, 20);
    closebtn->setProperty("isTitleBarCloseButton", true);
    horizontalLayout->addWidget(closebtn);

    verticalLayout_2->addWidget(titleBar);

    // Expanding also permits shrinking, so the 40 is only a preferred height. Both spacers can
    // give way in a dialog that has no room for 80 extra pixels.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer);

    // A label without text, one pixel high, serves as the separator line.
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumSize(0, 1);
    label_2->setMaximumSize(kUnbounded, 1);
    label_2->setStyleSheet(QStringLiteral("background:black;"));
    verticalLayout_2->addWidget(label_2);

    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_2->addItem(verticalSpacer_2);

    // Created without a parent, so it manages nothing until addLayout attaches it further down.
    // Its buttons and label name frame as their parent themselves.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(9);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Here -1 comes out as 0, unlike in the title bar: Qt takes the style's margin only for a
    // layout set directly on a widget, and this one is nested in another layout.
    horizontalLayout_2->setContentsMargins(9, -1, 9, -1);

    // The :checked rule changes the background alone, so the image stays in both states. Its
    // colour equals the stack's background, which makes the checked button look joined to its
    // page; change the two together.
    page1btn = makePageButton(
        frame, "page1btn", "CircleDisc",
        QStringLiteral("QPushButton[FunctionType=\"CircleDisc\"] {\n"
                       "    border-image: url(':/image/colorpicker/invalid-name_2@2x.png');\n"
                       "}\n"
                       "\n"
                       "QPushButton[FunctionType=\"CircleDisc\"]:checked {\n"
                       "    background: rgb(42,42,48);\n"
                       "}"),
        true);
    horizontalLayout_2->addWidget(page1btn);

    page2btn = makePageButton(frame, "page2btn", "Tierod",
                              QStringLiteral("QPushButton[FunctionType=\"Tierod\"]{\n"
                                             "    border-image: url(':/image/colorpicker/invalid-name_4@2x.png');\n"
                                             "}\n"
                                             "\n"
                                             "QPushButton[FunctionType=\"Tierod\"]:checked{\n"
                                             "    background: rgb(42,42,48);\n"
                                             "}"),
                              false);
    page2btn->setText(QString());
    horizontalLayout_2->addWidget(page2btn);

    // Takes the spare width and so pushes the preview to the right edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);

    lumshowlabel = new QLabel(frame);
    lumshowlabel->setObjectName(QStringLiteral("lumshowlabel"));
    setFixed(lumshowlabel, 24, 24);
    lumshowlabel->setStyleSheet(QStringLiteral("border-radius:2px;\nborder: 1px solid #0C0C0C;"));
    horizontalLayout_2->addWidget(lumshowlabel);

    verticalLayout_2->addLayout(horizontalLayout_2);

    stackedWidget = new QStackedWidget(frame);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumSize(0, 316);
    stackedWidget->setMaximumSize(kUnbounded, 316);
    stackedWidget->setStyleSheet(QStringLiteral("QStackedWidget{background-color: rgb(42,42,48);}"));

    // Disc page.
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    page->setMinimumSize(231, 316);
    page->setMaximumSize(kUnbounded, 316);
    verticalLayout_3 = new QVBoxLayout(page);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    // The fixed heights must fit in 316: margins 12 + 10, the strip 179, the gap 11, and three
    // 22-pixel rows with two gaps of 10, which is 86. That makes 298 and leaves 18 to spare.
    verticalLayout_3->setContentsMargins(9, 12, 9, 10);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));

    circlewidget = new DisplayAdjust::CircleTemperatureWidget(page);
    circlewidget->setObjectName(QStringLiteral("circlewidget"));
    circlewidget->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setFixed(circlewidget, 162, 162);
    horizontalLayout_3->addWidget(circlewidget);

    colorluminancepicker = new DisplayAdjust::ColorLuminancePicker(page);
    colorluminancepicker->setObjectName(QStringLiteral("colorluminancepicker"));
    colorluminancepicker->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred));
    setFixed(colorluminancepicker, 28, 179);
    colorluminancepicker->setFrameShape(QFrame::StyledPanel);
    colorluminancepicker->setFrameShadow(QFrame::Raised);
    horizontalLayout_3->addWidget(colorluminancepicker);

    verticalLayout_3->addLayout(horizontalLayout_3);

    verticalSpacer_3 = new QSpacerItem(20, 11, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_3->addItem(verticalSpacer_3);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(7);
    gridLayout->setVerticalSpacing(10);

    // Qt gives AlignTrailing the same value as AlignRight, and AlignLeading the same as AlignLeft.
    // Without AlignAbsolute, both are mirrored in a right-to-left layout.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTrailing;
    r1label = makeLabel(page, "r1label", right);
    gridLayout->addWidget(r1label, 0, 0);
    // Passes false because the policy is set in the block below.
    redspbox1 = makeSpinBox(page, "redspbox1", 255, false);
    {
        QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // QGridLayout reads these stretch factors when it shares out spare space, so they weight
        // column 1 and row 0 of the grid. The box itself stays 62 x 22.
        policy.setHorizontalStretch(70);
        policy.setVerticalStretch(30);
        policy.setHeightForWidth(redspbox1->sizePolicy().hasHeightForWidth());
        redspbox1->setSizePolicy(policy);
    }
    gridLayout->addWidget(redspbox1, 0, 1);
    horizontalSpacer_2 = new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_2, 0, 2);
    h1label = makeLabel(page, "h1label", right);
    gridLayout->addWidget(h1label, 0, 3);
    // Hue is an angle in whole degrees, so it ends at 359; 360 would be the same hue as 0. The
    // other channels run to 255.
    hspbox1 = makeSpinBox(page, "hspbox1", 359);
    gridLayout->addWidget(hspbox1, 0, 4);

    g1label = makeLabel(page, "g1label", right);
    gridLayout->addWidget(g1label, 1, 0);
    greenspbox1 = makeSpinBox(page, "greenspbox1", 255);
    gridLayout->addWidget(greenspbox1, 1, 1);
    horizontalSpacer_3 = new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_3, 1, 2);
    // Inputs whose names begin with c carry the saturation caption, and those beginning with l the
    // intensity caption; see retranslateUi.
    c1label = makeLabel(page, "c1label", right);
    gridLayout->addWidget(c1label, 1, 3);
    cspbox1 = makeSpinBox(page, "cspbox1", 255);
    gridLayout->addWidget(cspbox1, 1, 4);

    b1label = makeLabel(page, "b1label", right);
    gridLayout->addWidget(b1label, 2, 0);
    bluespbox1 = makeSpinBox(page, "bluespbox1", 255);
    gridLayout->addWidget(bluespbox1, 2, 1);
    horizontalSpacer_4 = new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_4, 2, 2);
    l1label = makeLabel(page, "l1label", right);
    gridLayout->addWidget(l1label, 2, 3);
    lspbox1 = makeSpinBox(page, "lspbox1", 255);
    gridLayout->addWidget(lspbox1, 2, 4);

    verticalLayout_3->addLayout(gridLayout);
    // The page was made without a parent; the stack becomes its owner here. The order of the
    // addWidget calls sets the indexes, so this is page 0 and the slider page is 1.
    stackedWidget->addWidget(page);

    // Slider page.
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    page_2->setMinimumSize(231, 316);
    page_2->setMaximumSize(kUnbounded, 316);
    // Columns 0 and 1 stay empty, and Qt gives empty columns neither width nor spacing. Each
    // channel has its caption in one row and its slider and box side by side in a lower one.
    gridLayout_3 = new QGridLayout(page_2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setVerticalSpacing(3);
    gridLayout_3->setContentsMargins(9, 16, 9, 12);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignLeading;
    r2label = makeLabel(page_2, "r2label", left);
    gridLayout_3->addWidget(r2label, 0, 2);
    redslider = makeSlider(page_2, "redslider", 255, "RedSlider");
    gridLayout_3->addWidget(redslider, 1, 2);
    rspbox2 = makeSpinBox(page_2, "rspbox2", 255);
    gridLayout_3->addWidget(rspbox2, 1, 3);

    g2label = makeLabel(page_2, "g2label", left);
    gridLayout_3->addWidget(g2label, 2, 2);
    greenslider = makeSlider(page_2, "greenslider", 255, "GreenSlider");
    gridLayout_3->addWidget(greenslider, 3, 2);
    gspbox2 = makeSpinBox(page_2, "gspbox2", 255);
    gridLayout_3->addWidget(gspbox2, 3, 3);

    // Row 5 stays empty.
    b2label = makeLabel(page_2, "b2label", left);
    gridLayout_3->addWidget(b2label, 4, 2);
    blueslider = makeSlider(page_2, "blueslider", 255, "BlueSlider");
    gridLayout_3->addWidget(blueslider, 6, 2);
    bspbox2 = makeSpinBox(page_2, "bspbox2", 255);
    gridLayout_3->addWidget(bspbox2, 6, 3);

    verticalSpacer_4 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(verticalSpacer_4, 7, 2);

    h2label = makeLabel(page_2, "h2label", left);
    gridLayout_3->addWidget(h2label, 8, 2);
    hslider = makeSlider(page_2, "hslider", 359, "HueSlider");
    gridLayout_3->addWidget(hslider, 9, 2);
    hspbox2 = makeSpinBox(page_2, "hspbox2", 359);
    gridLayout_3->addWidget(hspbox2, 9, 3);

    c2label = makeLabel(page_2, "c2label", left);
    gridLayout_3->addWidget(c2label, 10, 2);
    cslider = makeSlider(page_2, "cslider", 255, "SatSlider");
    gridLayout_3->addWidget(cslider, 11, 2);
    cspbox2 = makeSpinBox(page_2, "cspbox2", 255);
    gridLayout_3->addWidget(cspbox2, 11, 3);

    l2label = makeLabel(page_2, "l2label", left);
    gridLayout_3->addWidget(l2label, 12, 2);
    lslider = makeSlider(page_2, "lslider", 255, "BrightnessSlider");
    gridLayout_3->addWidget(lslider, 13, 2);
    lspbox2 = makeSpinBox(page_2, "lspbox2", 255);
    gridLayout_3->addWidget(lspbox2, 13, 3);

    stackedWidget->addWidget(page_2);
    verticalLayout_2->addWidget(stackedWidget);
    verticalLayout->addWidget(frame);

    // A QButtonGroup is exclusive by default, and its rule replaces the buttons' autoExclusive
    // setting: checking one page button unchecks the other.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(page1btn);
    buttonGroup->addButton(page2btn);

    // Has to follow the creation of both pages, since it writes to the labels of each.
    retranslateUi(dialog);

    // Each slider and its spin box follow each other; an equal value stops
    // the round trip.
    QObject::connect(redslider, SIGNAL(valueChanged(int)), rspbox2, SLOT(setValue(int)));
    // Moving redslider to 120 sets rspbox2 to 120, whose signal sets redslider to 120 again;
    // nothing changes, so it ends there. Code that sets one of the pair with its signals blocked
    // must also set the other, because the link is silent then. These string-based connections are
    // checked at run time, so a mistyped signature gives a warning, not a build error.
    QObject::connect(rspbox2, SIGNAL(valueChanged(int)), redslider, SLOT(setValue(int)));
    QObject::connect(greenslider, SIGNAL(valueChanged(int)), gspbox2, SLOT(setValue(int)));
    QObject::connect(gspbox2, SIGNAL(valueChanged(int)), greenslider, SLOT(setValue(int)));
    QObject::connect(bspbox2, SIGNAL(valueChanged(int)), blueslider, SLOT(setValue(int)));
    QObject::connect(blueslider, SIGNAL(valueChanged(int)), bspbox2, SLOT(setValue(int)));
    QObject::connect(hspbox2, SIGNAL(valueChanged(int)), hslider, SLOT(setValue(int)));
    QObject::connect(hslider, SIGNAL(valueChanged(int)), hspbox2, SLOT(setValue(int)));
    QObject::connect(cspbox2, SIGNAL(valueChanged(int)), cslider, SLOT(setValue(int)));
    QObject::connect(cslider, SIGNAL(valueChanged(int)), cspbox2, SLOT(setValue(int)));
    QObject::connect(lspbox2, SIGNAL(valueChanged(int)), lslider, SLOT(setValue(int)));
    QObject::connect(lslider, SIGNAL(valueChanged(int)), lspbox2, SLOT(setValue(int)));

    // Matches page1btn, which starts checked. The buttons are not connected to the stack here, so
    // checking one does not by itself turn the page.
    stackedWidget->setCurrentIndex(0);

    // Connects slots of the dialog named on_<object name>_<signal> to its children, so it needs
    // the finished tree with its object names. The slots ColorPickerDialog declares start with
    // slot_ and are not matched.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change, as it sets texts and leaves values and connections
// alone. A null label means setupUi has not run; that one test stands for all the other pointers
// used below.
void ColorPickerUI::retranslateUi(QDialog* dialog)
{
    if (!dialog || !label)
        return;
    // The English text is the lookup key within the context. Editing a literal detaches it from
    // its translation, and the literal itself is then shown.
    dialog->setWindowTitle(QCoreApplication::translate("ColorPickerUI", "Dialog"));
    label->setText(QCoreApplication::translate("ColorPickerUI", "Color Picker"));
    closebtn->setText(QString());
    page1btn->setText(QString());
    r1label->setText(QCoreApplication::translate("ColorPickerUI", "R"));
    g1label->setText(QCoreApplication::translate("ColorPickerUI", "G"));
    b1label->setText(QCoreApplication::translate("ColorPickerUI", "B"));
    h1label->setText(QCoreApplication::translate("ColorPickerUI", "H"));
    c1label->setText(QCoreApplication::translate("ColorPickerUI", "S"));
    l1label->setText(QCoreApplication::translate("ColorPickerUI", "I"));
    // The slider page has room for full words because each caption has a row to itself; the disc
    // page puts single letters beside its boxes.
    r2label->setText(QCoreApplication::translate("ColorPickerUI", "Red"));
    g2label->setText(QCoreApplication::translate("ColorPickerUI", "Green"));
    b2label->setText(QCoreApplication::translate("ColorPickerUI", "Blue"));
    h2label->setText(QCoreApplication::translate("ColorPickerUI", "Hue"));
    c2label->setText(QCoreApplication::translate("ColorPickerUI", "Saturation"));
    l2label->setText(QCoreApplication::translate("ColorPickerUI", "Intensity"));
}
