#pragma once

#include <tessera/tessera_global.h>

#include <qcustomplot.h>

#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace Tessera {

// Rounded, translucent tool-tip window that shows plain text over a painted
// background; the background follows the palette's Window colour and the text
// its WindowText colour.
class TESSERA_EXPORT ToolTip : public QLabel
{
    Q_OBJECT
public:
    explicit ToolTip(QWidget* parent = nullptr);
    ~ToolTip() override;

    void setRadius(int radius);
    int radius() const { return m_radius; }
    void setLegendVisible(bool visible);
    bool isLegendVisible() const { return m_legendVisible; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_radius = 8;
    bool m_legendVisible = false;
};

// Accumulated bit errors over time for the main and the backup loop. Keys are
// seconds since the epoch, values are error counts. The x axis is a date-time
// axis that the user drags and zooms; hovering marks the nearest points and
// shows their time and count in a tool tip.
class TESSERA_EXPORT ErrorBitPlot : public QCustomPlot
{
    Q_OBJECT
public:
    // What the last hover found, handed to displayTracer().
    enum QCPGraphType {
        OneGraph = 0,      // a point on one graph only
        FirstNearer = 1,   // points on two graphs, the first one nearer in x
        SecondNearer = 2,  // points on two graphs, the second one nearer in x
        EqualDistance = 3, // points on two graphs at the same x distance
        NoHover = 4        // nothing hovered yet
    };

    explicit ErrorBitPlot(QWidget* parent = nullptr);
    ~ErrorBitPlot() override;

    void setMainGraphData(const QVector<QPair<quint64, int>>& data);
    void setBackupGraphData(const QVector<QPair<quint64, int>>& data);
    virtual void setMainGraphData(QVector<double> keys, QVector<double> values);
    virtual void setBackupGraphData(QVector<double> keys, QVector<double> values);

    // Bounds the x axis to [min, max] (drag and zoom included) and shows that range.
    void setXAxisMinMaxRange(const double& min, const double& max);

    void setBackgroundColor(const QBrush& brush);
    void setTextColor(const QColor& color);
    void setToolTipFont(const QFont& font);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    virtual QPair<QStringList, double> displayTracer(const QCPGraphType& type,
                                                     const QList<QPair<double, double>>& points);

    void initStyleSheet();
    void initToolTip();
    void setAxisRectRange(const QVector<double>& keys, const QVector<double>& values);
    void showToolTips(const QString& text, const QPoint& globalPos);
    int digitBitCount(int n);

private slots:
    void xAxisChanged(QCPRange range);

private:
    void setGraphData(QPointer<QCPGraph>& graph, QCPItemTracer* tracer, const QColor& color, const QColor& fill,
                      const QString& name, const QVector<double>& keys, const QVector<double>& values);
    // Hides the tool tip and the marks; redraws their layer when something
    // was shown.
    void hideHover();
    void replotHover();

    // The plot owns graphs and items, but a host may clear them through the
    // plot's own API, so they are watched rather than trusted.
    QPointer<QCPItemStraightLine> m_straightLine;
    QPointer<QCPItemTracer> m_mainTracer;
    QPointer<QCPItemTracer> m_backupTracer;
    QPointer<QCPGraph> m_mainGraph;
    QPointer<QCPGraph> m_backupGraph;
    QPointer<ToolTip> m_toolTip;
    bool m_isMousePressed = false;
    QList<QPair<double, double>> m_tracerPoints;
    QCPGraphType m_graphType = NoHover;
};

} // namespace Tessera
