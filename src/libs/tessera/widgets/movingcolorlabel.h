#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QLabel>

// Plain label with one extra Qt property, the colour "textColor", for hosts
// that animate or store a colour on it through the property system. The
// property does not change how the label paints.
class TESSERA_EXPORT MovingColorLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
public:
    explicit MovingColorLabel(QWidget* parent = nullptr);
    ~MovingColorLabel() override;

private:
    QColor textColor() const;
    void setTextColor(const QColor& color);

    QColor m_textColor;
};
