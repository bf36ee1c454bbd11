// Draws every image of the library's resource bundle and writes the
// resource description (tessera.qrc) that lists them with the style sheets.
//
//   artwork [output-folder]
//   artwork --host [output-folder]
//
// The folder defaults to src/libs/tessera/resources of this source tree.
// With --host it draws instead the images a host application supplies under
// its own resource paths, which the library names but does not hold, and
// writes hostresources.qrc; that folder defaults to the gallery's
// examples/gallery/hostresources.
// Folder names, file names and pixel sizes are fixed by the widgets and
// sheets that name them; several carry historical misspellings on purpose.

#include "artwork.h"
#include "gifencoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>
#include <QTextStream>

#include <cstdio>

using namespace art;

namespace {

// Picks the encoder for one table row. main() tests for Gif and encodePng() tests for StoredPng,
// so Png is simply what remains; a new value added here would be written as an ordinary PNG until
// one of those two tests knows it.
enum class Format {
    Png,
    // 16-bit, deflate level 0: for the tiny combo-box arrows, which the
    // resource compiler then packs with zlib itself (an ordinary PNG of a
    // few pixels is all header and gains nothing from it).
    StoredPng,
    // Several frames in one file. The pixels come from encodeLoadingGif() and not from the row's
    // painter, and verify() steps through the frames on top of its usual size check.
    Gif,
};

// One image to produce. The tables fill it by position, so reordering the fields would silently
// change the meaning of rows whose types still fit, such as width and height.
struct Entry
{
    // Relative to the output folder, and used twice: as the place the file is written to and,
    // unchanged, as the name listed in the resource description. Renaming a row therefore renames
    // the resource.
    QString path;
    int width;
    int height;
    // May be null only together with Format::Gif, because render() calls it without a test.
    Painter paint;
    Format format = Format::Png;
};

// The loading animation: an accent arc sweeping round a dim track.
constexpr int kLoadingFrames = 12;
// Twelve frames of 8/100 s make one turn last 0.96 s; changing the frame count alone changes the
// speed of rotation too.
constexpr int kLoadingDelay = 8; // 1/100 s per frame
// Gives files numbered 0 to 25. The same number goes to hostSpinner() as the length of the cycle,
// so the count of files and the cycle cannot drift apart.
constexpr int kHostLoadingFrames = 26;

// Returns a painter for one step of the turn. Each step is 360 / 12 = 30 degrees, so frame 12
// would equal frame 0 and the loop closes without a jump. The arc spans six segments of 25
// degrees, 150 degrees in all.
Painter loadingFrame(int frame)
{
    // The frame number is captured by value because the painter runs later, inside render(), when
    // this function has already returned.
    return [frame](QPainter &p, const QRectF &r) {
        const qreal pen = 5.0;
        // A stroke lies half on each side of its path, so the inset is half the pen plus a 2 pixel
        // margin. In the 50 x 50 animation that is 4.5 on each side: the path is 41 x 41 and the
        // outer edge of the stroke stays 2 pixels clear of the border.
        const QRectF ring = r.adjusted(pen / 2 + 2, pen / 2 + 2, -pen / 2 - 2, -pen / 2 - 2);
        p.setBrush(Qt::NoBrush);
        // The full ring is painted first and opaque, in the colour the tail of the arc starts
        // from, so the arc seems to grow out of it.
        p.setPen(QPen(QColor(86, 86, 98), pen));
        p.drawEllipse(ring);
        // Qt measures angles anticlockwise from three o'clock, so 90 is twelve o'clock and
        // subtracting turns clockwise. Frame 3 gives 90 - 3 * 30 = 0, which is three o'clock.
        const qreal start = 90.0 - frame * (360.0 / kLoadingFrames);
        // Tail first, fading into the track, then the bright head.
        const int segments = 6;
        // t runs from 1/6 to 1, blending from the track colour (86, 86, 98) to roughly (47, 84,
        // 235). It starts at 1/6 and not at 0, since a segment in the exact track colour would not
        // show.
        for (int i = 0; i < segments; ++i) {
            const qreal t = qreal(i + 1) / segments;
            QColor c = QColor::fromRgbF(0.337 + (0.184 - 0.337) * t, 0.337 + (0.329 - 0.337) * t,
                                        0.384 + (0.922 - 0.384) * t);
            // Flat caps keep the inner segments from bulging into their neighbours; the last one,
            // the head, gets a round end. Being painted last, it also covers the joint behind it.
            p.setPen(QPen(c, pen, Qt::SolidLine, i == segments - 1 ? Qt::RoundCap : Qt::FlatCap));
            // The first segment lies furthest behind. In frame 0, start is 90: segment 0 begins at
            // 90 + 5 * 25 = 215 and segment 5 at 90, and each then runs clockwise, so the head
            // ends at 65 degrees.
            const qreal segStart = start + (segments - 1 - i) * 25.0;
            // drawArc() takes sixteenths of a degree, and a negative span runs clockwise: 25
            // degrees is -400. All but the head run on for one more degree (-416), under the
            // segment painted next, so that antialiasing leaves no hairline gap between them.
            p.drawArc(ring, int(segStart * 16), int(-25.0 * 16 - (i == segments - 1 ? 0 : 16)));
        }
    };
}

// The order of the rows is the order of drawing, of the progress lines and of the entries in
// tessera.qrc. One painter often serves several sizes, statusIcon() for example from 16 x 16 to
// 104 x 104, so a painter has to work from the rectangle it is handed and not from fixed pixel
// positions.
QVector<Entry> bundle()
{
    // There is no disabled state among these: most disabled images wrap the normal painter in
    // dimmed(), so a change to the normal look carries over to them. The step buttons take a flag
    // instead.
    const State N = State::Normal, H = State::Hover, P = State::Pressed;
    const QColor arrow(255, 255, 255, 235);
    const QColor menuMark(229, 229, 230, 227);

    // A row is path, width, height, painter and, where it is not a plain PNG, the format. The GIF
    // row passes a null painter because its frames are drawn by loadingFrame().
    return {
        // Link indicator of the synchronise button.
        {"image/Source_link_normal.png", 48, 48, linkIndicator(N, false)},
        {"image/Source_link_hover.png", 48, 48, linkIndicator(H, false)},
        {"image/Source_link_pressed.png", 48, 48, linkIndicator(P, false)},
        {"image/Source_link_disable.png", 48, 48, dimmed(linkIndicator(N, false))},
        {"image/Source_link_mixed.png", 48, 48, linkIndicator(N, true)},
        {"image/img-backup.png", 20, 20, backupMark()},

        // Check-box indicators.
        {"image/checkbox/Light/Checkbox_selected_normal.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Checked, N)},
        {"image/checkbox/Light/Checkbox_selected_hover.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Checked, H)},
        {"image/checkbox/Light/Checkbox_selected_pressed.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Checked, P)},
        {"image/checkbox/Light/Checkbox_selected_disable.png", 32, 32, dimmed(checkBox(CheckSet::Light, CheckKind::Checked, N))},
        {"image/checkbox/Light/Checkbox_notselected_normal.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Unchecked, N)},
        {"image/checkbox/Light/Checkbox_notselected_hover.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Unchecked, H)},
        {"image/checkbox/Light/Checkbox_notselected_pressed.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Unchecked, P)},
        {"image/checkbox/Light/Checkbox_notselected_disable.png", 32, 32, dimmed(checkBox(CheckSet::Light, CheckKind::Unchecked, N))},
        {"image/checkbox/Light/Checkbox_mix_normal.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Mixed, N)},
        {"image/checkbox/Light/Checkbox_mix_hover.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Mixed, H)},
        {"image/checkbox/Light/Checkbox_mix_pressed.png", 32, 32, checkBox(CheckSet::Light, CheckKind::Mixed, P)},
        {"image/checkbox/Light/Checkbox_mix_disable.png", 32, 32, dimmed(checkBox(CheckSet::Light, CheckKind::Mixed, N))},
        {"image/checkbox/ChackBox_selected_normal@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Checked, N)},
        {"image/checkbox/ChackBox_selected_hover@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Checked, H)},
        {"image/checkbox/ChackBox_selected_pressed@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Checked, P)},
        {"image/checkbox/ChackBox_selected_disable@2x.png", 32, 32, dimmed(checkBox(CheckSet::Classic, CheckKind::Checked, N))},
        {"image/checkbox/ChackBox_notselected_normal@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Unchecked, N)},
        {"image/checkbox/ChackBox_notselected_hover@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Unchecked, H)},
        {"image/checkbox/ChackBox_notselected_pressed@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Unchecked, P)},
        {"image/checkbox/ChackBox_notselected_diable@2x.png", 32, 32, dimmed(checkBox(CheckSet::Classic, CheckKind::Unchecked, N))},
        {"image/checkbox/ChackBox_mixselected_normal@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Mixed, N)},
        {"image/checkbox/ChackBox_mixselected_hover@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Mixed, H)},
        {"image/checkbox/ChackBox_mixselected_pressed@2x.png", 32, 32, checkBox(CheckSet::Classic, CheckKind::Mixed, P)},
        {"image/checkbox/ChackBox_mixselected_disable@2x.png", 32, 32, dimmed(checkBox(CheckSet::Classic, CheckKind::Mixed, N))},

        // Colour picker.
        {"image/colorpicker/colorpicker.png", 162, 162, colourWheel(false)},
        {"image/colorpicker/picker.png", 13, 13, wheelMarker()},
        {"image/colorpicker/3@3x.png", 33, 30, luminanceArrow()},
        {"image/colorpicker/invalid-name_2@2x.png", 64, 64, discFunctionFace()},
        {"image/colorpicker/invalid-name_4@2x.png", 64, 64, sliderFunctionFace()},
        {"image/colorpicker/invalid-name.png", 162, 162, colourWheel(true)},

        // Colour-correction marks.
        {"image/correciton/correction_r_normal.png", 26, 20, correctionMark(QColor(230, 40, 40))},
        {"image/correciton/correction_g_normal.png", 26, 20, correctionMark(QColor(40, 200, 70))},
        {"image/correciton/correction_b_normal.png", 26, 20, correctionMark(QColor(40, 90, 240))},
        {"image/correciton/correction_w_normal.png", 26, 20, correctionMark(QColor(240, 240, 240))},
        {"image/correciton/correction_c_normal.png", 26, 20, correctionMark(QColor(0, 210, 230))},
        {"image/correciton/correction_m_normal.png", 26, 20, correctionMark(QColor(200, 50, 220))},
        {"image/correciton/correction_y_normal.png", 26, 20, correctionMark(QColor(245, 215, 30))},
        {"image/correciton/st_regular_normal.png", 26, 20, previewMark()},
        {"image/correciton/correction_r_disable.png", 26, 20, dimmed(correctionMark(QColor(230, 40, 40)))},
        {"image/correciton/correction_g_disable.png", 26, 20, dimmed(correctionMark(QColor(40, 200, 70)))},
        {"image/correciton/correction_b_disable.png", 26, 20, dimmed(correctionMark(QColor(40, 90, 240)))},
        {"image/correciton/correction_w_disable.png", 26, 20, dimmed(correctionMark(QColor(240, 240, 240)))},
        {"image/correciton/correction_c_disable.png", 26, 20, dimmed(correctionMark(QColor(0, 210, 230)))},
        {"image/correciton/correction_m_disable.png", 26, 20, dimmed(correctionMark(QColor(200, 50, 220)))},
        {"image/correciton/correction_y_disable.png", 26, 20, dimmed(correctionMark(QColor(245, 215, 30)))},
        {"image/correciton/correction_normal_disable.png", 26, 20, dimmed(previewMark())},

        // Message boxes, hints and toasts.
        {"image/messagebox/icon_info_14.png", 28, 28, statusIcon(Status::Info)},
        {"image/messagebox/icon_warning_14.png", 28, 28, statusIcon(Status::Warning)},
        {"image/messagebox/icon_error_14.png", 28, 28, statusIcon(Status::Error)},
        {"image/messagebox/icon_success_14.png", 28, 28, statusIcon(Status::Success)},
        {"image/messagebox/icon_info_20.png", 40, 40, statusIcon(Status::Info)},
        {"image/messagebox/icon_warning_20.png", 40, 40, statusIcon(Status::Warning)},
        {"image/messagebox/icon_error_24.png", 48, 48, statusIcon(Status::Error)},
        {"image/messagebox/icon_info_50.png", 102, 102, statusIcon(Status::Info)},
        {"image/messagebox/icon_warning_50.png", 100, 100, statusIcon(Status::Warning)},
        {"image/messagebox/icon_error_50.png", 100, 100, statusIcon(Status::Error)},
        {"image/messagebox/icon_success_50.png", 100, 100, statusIcon(Status::Success)},
        {"image/messagebox/icon_error_52.png", 104, 104, statusIcon(Status::Error)},
        {"image/messagebox/btn_close_normal.png", 30, 20, titleClose(N)},
        {"image/messagebox/btn_close_hover.png", 30, 20, titleClose(H)},
        {"image/messagebox/btn_close_pressed.png", 30, 20, titleClose(P)},
        {"image/messagebox/alert_icon_close_normal.png", 28, 28, hintClose(N)},
        {"image/messagebox/alert_icon_close_hover.png", 28, 28, hintClose(H)},
        {"image/messagebox/alert_icon_close_pressed.png", 28, 28, hintClose(P)},
        {"image/messagebox/loading.gif", 50, 50, nullptr, Format::Gif},
        {"image/messagebox/loading.png", 14, 14, spinner(QColor(255, 255, 255, 235), 270, 90, 0.15)},
        {"image/messagebox/btn_close_normal@2x.png", 60, 40, titleClose(N)},
        {"image/messagebox/btn_close_hover@2x.png", 60, 40, titleClose(H)},
        {"image/messagebox/btn_close_pressed@2x.png", 60, 40, titleClose(P)},
        {"image/messagebox/error.png", 40, 40, statusIcon(Status::Error)},
        {"image/messagebox/question.png", 40, 40, statusIcon(Status::Question)},
        {"image/messagebox/information.png", 40, 40, statusIcon(Status::Info)},
        {"image/messagebox/waring.png", 40, 40, statusIcon(Status::Warning)},
        {"image/messagebox/ico_colse_error.png", 12, 12, smallCloseError()},
        {"image/messagebox/icon_error_16.png", 32, 32, statusIcon(Status::Error)},
        {"image/messagebox/icon_error_20.png", 40, 40, statusIcon(Status::Error)},
        {"image/messagebox/icon_success_20.png", 40, 40, statusIcon(Status::Success)},
        {"image/messagebox/icon_success_16.png", 16, 16, statusIcon(Status::Success)},
        {"image/messagebox/loadfile.png", 16, 16, folderUpload(N)},
        {"image/messagebox/loadfile_hover.png", 18, 18, folderUpload(H)},
        {"image/messagebox/loadfile_pressed.png", 18, 18, folderUpload(P)},
        {"image/messagebox/loadfile_disabled.png", 18, 18, dimmed(folderUpload(N))},

        // Spin boxes.
        {"image/spinbox/up_normal.png", 6, 4, triangle(Direction::Up, arrow)},
        {"image/spinbox/up_disable.png", 6, 4, dimmed(triangle(Direction::Up, arrow))},
        {"image/spinbox/down_normal.png", 6, 4, triangle(Direction::Down, arrow)},
        {"image/spinbox/down_disable.png", 6, 4, dimmed(triangle(Direction::Down, arrow))},
        {"image/spinbox/btn_up_normal.png", 16, 14, stepButton(Direction::Up, true)},
        {"image/spinbox/btn_up_disable.png", 16, 14, stepButton(Direction::Up, false)},
        {"image/spinbox/btn_down_normal.png", 16, 14, stepButton(Direction::Down, true)},
        {"image/spinbox/btn_down_disable.png", 16, 14, stepButton(Direction::Down, false)},

        // Upgrade results.
        {"image/upgradestatus/status_80_info.png", 160, 160, upgradeStatus(Status::Info)},
        {"image/upgradestatus/status_80_warning.png", 160, 160, upgradeStatus(Status::Warning)},
        {"image/upgradestatus/status_80_error.png", 160, 160, upgradeStatus(Status::Error)},
        {"image/upgradestatus/status_80_success.png", 160, 160, upgradeStatus(Status::Success)},

        // Combo boxes: the arrow points down at rest and up, in the accent
        // colour, while the list is open.
        {"image/vcombox/combBox_normal.png", 16, 6, pixelArrow(Direction::Down, arrow, 12), Format::StoredPng},
        {"image/vcombox/combBox_down.png", 16, 6, pixelArrow(Direction::Up, kAccentHover, 12), Format::StoredPng},
        {"image/vcombox/combBox_disabled.png", 16, 6, dimmed(pixelArrow(Direction::Down, arrow, 12)), Format::StoredPng},
        {"image/vcombox/toolBarComboBox_normal.png", 15, 5, pixelArrow(Direction::Down, kGlyph, 9), Format::StoredPng},
        {"image/vcombox/toolBarComboBox_down.png", 15, 5, pixelArrow(Direction::Up, kAccentHover, 9), Format::StoredPng},
        {"image/vcombox/Vector@2x.png", 36, 36, chevron(Direction::Down, arrow, 0.09)},
        {"image/vcombox/img_nosource.png", 26, 21, noSource()},
        {"image/vcombox/input_checked.png", 36, 36, checkMark(kAccentHover, 0.1)},

        // Title-bar close button of the dialogs.
        {"image/vdialog/menu_close_normal.png", 40, 41, titleClose(N)},
        {"image/vdialog/menu_close_hover.png", 40, 41, titleClose(H)},
        {"image/vdialog/menu_close_pressed.png", 40, 41, titleClose(P)},
        {"image/vdialog/menu_close_disable.png", 40, 41, dimmed(titleClose(N))},

        // Further widgets.
        {"image/widgets/adjustment_normal.png", 64, 230, roller(N)},
        {"image/widgets/adjustment_hover.png", 64, 230, roller(H)},
        {"image/widgets/adjustment_pressed.png", 64, 230, roller(P)},
        {"image/widgets/adjustment_disable.png", 64, 230, dimmed(roller(N))},
        {"image/widgets/slier_hoverbold_bg.png", 64, 230, rollerHighlight()},
        {"image/widgets/arrowdown_normal@2x.png", 48, 48, chevron(Direction::Down, menuMark, 0.08)},
        {"image/widgets/arrowdown_hover@2x.png", 48, 48, chevron(Direction::Down, kAccentHover, 0.08)},
        {"image/widgets/arrowdown_pressed@2x.png", 48, 48, chevron(Direction::Down, kAccentPressed, 0.08)},
        {"image/widgets/arrowdown_disable@2x.png", 48, 48, dimmed(chevron(Direction::Down, menuMark, 0.08))},
        {"image/widgets/delete-normal.png", 32, 32, trashCan(N)},
        {"image/widgets/delete-hover.png", 32, 32, trashCan(H)},
        {"image/widgets/delete-pressed.png", 32, 32, trashCan(P)},
        {"image/widgets/delete-disable.png", 32, 32, dimmed(trashCan(N))},
        {"image/widgets/img-document-tag.png", 36, 36, documentTag()},
        {"image/widgets/img_document_tag_disable.png", 36, 36, dimmed(documentTag())},
        {"image/widgets/screen.png", 48, 48, screen()},
        {"image/widgets/multi_none.png", 62, 22, multiColourSwatch()},
    };
}

// The images a host application supplies. Each is drawn at the size the
// widget shows it, so that it needs no scaling there.
QVector<Entry> hostSet()
{
    // As in bundle(), the disabled variants with a normal counterpart drawn from a state are the N
    // painter passed through dimmed().
    const State N = State::Normal, H = State::Hover, P = State::Pressed;
    const QColor arrow(255, 255, 255, 235);
    const QColor mark(229, 229, 230, 227);

    // Not const, because the numbered loading frames are appended below. No row names a format, so
    // the whole host set is written as ordinary PNG and the GIF path is not used with --host.
    QVector<Entry> set = {
        // Drop-down arrows of the menu buttons, drawn into 13 x 6; the arrow
        // turns up in the accent colour while the menu is open.
        {"brindle/resource/image/combbox/combBox_normal.png", 13, 6, pixelArrow(Direction::Down, arrow, 11)},
        {"brindle/resource/image/combbox/combBox_down.png", 13, 6, pixelArrow(Direction::Up, kAccentHover, 11)},
        {"brindle/resource/image/combbox/combBox_disabled.png", 13, 6, dimmed(pixelArrow(Direction::Down, arrow, 11))},

        // Type icons of the device-list rows: 22 x 22, the lock 20 x 19.
        {"brindle/resource/image/leftwidget/device_normal.png", 22, 22, deviceBox(true)},
        {"brindle/resource/image/leftwidget/device_disable.png", 22, 22, deviceBox(false)},
        {"brindle/resource/image/leftwidget/screen.png", 22, 22, monitor(true)},
        {"brindle/resource/image/leftwidget/screen_offline.png", 22, 22, monitor(false)},
        {"brindle/resource/image/leftwidget/leftbar_icon_lock-disable.png", 20, 19, padlock(QColor(150, 150, 158))},

        // Title-bar close buttons (20 x 20) and the submenu arrow (4 x 7).
        {"brindle/resource/image/titlebar/menu_close_normal.png", 20, 20, titleClose(N)},
        {"brindle/resource/image/titlebar/menu_close_hover.png", 20, 20, titleClose(H)},
        {"brindle/resource/image/titlebar/menu_close_pressed.png", 20, 20, titleClose(P)},
        {"brindle/resource/image/titlebar/menu_close_disable.png", 20, 20, dimmed(titleClose(N))},
        {"brindle/resource/image/titlebar/mac_close_normal.png", 20, 20, macClose(N)},
        {"brindle/resource/image/titlebar/mac_close_hover.png", 20, 20, macClose(H)},
        {"brindle/resource/image/titlebar/mac_close_pressed.png", 20, 20, macClose(P)},
        {"brindle/resource/image/titlebar/mac_close_disable.png", 20, 20, dimmed(macClose(N))},
        {"brindle/resource/image/titlebar/menu_right_arrow.png", 4, 7, pixelArrow(Direction::Right, arrow, 7)},

        // Expand arrows of the titled panels, shown at 16 x 16.
        {"brindle/resource/image/titleframe/down@2x.png", 32, 32, chevron(Direction::Down, mark, 0.09)},
        {"brindle/resource/image/titleframe/right@2x.png", 32, 32, chevron(Direction::Right, mark, 0.09)},

        // Check mark of the menu rows and of the combo boxes' lists, 14 x 14.
        {"layout/resource/image/input/inputlist/input_checked.png", 14, 14, checkMark(kAccentHover, 0.13)},
        {"tessera/image/input_checked.png", 14, 14, checkMark(kAccentHover, 0.13)},

        // Round delete button on a layout thumbnail, 14 x 14.
        {"layout/resource/image/input/testpattern/delete_normal.png", 14, 14, circleDelete(N)},
        {"layout/resource/image/input/testpattern/delete_hover.png", 14, 14, circleDelete(H)},
        {"layout/resource/image/input/testpattern/delete_pressed.png", 14, 14, circleDelete(P)},
        {"layout/resource/image/input/testpattern/delete_disable.png", 14, 14, dimmed(circleDelete(N))},

        // Upload icon of the file-loading button, 16 x 16.
        {"layout/resource/image/processing/3dlut/3dlut_img_upload.png", 16, 16, uploadArrow(QColor(235, 235, 240))},
        {"layout/resource/image/processing/3dlut/3dlut_img_disable.png", 16, 16, dimmed(uploadArrow(QColor(235, 235, 240)))},

        // Refresh icon of the alarm button, 20 x 20.
        {"monitor/resource/alarminfo/refresh_normal.png", 20, 20, refreshArrow(N)},
        {"monitor/resource/alarminfo/refresh_hover.png", 20, 20, refreshArrow(H)},
        {"monitor/resource/alarminfo/refresh_pressed.png", 20, 20, refreshArrow(P)},
    };
    // The loading animation stepped by a timer: 26 frames, shown at the
    // loading window's 37 x 37.
    for (int i = 0; i < kHostLoadingFrames; ++i)
        set.append({QStringLiteral("monitor/resource/loading/monitorloading_%1.png").arg(i), 37, 37,
                    hostSpinner(i, kHostLoadingFrames)});
    // The loading frames come last, in playing order, after the fixed rows.
    return set;
}

// The style sheets are written by hand and live beside the images.
const QStringList kSheets = {
    QStringLiteral("style/global_style.css"),
    QStringLiteral("style/hintwidget.css"),
    QStringLiteral("customwidgetex.css"),
    QStringLiteral("brindleunits/vcombox.css"),
};

// Like kSheets, these are looked up under the output folder and not created. main() counts a
// missing one as a failure, yet it is still listed in hostresources.qrc.
const QStringList kHostSheets = {
    QStringLiteral("brindle/resource/style/global_style.css"),
    QStringLiteral("brindle/resource/style/global_dialog_style.css"),
    QStringLiteral("kestrel/resource/style/global/global_style.css"),
    QStringLiteral("resource/style/preset.css"),
};

// What one run has to produce. main() fills it once according to --host, and the steps after that
// work on it without asking which mode is active. It is initialised by position there, so the
// field order matters.
struct OutputSet
{
    // Images to draw, encode, write and read back.
    QVector<Entry> entries;
    // Files that must already exist under the output folder; they are measured and listed, never
    // written.
    QStringList sheets;
    // Written directly into the output folder. The resource compiler resolves listed files
    // relative to the description itself, so it has to stay at the root that the paths start from.
    QString qrcName;
};

// Runs a painter on a transparent canvas and returns the result with straight alpha. Both encoders
// depend on that: PNG stores colour unmultiplied, and GifEncoder compares and counts colours as
// they are.
QImage render(const Painter &paint, int width, int height)
{
    // Premultiplied while painting, since that is the form QPainter blends in most efficiently;
    // the conversion comes at the end.
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the untouched areas would contain
    // random pixels and the output would differ between runs.
    img.fill(Qt::transparent);
    // Fixed resolution, so the output does not depend on the screen.
    img.setDotsPerMeterX(3780);
    // 3780 dots per metre times 0.0254 is about 96 dots per inch. Both axes need the same value,
    // or anything sized in points would come out distorted.
    img.setDotsPerMeterY(3780);
    QPainter p(&img);
    // Set once here so that painters start with smooth edges; one that wants hard pixels has to
    // switch the hint off itself.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p, QRectF(0, 0, width, height));
    // The painter would otherwise stay active on the image until the function returns, after the
    // pixels have been read for the conversion.
    p.end();
    // Divides the colour by the alpha again. A half-transparent white, held as about 128 in each
    // channel while painting, becomes 255 with alpha 128.
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Replaces the file's content and reports whether the data was accepted in full. The folder must
// exist, because QFile does not create it. The file is closed on return, which lets verify() open
// it straight afterwards.
bool writeFile(const QString &fileName, const QByteArray &data)
{
    QFile f(fileName);
    // Truncating matters on a repeated run: a shorter image must not keep the tail of a longer
    // older one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write() returns -1 on an error, which no size equals, so failed and partial writes both give
    // false. Empty data counts as written; for an image, verify() then rejects the empty file.
    return f.write(data) == data.size();
}

// Encodes into memory so that main() can measure the bytes before they reach the disk. The
// writer's own result is not looked at here; the check is verify(), which decodes the written
// file.
QByteArray encodePng(const QImage &img, Format format)
{
    QByteArray data;
    // The buffer writes into data through this pointer, so data has to be declared first and
    // thereby outlive it.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (format == Format::StoredPng) {
        // For Qt's PNG writer a higher quality means less compression, the reverse of what the
        // word suggests for a lossless format.
        writer.setQuality(100); // deflate level 0
        // Four channels of 16 bits take 8 bytes a pixel. A 16 x 6 arrow is therefore 768 bytes of
        // pixels plus one filter byte for each of 6 rows, 774 before the headers, and very
        // repetitive, which leaves plenty for a later zlib pass.
        writer.write(img.convertToFormat(QImage::Format_RGBA64));
    } else {
        // With the quality left alone the writer compresses the pixels itself, so a second zlib
        // pass usually gains little.
        writer.write(img);
    }
    return data;
}

// Renders the frames in playing order at one common size, which GifEncoder::encode() requires
// because it takes width and height from the first frame.
QByteArray encodeLoadingGif(int width, int height)
{
    QVector<QImage> frames;
    for (int i = 0; i < kLoadingFrames; ++i)
        frames.append(render(loadingFrame(i), width, height));
    // Uses the encoder's default alpha cut-off of 110: an edge pixel with alpha 109 turns fully
    // transparent and one with 110 fully opaque, as GIF has no partial transparency.
    return GifEncoder::encode(frames, kLoadingDelay);
}

// Reads a written file back the way the library will.
bool verify(const QString &fileName, const Entry &e, QString *why)
{
    // Decoding from the disk covers the encoder, the write and the presence of a Qt plugin for the
    // format in one step. For a GIF, read() delivers just the first frame.
    QImageReader reader(fileName);
    const QImage img = reader.read();
    if (img.isNull()) {
        *why = reader.errorString();
        return false;
    }
    // The size is compared with the table and not with the rendered image, so what is confirmed is
    // what the widgets have been promised.
    if (img.size() != QSize(e.width, e.height)) {
        *why = QStringLiteral("size %1x%2").arg(img.width()).arg(img.height());
        return false;
    }
    // The check above has seen a single frame, so the animation is opened once more through
    // QMovie.
    if (e.format == Format::Gif) {
        QMovie movie(fileName);
        // frameCount() gives 0 when the frames cannot be counted and 1 for a still picture; asking
        // for at least 2 turns both away.
        if (!movie.isValid() || movie.frameCount() < 2) {
            *why = QStringLiteral("movie invalid or has %1 frame(s)").arg(movie.frameCount());
            return false;
        }
        // Walks forward through the animation, so damage in a late frame is found as well as in
        // the first.
        for (int i = 0; i < movie.frameCount(); ++i) {
            // The order of the two tests matters: currentImage() refers to the frame that
            // jumpToFrame() has just made current.
            if (!movie.jumpToFrame(i) || movie.currentImage().size() != QSize(e.width, e.height)) {
                *why = QStringLiteral("frame %1 unreadable").arg(i);
                return false;
            }
        }
    }
    return true;
}

// Builds the description in memory. Paths are inserted without XML escaping, so a name added to
// the tables must not contain an ampersand or an angle bracket.
QString qrcText(const OutputSet &set)
{
    QString text;
    QTextStream out(&text);
    // With the prefix "/", a resource path is the listed path behind ":/", so image/img-backup.png
    // is reached as :/image/img-backup.png.
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    // Lists the rows whether or not their files were written; a failed image shows in the exit
    // code, not as a gap in the list.
    for (const Entry &e : set.entries)
        out << "        <file>" << e.path << "</file>\n";
    for (const QString &sheet : set.sheets)
        out << "        <file>" << sheet << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    // The string is returned while the stream still exists, so anything pending must be in it by
    // now.
    out.flush();
    return text;
}

// Percentage that zlib would take off, for the progress lines only. 1000 bytes packed to 250 give
// 75. The result can be negative: data that does not compress grows by the zlib framing and the 4
// length bytes qCompress() puts in front, so 1000 packed to 1010 give -1.
int zlibSaving(const QByteArray &data)
{
    // Avoids dividing by zero, which an empty style sheet would otherwise cause.
    if (data.isEmpty())
        return 0;
    const QByteArray packed = qCompress(data);
    // The 100.0 moves the sum into floating point before the division; the cast then cuts towards
    // zero, so 74.9 prints as 74.
    return int(100.0 * (data.size() - packed.size()) / data.size());
}

} // namespace

// Draws, writes and checks the images, then measures the sheets and writes the description. The
// exit code is 0 when all went well, 1 when something could not be produced or found, and 2 for a
// wrong command line.
int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor loads the platform plugin.
    // Offscreen lets the tool run in a build without a display, and a value already set by the
    // caller is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The first argument is the program's name. Options that Qt itself understands have already
    // been taken out by the constructor.
    QStringList args = app.arguments().mid(1);
    // Removing the flag wherever it stands, even if repeated, leaves just the folder, so "artwork
    // out --host" works like "artwork --host out".
    const bool host = args.removeAll(QStringLiteral("--host")) > 0;
    // A leftover that starts with a dash is treated as a mistyped option, so that "--hots" does
    // not become the name of a new folder. A folder really named that way can be given as
    // "./--hots".
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: artwork [--host] [output-folder]\n");
        return 2;
    }
    // Both macros have to expand to string literals, because QStringLiteral builds its data at
    // compile time.
    const QString defaultDir = host ? QStringLiteral(ARTWORK_HOST_OUTPUT) : QStringLiteral(ARTWORK_DEFAULT_OUTPUT);
    const QString outDir = QDir::cleanPath(args.isEmpty() ? defaultDir : args.first());
    const QDir root(outDir);
    // Creates missing parents too and succeeds if the folder is already there. Nothing can be
    // written without it, so this failure ends the run, unlike those of single files further down.
    if (!root.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "artwork: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    // Just the chosen table is built, since the conditional evaluates one side only.
    const OutputSet set = host ? OutputSet{hostSet(), kHostSheets, QStringLiteral("hostresources.qrc")}
                               : OutputSet{bundle(), kSheets, QStringLiteral("tessera.qrc")};
    int failures = 0;
    int total = 0;
    // A failing image does not stop the loop, so one run reports all the problems it meets.
    for (const Entry &e : set.entries) {
        const QString fileName = root.filePath(e.path);
        root.mkpath(QFileInfo(fileName).path());
        // The format is tested before the painter is touched; this is what makes the null painter
        // of the GIF row acceptable.
        const QByteArray data = e.format == Format::Gif ? encodeLoadingGif(e.width, e.height)
                                                        : encodePng(render(e.paint, e.width, e.height), e.format);
        // Added before the write, so the final total also includes images that then fail.
        total += data.size();
        QString why;
        // The file is read back only after a successful write; otherwise an old file left from an
        // earlier run could pass the check in its place.
        if (!writeFile(fileName, data)) {
            why = QStringLiteral("cannot write");
        } else if (verify(fileName, e, &why)) {
            std::printf("%-62s %3dx%-3d %6d bytes, zlib saves %3d %%\n", qPrintable(e.path), e.width, e.height,
                        int(data.size()), zlibSaving(data));
            // Skips the report below, which the failed write and the failed check share.
            continue;
        }
        std::fprintf(stderr, "artwork: %s: %s\n", qPrintable(e.path), qPrintable(why));
        ++failures;
    }

    // The sheets are opened read-only, so a hand-written file cannot be changed by running the
    // tool.
    for (const QString &sheet : set.sheets) {
        QFile f(root.filePath(sheet));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "artwork: style sheet %s is missing\n", qPrintable(sheet));
            ++failures;
            continue;
        }
        total += int(f.size());
        // The 14 columns equal the 3 + 1 + 3 + 1 + 6 that size and byte count take in the image
        // lines, so the figures line up. size() does not depend on the read position, so it does
        // not matter which argument is evaluated first.
        std::printf("%-62s %14d bytes, zlib saves %3d %%\n", qPrintable(sheet), int(f.size()), zlibSaving(f.readAll()));
    }

    // Written even after failures, so the list stays complete. UTF-8 is what XML assumes when, as
    // here, no encoding is declared.
    if (!writeFile(root.filePath(set.qrcName), qrcText(set).toUtf8())) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(set.qrcName));
        ++failures;
    }
    // The first two figures are the lengths of the lists, not the number of successes; the
    // failures are counted separately and include the description file.
    std::printf("%d images, %d style sheets, %d bytes, %d failure(s)\n", int(set.entries.size()),
                int(set.sheets.size()), total, failures);
    return failures == 0 ? 0 : 1;
}
