#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <functional>

// Drawing routines for the bundled images. Every face is drawn into the
// whole rectangle it is given, so the same routine serves several sizes.
namespace art {

// The dark style's palette.
extern const QColor kAccent;        // rgb(47, 84, 235)
extern const QColor kAccentHover;   // #1890FF
extern const QColor kAccentPressed; // #1D39C4
extern const QColor kGlyph;         // light grey of icons at rest
extern const QColor kInfo;
extern const QColor kWarning;
extern const QColor kError;
extern const QColor kSuccess;
extern const QColor kField;         // rgb(56, 60, 61), inputs
extern const QColor kFieldBorder;   // #43434B
extern const QColor kStepButton;    // rgb(103, 103, 114)

enum class State { Normal, Hover, Pressed };
enum class Status { Info, Warning, Error, Success, Question };
enum class CheckKind { Checked, Unchecked, Mixed };
enum class CheckSet { Light, Classic };
enum class Direction { Up, Down, Left, Right };

using Painter = std::function<void(QPainter &, const QRectF &)>;

// Renders a face at 30 % opacity, the way disabled controls fade.
Painter dimmed(Painter face);
// A face drawn on a filled, rounded background.
Painter onBackground(QColor background, qreal radius, Painter face);

Painter statusIcon(Status status);
Painter upgradeStatus(Status status);         // large icon with a soft halo
Painter smallCloseError();                     // tiny red disc with a cross

Painter titleClose(State state);              // title-bar close (red on hover)
Painter hintClose(State state);               // dark cross for light hint frames
Painter spinner(QColor colour, qreal spanDegrees, qreal startDegrees, qreal penRatio);

Painter triangle(Direction direction, QColor colour, qreal widthRatio = 1.0, qreal heightRatio = 1.0);
// Pixel-aligned arrow, one row narrower by two pixels per step: crisp at
// the few pixels of a combo-box arrow.
Painter pixelArrow(Direction direction, QColor colour, int baseWidth);
Painter chevron(Direction direction, QColor colour, qreal penRatio);
Painter stepButton(Direction direction, bool enabled);
Painter checkMark(QColor colour, qreal penRatio);

Painter checkBox(CheckSet set, CheckKind kind, State state);
Painter linkIndicator(State state, bool mixed);
Painter backupMark();

Painter colourWheel(bool withRim);
Painter wheelMarker();
Painter luminanceArrow();
Painter discFunctionFace();
Painter sliderFunctionFace();
Painter correctionMark(QColor colour);
Painter previewMark();

Painter folderUpload(State state);
Painter trashCan(State state);
Painter documentTag();
Painter screen();
Painter noSource();
Painter multiColourSwatch();
Painter roller(State state);
Painter rollerHighlight();

QColor glyphColour(State state);

// The host application's images (hostartwork.cpp): the icons a host supplies
// under its own resource paths. Glyph colours at rest, brighter on hover,
// darker when pressed; the accent marks open and chosen states.
Painter hostSpinner(int frame, int frameCount);   // one step of the loading spinner
Painter macClose(State state);                    // round title-bar close
Painter circleDelete(State state);                // small round delete on a thumbnail
Painter refreshArrow(State state);                // circular refresh arrow
Painter uploadArrow(QColor colour);               // arrow rising out of a tray
Painter deviceBox(bool enabled);                  // a controller box with ports
Painter monitor(bool online);                     // a screen; offline: grey and crossed
Painter padlock(QColor colour);

} // namespace art
