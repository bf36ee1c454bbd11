/*
 * Drives the colour picker dialog through its form, spin boxes, sliders, hue disc and intensity
 * strip, and checks what each input does to the others. Most tests build a dialog with a known
 * colour, change one input, then read all six channels back through shown(). Two kinds of spies
 * tell changes apart: EchoSpies counts signals the inputs send on their own, while a spy on
 * signal_colorChanged counts what a host is told. Spin boxes report after a short delay, so those
 * tests wait before they conclude that nothing more was sent.
 */
#include "support/maptranslator.h"
#include "support/modaldriver.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <tessera/brindleunits/circletemperaturewidget.h>
#include <tessera/brindleunits/colorluminancepicker.h>
#include <tessera/brindleunits/colorpickerdialog.h>
#include <tessera/brindleunits/colorpickerui.h>
#include <tessera/csliderex.h>
#include <tessera/cspinboxex.h>

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>
#include <vector>

using DisplayAdjust::ColorPickerDialog;
using TestSupport::sendMouse;

namespace {

// One row per channel in the order R, G, B, H, S, I, which fixes the indexes of the vector shown()
// returns. In a row come the spin box of the disc page, the slider, and the spin box of the slider
// page. The names have to match the object names in the form.
const char* const kChannels[6][3] = {{"redspbox1", "redslider", "rspbox2"}, {"greenspbox1", "greenslider", "gspbox2"},
                                     {"bluespbox1", "blueslider", "bspbox2"}, {"hspbox1", "hslider", "hspbox2"},
                                     {"cspbox1", "cslider", "cspbox2"},       {"lspbox1", "lslider", "lspbox2"}};

// findChild gives null unless a descendant has both this name and this type, and the callers use
// the result directly, so the name has to be one the form sets.
CSpinBoxEx* box(QWidget* dialog, const char* name)
{
    return dialog->findChild<CSpinBoxEx*>(QString::fromLatin1(name));
}

CSliderEx* slider(QWidget* dialog, const char* name)
{
    return dialog->findChild<CSliderEx*>(QString::fromLatin1(name));
}

// R, G, B, H, S, I as all three inputs of each channel show them; a channel
// whose inputs disagree shows as -1.
QVector<int> shown(QWidget* dialog)
{
    QVector<int> values;
    // Reading all three inputs each time means a test that compares this vector also proves that
    // both pages agree. If redspbox1 and redslider show 200 but rspbox2 shows 17, the first entry
    // is -1, which no expected row contains.
    for (const auto& channel : kChannels) {
        const int a = box(dialog, channel[0])->value();
        const int b = slider(dialog, channel[1])->value();
        const int c = box(dialog, channel[2])->value();
        values << ((a == b && b == c) ? a : -1);
    }
    return values;
}

// Spies on everything an input could echo with.
struct EchoSpies {
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved when
    // the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit EchoSpies(QWidget* dialog)
    {
        // Found by type rather than through kChannels, so an input missing from that table is
        // spied on too. Only inputs that exist at this moment are covered, so build the spies
        // after the dialog.
        for (CSpinBoxEx* b : dialog->findChildren<CSpinBoxEx*>())
            spies.emplace_back(new QSignalSpy(b, &CSpinBoxEx::sigValueChangedComplete));
        for (CSliderEx* s : dialog->findChildren<CSliderEx*>())
            spies.emplace_back(new QSignalSpy(s, &QSlider::valueChanged));
    }
    // One sum over all inputs is enough, since the tests expect 0 and any single echo makes it
    // non-zero.
    int total() const
    {
        int n = 0;
        for (const auto& spy : spies)
            n += spy->count();
        return n;
    }
};

// Takes the first argument of the given emission. The index must be below spy.count(), so tests
// compare the count before calling this.
QColor reported(const QSignalSpy& spy, int index = 0)
{
    return spy.at(index).at(0).value<QColor>();
}

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data fills the rows for the
// slot of the same name without that ending, which then runs once per row and reads them with
// QFETCH.
class TestColorPicker : public QObject
{
    Q_OBJECT
private slots:
    void formBuildsTreeAndLinksSliders()
    {
        // A plain QDialog is used so that whatever is seen here comes from setupUi() alone,
        // without the dialog class.
        QDialog dialog;
        ColorPickerUI ui;
        ui.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("ColorPickerUI"));
        QCOMPARE(dialog.size(), QSize(231, 382));
        QCOMPARE(ui.stackedWidget->currentIndex(), 0);
        QVERIFY(ui.page1btn->isChecked());
        QVERIFY(!ui.page2btn->isChecked());
        QCOMPARE(ui.page1btn->property("FunctionType").toString(), QStringLiteral("CircleDisc"));
        QCOMPARE(ui.page2btn->property("FunctionType").toString(), QStringLiteral("Tierod"));
        QVERIFY(ui.page1btn->styleSheet().contains(QStringLiteral(":/image/colorpicker/invalid-name_2@2x.png")));
        QVERIFY(ui.page2btn->styleSheet().contains(QStringLiteral(":/image/colorpicker/invalid-name_4@2x.png")));
        QVERIFY(ui.closebtn->property("isTitleBarCloseButton").toBool());
        QCOMPARE(ui.hslider->property("class").toString(), QStringLiteral("HueSlider"));
        // Hue ends at 359 because 360 degrees would be the same hue as 0.
        QCOMPARE(ui.hspbox1->maximum(), 359);
        QCOMPARE(ui.label->text(), QStringLiteral("Color Picker"));
        QCOMPARE(ui.c2label->text(), QStringLiteral("Saturation"));
        QCOMPARE(ui.buttonGroup->buttons().size(), 2);

