#pragma once

// The furniture every widget page builds its samples with: section headings,
// dim notes and captions, and samples with their caption under them. One look
// for the whole gallery, so pages differ only in what they show.

#include <Qt>
#include <QVector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPointF;
class QString;
class QVBoxLayout;
class QWidget;

namespace Gallery {

// A section heading: the class or family the section shows. Some pages title
// their sections in the regular weight, as lighter separators of dense rows.
QLabel* heading(const QString& text, bool bold = true);

// A dim note: a caption, a state's or a row's name, a remark under a sample.
QLabel* note(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A dim note of several lines that wraps to the width it is given.
QLabel* wrappedNote(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Stands in a state's place where a sample has no such state.
QLabel* noState();

// A sample with its caption under it. `alignment` places the sample (and,
// horizontally, the caption) in the cell.
QWidget* captioned(QWidget* sample, const QString& text, Qt::Alignment alignment = Qt::AlignHCenter);
// The same with the caption in a smaller type: the state a sample shows, in
// rows of many small samples.
QWidget* stateCell(QWidget* sample, const QString& state, Qt::Alignment alignment = Qt::AlignLeft);

// A row of samples from the left, `spacing` apart, each placed by `alignment`.
QHBoxLayout* strip(const QVector<QWidget*>& widgets, int spacing = 16,
                   Qt::Alignment alignment = Qt::AlignBottom);
// Lays out a block of the page (a column, a section) by a grid that reaches
// to the block's edges.
QGridLayout* blockGrid(QWidget* block, int horizontalSpacing, int verticalSpacing = -1);
// An empty row for cells, added to the page's column and standing at its left.
QHBoxLayout* cellRow(QVBoxLayout* column, int spacing, Qt::Alignment alignment = Qt::AlignTop);

// Show a state without a real mouse (the shots run without one): the
// pointer entering a widget, the left button pressed at a point of it, and
// both the enter event and the under-mouse flag that style sheets' :hover read.
void sendEnter(QWidget* widget);
void sendPress(QWidget* widget, const QPointF& at);
void hover(QWidget* widget);

} // namespace Gallery
