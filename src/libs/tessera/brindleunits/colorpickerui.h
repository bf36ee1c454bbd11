#pragma once

#include <tessera/tessera_global.h>

class CSpinBoxEx;
class CSliderOpenUpEx;
class QButtonGroup;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace DisplayAdjust {
class CircleTemperatureWidget;
class ColorLuminancePicker;
} // namespace DisplayAdjust

// Widget tree of the colour-picker dialog: a title bar, a row with two page
// buttons and a colour preview, and a stack with the disc page (colour disc,
// luminance strip, six spin boxes) and the slider page (six sliders, each
// with its spin box). setupUi builds the tree on a dialog, which then owns
// every widget; the pointers below stay valid as long as that dialog lives.
class TESSERA_EXPORT ColorPickerUI
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* titleBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QToolButton* closebtn = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* label_2 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* page1btn = nullptr;
    QPushButton* page2btn = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* lumshowlabel = nullptr;
    QStackedWidget* stackedWidget = nullptr;

    // Disc page.
    QWidget* page = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    DisplayAdjust::CircleTemperatureWidget* circlewidget = nullptr;
    DisplayAdjust::ColorLuminancePicker* colorluminancepicker = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* r1label = nullptr;
    CSpinBoxEx* redspbox1 = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QLabel* h1label = nullptr;
    CSpinBoxEx* hspbox1 = nullptr;
    QLabel* g1label = nullptr;
    CSpinBoxEx* greenspbox1 = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    QLabel* c1label = nullptr;
    CSpinBoxEx* cspbox1 = nullptr;
    QLabel* b1label = nullptr;
    CSpinBoxEx* bluespbox1 = nullptr;
    QSpacerItem* horizontalSpacer_4 = nullptr;
    QLabel* l1label = nullptr;
    CSpinBoxEx* lspbox1 = nullptr;

    // Slider page.
    QWidget* page_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* r2label = nullptr;
    CSliderOpenUpEx* redslider = nullptr;
    CSpinBoxEx* rspbox2 = nullptr;
    QLabel* g2label = nullptr;
    CSliderOpenUpEx* greenslider = nullptr;
    CSpinBoxEx* gspbox2 = nullptr;
    QLabel* b2label = nullptr;
    CSliderOpenUpEx* blueslider = nullptr;
    CSpinBoxEx* bspbox2 = nullptr;
    QSpacerItem* verticalSpacer_4 = nullptr;
    QLabel* h2label = nullptr;
    CSliderOpenUpEx* hslider = nullptr;
    CSpinBoxEx* hspbox2 = nullptr;
    QLabel* c2label = nullptr;
    CSliderOpenUpEx* cslider = nullptr;
    CSpinBoxEx* cspbox2 = nullptr;
    QLabel* l2label = nullptr;
    CSliderOpenUpEx* lslider = nullptr;
    CSpinBoxEx* lspbox2 = nullptr;

    QButtonGroup* buttonGroup = nullptr;

    // Builds the tree on `dialog` (ignored when null), sets the texts and
    // keeps each slider and its spin box in step.
    void setupUi(QDialog* dialog);
    // Sets the translatable texts (context "ColorPickerUI").
    void retranslateUi(QDialog* dialog);
};
