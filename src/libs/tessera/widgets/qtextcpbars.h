#pragma once

#include <tessera/tessera_global.h>

#include <qcustomplot.h>

#include <QFont>

namespace Tessera {

// Bars that print each bar's value just beyond the bar's end, on the side
// away from the key axis. The setters only store; the chart's next replot
// shows the change.
class TESSERA_EXPORT QTextCPBars : public QCPBars
{
    Q_OBJECT
public:
    QTextCPBars(QCPAxis* keyAxis, QCPAxis* valueAxis);
    ~QTextCPBars() override;

    void setTextAlignment(Qt::Alignment alignment) { m_textAlignment = alignment; }
    Qt::Alignment textAligment() const { return m_textAlignment; }
    // A spacing that is no number, or beyond any screen, is ignored.
    void setSpacing(double spacing);
    double spacing() const { return m_spacing; }
    void setFont(const QFont& font) { m_font = font; }
    QFont font() const { return m_font; }
    void setShowBarValue(bool show) { m_showBarValue = show; }
    bool isBarValueShow() const { return m_showBarValue; }

protected:
    void draw(QCPPainter* painter) override;

private:
    void drawValueText(QCPPainter* painter, const QRectF& barRect, double value) const;

    Qt::Alignment m_textAlignment = Qt::AlignCenter;
    double m_spacing = 5.0;
    QFont m_font;
    bool m_showBarValue = true;
};

} // namespace Tessera
