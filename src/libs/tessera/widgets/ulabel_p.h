#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

class ULabel;

class ULabelPrivate
{
public:
    explicit ULabelPrivate(ULabel* owner)
        : q_ptr(owner)
    {
    }

    ULabel* q_ptr;
    QPixmap pixmap;
    QSvgRenderer svgRenderer;
    QString svgPath;
    QColor fontColor;
    Qt::TextElideMode elideMode = Qt::ElideMiddle;
    QIcon icon;
    int radius = 0;
    // The loaded picture rendered at the size it was last painted at, so a
    // repaint draws a pixmap instead of the vector image.
    QPixmap svgPixmap;
};
