/*
 * Keeps three counts and paints their shares as arcs of one ring, with the sum inside. The setters
 * go through store(), which turns negative values away and otherwise schedules a repaint.
 * paintEvent() works out total, spans and text afresh from the counts, so no stored geometry has
 * to be kept in step with them.
 */
#include <tessera/widgets/arcprogressbar.h>

#include "tessera/private/tlog.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

const QColor kNormal(QStringLiteral("#31C72C"));
const QColor kWarning(QStringLiteral("#FFB700"));
const QColor kError(QStringLiteral("#DF3535"));
constexpr int kPenWidth = 6;
// QPainter measures arc angles in sixteenths of a degree, starting at three o'clock and counting
// counter-clockwise as positive.
constexpr int kFullCircle = 360 * 16;
constexpr int kNineOClock = 180 * 16;

} // namespace

ArcProgressBar::ArcProgressBar(QWidget* parent)
    : QWidget(parent)
{
}

ArcProgressBar::~ArcProgressBar() = default;

bool ArcProgressBar::store(int& member, int count, const char* what)
{
    if (count < 0) {
        TLOG_WARN("ignoring negative {} count {}", what, count);
        return false;
    }
    member = count;
    update();
    return true;
}

void ArcProgressBar::setNormalCount(int count) { store(m_normalCount, count, "normal"); }
void ArcProgressBar::setWarningCount(int count) { store(m_warningCount, count, "warning"); }
void ArcProgressBar::setErrorCount(int count) { store(m_errorCount, count, "error"); }
int ArcProgressBar::normalCount() const { return m_normalCount; }
int ArcProgressBar::warningCount() const { return m_warningCount; }
int ArcProgressBar::errorCount() const { return m_errorCount; }

QSize ArcProgressBar::sizeHint() const
{
    return QSize(94, 94);
}

void ArcProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int side = qMin(width(), height());
    painter.translate(side / 2, side / 2);
    // Half the pen width lies outside the arc's path, so the path is inset by that much: a side of
    // 94 gives a = 44, and 44 + 3 = 47 is half the side.
    const int a = (side - kPenWidth) / 2;
    const QRectF arcRect(-a, -a, side - kPenWidth, side - kPenWidth);

    QPen pen(kNormal, kPenWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The shares are painted over this ring; with a total of 0 none is drawn and it stays as the
    // whole picture.
    painter.drawArc(arcRect, 0, kFullCircle);

    // Three ints can overflow an int; their sum fits a 64-bit one.
    const qint64 total = qint64(m_normalCount) + m_warningCount + m_errorCount;
    if (total > 0) {
        const double n = double(m_normalCount) / double(total) * 360.0;
        const double w = double(m_warningCount) / double(total) * 360.0;
        // Counts 1, 1 and 2 give n = w = 90 and two spans of 1440. The error arc then starts at
        // 270 degrees and covers 5760 - 2880 = 2880, half the ring.
        const int normalSpan = int(std::ceil(n * 16));
        const int warningSpan = int(std::ceil(w * 16));
        if (m_normalCount > 0) {
            pen.setColor(kNormal);
            painter.setPen(pen);
            painter.drawArc(arcRect, kNineOClock, -normalSpan);
        }
        if (w > 0) {
            pen.setColor(kWarning);
            painter.setPen(pen);
            painter.drawArc(arcRect, kNineOClock, warningSpan);
        }
        if (m_errorCount > 0) {
            pen.setColor(kError);
            painter.setPen(pen);
            painter.drawArc(arcRect, int((w + 180.0) * 16), kFullCircle - normalSpan - warningSpan);
        }
    }

    // The texts are placed from the widget's top-left corner, not from the ring's centre.
    painter.resetTransform();

    QFont font = this->font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 204));
    const QFontMetrics smallMetrics(font, this);
    const QString title = tr("Total");
    const int titleWidth = smallMetrics.horizontalAdvance(title);
    const double titleY = side * 0.26;
    painter.drawText(QRectF((side - titleWidth) / 2, titleY, titleWidth, smallMetrics.height()), title);

    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    const QFontMetrics largeMetrics(font, this);
    const QString sum = QString::number(total);
    const int sumWidth = largeMetrics.horizontalAdvance(sum);
    painter.drawText(QRectF((side - sumWidth) / 2, titleY + smallMetrics.height(), sumWidth, largeMetrics.height()),
                     sum);
}
