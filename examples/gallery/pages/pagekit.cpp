/*
 * Makes the small parts that gallery pages are put together from, and fakes pointer events for
 * samples that should look hovered or pressed. Both captioned and stateCell build a caption with
 * note and pass it to cell, which stacks it under the sample. Labels, cells and strips come back
 * without a parent, so the caller has to place them; blockGrid and cellRow attach their layouts
 * themselves.
 */
#include "pagekit.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QVBoxLayout>

namespace Gallery {

namespace {

// Adding the sample to this layout moves it under the new box, even if it was created with another
// parent.
QWidget* cell(QWidget* sample, QLabel* caption, Qt::Alignment alignment)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(sample, 0, alignment);
    layout->addWidget(caption);
    return box;
}

} // namespace

QLabel* heading(const QString& text, bool bold)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(bold ? QStringLiteral("color: rgb(230, 230, 235); font-weight: bold;")
                              : QStringLiteral("color: rgb(230, 230, 235);"));
    return label;
}

QLabel* note(const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setAlignment(alignment);
    label->setStyleSheet(QStringLiteral("color: rgb(160, 160, 168);"));
    return label;
}

QLabel* wrappedNote(const QString& text, Qt::Alignment alignment)
{
    QLabel* label = note(text, alignment);
    label->setWordWrap(true);
    return label;
}

QLabel* noState()
{
    auto* label = new QLabel(QStringLiteral("\u2014"));
    label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.25);"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* captioned(QWidget* sample, const QString& text, Qt::Alignment alignment)
{
    // Only the horizontal part of the alignment reaches the caption: right and bottom becomes
    // right and top, so the caption stays close under the sample.
    return cell(sample, note(text, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop), alignment);
}

QWidget* stateCell(QWidget* sample, const QString& state, Qt::Alignment alignment)
{
    QLabel* caption = note(state, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    QFont small = caption->font();
    // Works in fractions of a point, so a 10-point font becomes 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);
    return cell(sample, caption, alignment);
}

QHBoxLayout* strip(const QVector<QWidget*>& widgets, int spacing, Qt::Alignment alignment)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, alignment);
    // Takes the spare width, so the samples stay at the left.
    layout->addStretch();
    return layout;
}

QGridLayout* blockGrid(QWidget* block, int horizontalSpacing, int verticalSpacing)
{
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(horizontalSpacing);
    // A spacing of -1, the header's default, leaves the distance to the widget style.
    grid->setVerticalSpacing(verticalSpacing);
    return grid;
}

QHBoxLayout* cellRow(QVBoxLayout* column, int spacing, Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setAlignment(alignment | Qt::AlignLeft);
    column->addLayout(row);
    return row;
}

void sendEnter(QWidget* widget)
{
    // May live on the stack because sendEvent delivers it before returning; postEvent would need
    // one on the heap.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void sendPress(QWidget* widget, const QPointF& at)
{
    // The same point serves as local and global position, so a handler that reads the global one
    // gets widget coordinates. No release follows, which leaves the widget pressed.
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void hover(QWidget* widget)
{
    // Set before the event, so that whatever the widget does on entering already finds the flag.
    widget->setAttribute(Qt::WA_UnderMouse);
    sendEnter(widget);
}

} // namespace Gallery