        // Without any dialog code each slider and its spin box follow each other.
        ui.redslider->setValue(200);
        QCOMPARE(ui.rspbox2->value(), 200);
        // The opposite direction of the link. Two different numbers, 200 and 17, are used so that
        // a value left over from the first step can't pass for the second.
        ui.rspbox2->setValue(17);
        QCOMPARE(ui.redslider->value(), 17);

        QDialog named;
        // setupUi() gives the name ColorPickerUI to a dialog that has none, as checked above, but
        // a name set beforehand has to survive.
        named.setObjectName(QStringLiteral("mine"));
        ColorPickerUI other;
        other.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
        other.setupUi(nullptr); // ignored
    }

    void constructors()
    {
        ColorPickerDialog plain;
        QCOMPARE(plain.getColor(), QColor(255, 255, 255));
        QCOMPARE(shown(&plain), (QVector<int>{255, 255, 255, 0, 0, 255}));
        // The dynamic property "class" is expected from the constructor that takes a colour, not
        // from the default one, so isValid() tells the two apart.
        QVERIFY(!plain.property("class").isValid());
        QVERIFY(plain.windowFlags() & Qt::FramelessWindowHint);

        ColorPickerDialog styled(QColor(10, 20, 30), nullptr);
        QCOMPARE(styled.property("class").toString(), QStringLiteral("ColorPickerDialog"));
        QCOMPARE(styled.getColor(), QColor(10, 20, 30));

        const QList<QSpinBox*> list = styled.getSpinBoxList();
        QStringList names;
        // The list holds the six boxes of the disc page and then the six of the slider page, each
        // group running red, blue, green. That order differs from kChannels, so an index into one
        // can't be used for the other.
        for (QSpinBox* b : list) {
            names << b->objectName();
            QVERIFY(b->property("LightSpinBox").toBool());
            // This is the largest int, so QSpinBox itself doesn't cut off an entry. The range of a
            // channel is held as the custom range checked below: 359 for hue, 255 for saturation.
            QCOMPARE(b->maximum(), 2147483647);
        }
        QCOMPARE(names.join(QLatin1Char(',')),
                 QStringLiteral("redspbox1,bluespbox1,greenspbox1,hspbox1,cspbox1,lspbox1,"
                                "rspbox2,bspbox2,gspbox2,hspbox2,cspbox2,lspbox2"));
        QCOMPARE(box(&styled, "hspbox2")->customRangeMax(), 359);
        QCOMPARE(box(&styled, "cspbox2")->customRangeMax(), 255);
    }

    void setColorShowsEverywhereSilently_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QVector<int>>("values");
        QTest::newRow("red") << QColor(255, 0, 0) << QVector<int>{255, 0, 0, 0, 255, 255};
        // Achromatic: QColor's hue -1 shows as 0.
        QTest::newRow("grey") << QColor(128, 128, 128) << QVector<int>{128, 128, 128, 0, 0, 128};
        // Here max is 128 and min is 0, so I = 128 and S = (128 - 0) * 255 / 128 = 255. Green and
        // blue are equal and red is absent, which puts the hue halfway between 120 and 240, at
        // 180.
        QTest::newRow("teal") << QColor(0, 128, 128) << QVector<int>{0, 128, 128, 180, 255, 128};
    }
    void setColorShowsEverywhereSilently()
    {
        QFETCH(QColor, color);
        QFETCH(QVector<int>, values);
        ColorPickerDialog dialog;
        // Both spies are set up before setColor(), as a signal sent earlier than its spy would go
        // uncounted.
        EchoSpies echoes(&dialog);
        QSignalSpy changed(&dialog, &ColorPickerDialog::signal_colorChanged);
        dialog.setColor(color);
        QCOMPARE(shown(&dialog), values);
        QCOMPARE(dialog.getColor(), color);
        // The preview label carries the colour in its style sheet, and the comparison is on the
        // exact text, spaces included.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lumshowlabel"))->styleSheet(),
                 QStringLiteral("background-color:rgb(%1, %2, %3);border-radius:2px; border:1px solid #0C0C0C;")
                     .arg(color.red())
                     .arg(color.green())
                     .arg(color.blue()));
        // Checking the counts right away would miss an echo that a spin box sends late.
        QTest::qWait(150); // past the spin boxes' send delay
        QCOMPARE(echoes.total(), 0);
        QCOMPARE(changed.count(), 0);

        // A default QColor is invalid. The colour and all inputs must stay as the previous call
        // left them.
        dialog.setColor(QColor()); // ignored
        QCOMPARE(dialog.getColor(), color);
        QCOMPARE(shown(&dialog), values);
    }

    void spinBoxEntryRecomputesAndReports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QVector<int>>("values");
        // Starting from rgb(255, 0, 0), i.e. H 0, S 255, I 255.
        QTest::newRow("S on slider page") << "cspbox2" << 200 << QVector<int>{255, 55, 55, 0, 200, 255};
        // Red and green both at 255 with no blue give yellow, hue 60, at full S and I.
        QTest::newRow("G on disc page") << "greenspbox1" << 255 << QVector<int>{255, 255, 0, 60, 255, 255};
        // 999 is cut to 255 before the colour is computed, so red plus blue gives hue 300.
        QTest::newRow("B clamped") << "bspbox2" << 999 << QVector<int>{255, 0, 255, 300, 255, 255};
        // 400 is cut to 359, not wrapped round to 40. At hue 359 blue is 255 * 1 / 60 = 4.25,
        // which shows as 4.
        QTest::newRow("H clamped") << "hspbox1" << 400 << QVector<int>{255, 0, 4, 359, 255, 255};
    }
    void spinBoxEntryRecomputesAndReports()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QVector<int>, values);
        ColorPickerDialog dialog(QColor(255, 0, 0), nullptr);
        QSignalSpy changed(&dialog, &ColorPickerDialog::signal_colorChanged);
        // Stands for a user's entry. Unlike setColor(), it has to end in one signal_colorChanged.
        box(&dialog, name.toLatin1().constData())->setBoxValue(value);
        // The report comes after the box's delay, so this polls until it arrives instead of
        // checking once.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(shown(&dialog), values);
        // QColor's comparison also looks at the colour model, not just at the visible colour. This
        // line therefore requires that the reported colour is an RGB one.
        QCOMPARE(reported(changed), QColor(values[0], values[1], values[2]));
        // The colour keeps the model it was computed in; compare its RGB.
        QCOMPARE(dialog.getColor().rgba(), QColor(values[0], values[1], values[2]).rgba());
        QTest::qWait(150); // no echo comes back from the other inputs
        QCOMPARE(changed.count(), 1);
    }

    // A slider recomputes the colour at every step but tells the host once, when it is let go.
    void sliderDragRecomputesAndReportsOnRelease()
    {
        ColorPickerDialog dialog(QColor(255, 0, 0), nullptr);
        QSignalSpy changed(&dialog, &ColorPickerDialog::signal_colorChanged);
        CSliderEx* hue = slider(&dialog, "hslider");
        hue->setValue(120); // as a drag step does
        QCOMPARE(shown(&dialog), (QVector<int>{0, 255, 0, 120, 255, 255}));
        hue->setValue(240);
        QCOMPARE(shown(&dialog), (QVector<int>{0, 0, 255, 240, 255, 255}));
        QCOMPARE(changed.count(), 0);
        // setValue() doesn't send sliderReleased, so the end of the drag is signalled by hand.
        emit hue->sliderReleased();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reported(changed), QColor(0, 0, 255));
    }

    // At intensity 0 every hue and saturation is black, so a pick on the disc would have no
    // visible effect. The dialog raises the intensity to 255 in that case and leaves any other
    // intensity alone.
    void discPickKeepsIntensityAndNeverBlack()
    {
        ColorPickerDialog dialog(QColor(0, 0, 0), nullptr);
        QSignalSpy changed(&dialog, &ColorPickerDialog::signal_colorChanged);
        auto* disc = dialog.findChild<DisplayAdjust::CircleTemperatureWidget*>();
        QVERIFY(disc);
        QCOMPARE(shown(&dialog)[5], 0);
        sendMouse(disc, QEvent::MouseButtonPress, QPoint(150, 81), disc->mapToGlobal(QPoint(150, 81)));
        // Read after the press and before the release: the press already updates the inputs, and
        // the release then reports this same colour.
        const QVector<int> values = shown(&dialog);
        QCOMPARE(values[5], 255); // I raised first
        // Limits instead of exact numbers, because the colour under a pixel depends on how the
        // disc maps positions to hue and saturation.
        QVERIFY(values[0] > 200); // reddish at the right rim
        QVERIFY(values[4] > 100);
        QVERIFY(dialog.getColor() != QColor(0, 0, 0));
        QCOMPARE(changed.count(), 0);
        sendMouse(disc, QEvent::MouseButtonRelease, QPoint(150, 81), disc->mapToGlobal(QPoint(150, 81)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reported(changed), QColor(values[0], values[1], values[2]));

        // A second pick keeps the intensity the user set.
        dialog.setColor(QColor::fromHsv(0, 0, 100));
        sendMouse(disc, QEvent::MouseButtonPress, QPoint(150, 81), disc->mapToGlobal(QPoint(150, 81)));
        // The starting grey has intensity 100, which isn't 0, so nothing is raised.
        QCOMPARE(shown(&dialog)[5], 100);
        sendMouse(disc, QEvent::MouseButtonRelease, QPoint(150, 81), disc->mapToGlobal(QPoint(150, 81)));
    }

    void stripPickChangesIntensityOnly()
    {
        ColorPickerDialog dialog(QColor(255, 0, 0), nullptr);
        auto* strip = dialog.findChild<DisplayAdjust::ColorLuminancePicker*>();
        QVERIFY(strip);
        EchoSpies echoes(&dialog);
        emit strip->signal_newHsv(0, 255, 128);
        QCOMPARE(shown(&dialog), (QVector<int>{128, 0, 0, 0, 255, 128}));
        QCOMPARE(echoes.total(), 0);
    }

    // A host may delete the dialog from signal_colorChanged reported by a
    // release of the disc or the strip. (A QSlider deleted from its own
    // sliderReleased fails inside Qt's handler, whatever the dialog does.)
    void deleteFromColorChanged_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("disc") << "disc";
        QTest::newRow("strip") << "strip";
    }
    void deleteFromColorChanged()
    {
        QFETCH(QString, input);
        // Created on the heap because the handler below deletes it. The QPointer turns null at
        // that moment, which is how the test sees when the deletion happened.
        QPointer<ColorPickerDialog> dialog = new ColorPickerDialog(QColor(255, 0, 0), nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The lambda runs directly inside the emission, so the dialog and the pressed widget are
        // gone before the mouse handler that caused the signal returns. Code after that emission
        // must not touch them.
        connect(dialog.data(), &ColorPickerDialog::signal_colorChanged, [&dialog] { delete dialog.data(); });
        QWidget* target = nullptr;
        QPoint pos;
        if (input == QLatin1String("disc")) {
            target = dialog->findChild<DisplayAdjust::CircleTemperatureWidget*>();
            pos = QPoint(120, 81);
        } else {
            target = dialog->findChild<DisplayAdjust::ColorLuminancePicker*>();
            pos = QPoint(14, 90);
        }
        QVERIFY(target);
        sendMouse(target, QEvent::MouseButtonPress, pos, target->mapToGlobal(pos));
        // Still alive after the press, and after the move below, so neither of them reported a
        // colour.
        QVERIFY(dialog);
        sendMouse(target, QEvent::MouseMove, pos + QPoint(8, 4), target->mapToGlobal(pos + QPoint(8, 4)));
        QVERIFY(dialog);
        // The global position is worked out before the event is delivered, while the target still
        // exists.
        sendMouse(target, QEvent::MouseButtonRelease, pos + QPoint(8, 4), target->mapToGlobal(pos + QPoint(8, 4)));
        QVERIFY(!dialog);
        // Delivers what is still queued, so that an event handler reaching for the deleted dialog
        // would run within this test.
        QApplication::processEvents();
    }

    void pageButtonsSwitchPages()
    {
        ColorPickerDialog dialog;
        dialog.show();
        // Positions and sizes are compared below, so the window has to be laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* indicator = nullptr;
        // The indicator is told from the other labels by its exact style sheet. If that text
        // changes in the dialog, it has to change here too, or the check after the loop fails.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->styleSheet() == QStringLiteral("background:rgb(58, 147, 252);"))
                indicator = label;
        }
        QVERIFY(indicator);
        // A line one pixel high and as wide as the button, placed at the button's top left corner;
        // it moves along with the selected page.
        QCOMPARE(indicator->size(), QSize(dialog.page1Btn()->width(), 1));
        QCOMPARE(indicator->pos(), dialog.page1Btn()->pos());
        dialog.page2Btn()->click();
        QCOMPARE(dialog.stackedWidget()->currentIndex(), 1);
        QCOMPARE(indicator->pos(), dialog.page2Btn()->pos());
        dialog.page1Btn()->click();
        QCOMPARE(dialog.stackedWidget()->currentIndex(), 0);
        QCOMPARE(indicator->pos(), dialog.page1Btn()->pos());
        QCOMPARE(dialog.horizontalLayout()->objectName(), QStringLiteral("horizontalLayout_2"));
    }

    void closeButtonAccepts()
    {
        ColorPickerDialog dialog;
        // Has to exist before exec(), which doesn't return until the dialog is closed. The
        // callback does that closing by clicking closebtn.
        ModalDriver driver([](QWidget* modal) {
            QVERIFY(TestSupport::clickButtonNamed(modal, QStringLiteral("closebtn")));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Asked after exec() so that a dialog closed by a time-out isn't taken for one closed by
        // the button.
        QVERIFY(driver.found());
        QVERIFY(!driver.timedOut());
    }

    void titleBandDrags_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("hideTitle");
        QTest::addColumn<bool>("moves");
        QTest::newRow("title band") << 10 << false << true;
        // Together with the first row this places the lower edge of the band somewhere between y =
        // 10 and y = 40, without fixing the exact height.
        QTest::newRow("below the band") << 40 << false << false;
        // The same point as in the first row, so the hidden title bar is the one difference that
        // stops the drag.
        QTest::newRow("title bar hidden") << 10 << true << false;
    }
    void titleBandDrags()
    {
        QFETCH(int, pressY);
        QFETCH(bool, hideTitle);
        QFETCH(bool, moves);
        ColorPickerDialog dialog;
        if (hideTitle)
            dialog.setTitleBarVisible(false);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read back after showing, as the window system may not place the window at exactly (100,
        // 100).
        const QPoint start = dialog.pos();
        const QPoint local(100, pressY);
        // The dialog is frameless, so the corner of the frame is also the origin of local
        // coordinates.
        const QPoint global = dialog.frameGeometry().topLeft() + local;
        sendMouse(&dialog, QEvent::MouseButtonPress, local, global);
        sendMouse(&dialog, QEvent::MouseMove, local + QPoint(30, 20), global + QPoint(30, 20));
        sendMouse(&dialog, QEvent::MouseButtonRelease, local + QPoint(30, 20), global + QPoint(30, 20));
        // The pointer travels by (30, 20) between press and release, and a dragged dialog has to
        // travel by the same amount.
        QCOMPARE(dialog.pos(), moves ? start + QPoint(30, 20) : start);
    }

    void setTitleBarVisibleHidesSeparator()
    {
        ColorPickerDialog dialog;
        // isVisible() is true only when all parents are visible as well, so without show() the
        // checks below would say nothing about the title bar.
        dialog.show();
        dialog.setTitleBarVisible(true);
        QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("titleBar"))->isVisible());
        // label_2 is expected to be out of sight even while the title bar itself is shown.
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("label_2"))->isVisible());
        dialog.setTitleBarVisible(false);
        QVERIFY(!dialog.findChild<QFrame*>(QStringLiteral("titleBar"))->isVisible());
    }

    void languageChangeRetranslates()
    {
        ColorPickerDialog dialog;
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("label"));
        auto* red = dialog.findChild<QLabel*>(QStringLiteral("r2label"));
        MapTranslator translator;
        // The first argument is the translation context, which has to be the one the form looks
        // its texts up in.
        translator.add(QStringLiteral("ColorPickerUI"), QStringLiteral("Color Picker"), QStringLiteral("Farbwahl"));
        translator.add(QStringLiteral("ColorPickerUI"), QStringLiteral("Red"), QStringLiteral("Rot"));
        QCoreApplication::installTranslator(&translator);
        // The dialog learns of the new language through a LanguageChange event; this delivers it
        // before the texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(title->text(), QStringLiteral("Farbwahl"));
        QCOMPARE(red->text(), QStringLiteral("Rot"));
        // Taking the translator out triggers the same event again, and the source texts must come
        // back, which shows that the form looks up each text anew.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(title->text(), QStringLiteral("Color Picker"));
        QCOMPARE(red->text(), QStringLiteral("Red"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// or its meta-object code would be missing.
TESSERA_TEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
