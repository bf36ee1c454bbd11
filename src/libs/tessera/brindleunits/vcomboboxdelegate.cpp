/*
 * Draws combo box popup rows by hand, in three layouts that share one path: an invalid index goes
 * to the base class; otherwise the painter is saved, the style option is filled from the model,
 * the background is painted, text and marks go on top, and the painter is restored. Each delegate
 * looks for its combo box in parent(), and they differ when that is not a QComboBox: the first
 * draws no check mark, the backup one marks each row that is not disabled, and the latency one
 * paints nothing.
 */
#include <tessera/brindleunits/vcomboboxdelegate.h>

#include "tessera/brindleunits/vcombobox_p.h"

#include <applicationtheme/uapplicationtheme.h>

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace {

// The host may supply its own check mark; otherwise the bundle's is used.
// The pixmap is cached, so painting a row decodes no image.
QPixmap checkMark(const QSize& size, QIcon::Mode mode)
{
    const QString hostPath = QStringLiteral(":tessera/image/input_checked.png");
    const QString path =
        QFile::exists(hostPath) ? hostPath : QStringLiteral(":/image/vcombox/input_checked.png");
    // Whatever changes the image belongs in the key: path, size and mode. A 14x14 mark in mode 0
    // ends in ":14x14:0", so the highlighted and disabled variants get entries of their own.
    const QString key = QStringLiteral("tessera-check:%1:%2x%3:%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const QIcon icon(path);
        // A null icon is returned without being cached, so the next paint tries again; callers
        // test for a null pixmap before drawing.
        if (icon.isNull())
            return QPixmap();
        pixmap = icon.pixmap(size, mode);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Integer division drops the odd pixel: an 11 high icon in a 30 high row at y 0 lands at 9. A size
// taller than the rect gives a negative offset and sticks out on both sides.
int centredY(const QRect& rect, const QSize& size)
{
    return rect.y() + (rect.height() - size.height()) / 2;
}

bool isHighlighted(QStyle::State state)
{
    return state.testFlag(QStyle::State_MouseOver) || state.testFlag(QStyle::State_Selected);
}

// The " (Mixed)" suffix right after the row's text, measured in the font the
// text was drawn in.
void drawMixedSuffix(QPainter* painter, const QRect& textRect, int flags, const QString& text, const QString& mixed)
{
    // The painter must still carry the font of the row's text here. With textRect starting at 31
    // and a text 40 wide, the suffix starts at 71. The pen stays changed until the caller's
    // restore().
    const int width = painter->fontMetrics().horizontalAdvance(text);
    painter->setPen(QColor(QStringLiteral("#D0A82B")));
    painter->drawText(textRect.adjusted(width, 0, 0, 0), flags, QStringLiteral(" (%1)").arg(mixed));
}

} // namespace

// ---------------------------------------------------------------------------
// VComboBoxDelegate

VComboBoxDelegate::VComboBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_leftMargin(8)
    , m_rightMargin(8)
    , m_iconSize(16, 11)
    , m_selectSize(14, 14)
{
}

VComboBoxDelegate::~VComboBoxDelegate() = default;

void VComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionViewItem item(option);
    // Copies text, icon and alignment from the model into the option; the drawing below reads them
    // from item, not from the option passed in.
    initStyleOption(&item, index);
    const QRect r = item.rect;

    QColor background(QStringLiteral("#39393F"));
    const QColor textColor(QStringLiteral("#FFFFFF"));
    QIcon::Mode mode = QIcon::Normal;
    if (item.state.testFlag(QStyle::State_Enabled)) {
        if (isHighlighted(item.state)) {
            background = QColor(QStringLiteral("#2F54EB"));
            mode = QIcon::Selected;
        }
    } else {
        mode = QIcon::Disabled;
    }
    const auto* combo = qobject_cast<const QComboBox*>(parent());
    // A combo box without a selection has index -1, which matches no row. Being current is
    // separate from being highlighted: hovering changes the background, not which row has the
    // mark.
    const bool current = combo && combo->currentIndex() == index.row();

    painter->fillRect(r, background);
    if (!item.icon.isNull())
        painter->drawPixmap(iconRect(r), item.icon.pixmap(m_iconSize, mode));

    // The left inset is 8 + 7 + 16 = 31 even for a row without an icon, so texts stay aligned. The
    // right inset is 8 + 14 = 22: in a row 200 wide the text runs from 31 to 178, where the check
    // mark begins.
    const QRect t = r.adjusted(m_leftMargin + 7 + m_iconSize.width(), 0, -(m_rightMargin + m_selectSize.width()), 0);
    const int flags = int(item.displayAlignment) | Qt::TextSingleLine;
    painter->setPen(textColor);
    painter->drawText(t, flags, item.text);
    if (index.data(VComboInternal::MixedRowRole).toBool())
        drawMixedSuffix(painter, t, flags, item.text, tr("Mixed"));

    if (current) {
        const QPixmap mark = checkMark(m_selectSize, mode);
        if (!mark.isNull())
            painter->drawPixmap(selectRect(r), mark);
    }
    painter->restore();
}

QRect VComboBoxDelegate::iconRect(const QRect& rect) const
{
    return QRect(rect.x() + m_leftMargin, centredY(rect, m_iconSize), m_iconSize.width(), m_iconSize.height());
}

QRect VComboBoxDelegate::selectRect(const QRect& rect) const
{
    // Counted back from the right edge: in a row 200 wide at x 0 the mark starts at 200 - 8 - 14 =
    // 178.
    return QRect(rect.x() + rect.width() - m_rightMargin - m_selectSize.width(), centredY(rect, m_selectSize),
                 m_selectSize.width(), m_selectSize.height());
}

// ---------------------------------------------------------------------------
// VComboBoxBackupDelegate

VComboBoxBackupDelegate::VComboBoxBackupDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_leftMargin(8)
    , m_rightMargin(8)
    , m_selectSize(14, 14)
{
}

VComboBoxBackupDelegate::~VComboBoxBackupDelegate() = default;

void VComboBoxBackupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QRect r = item.rect;

    // A row can be disabled in two ways. The role makes the text faint and small and rules out the
    // check mark; a cleared State_Enabled alone keeps the normal text but still prevents the
    // highlight and selects the disabled icon mode.
    const bool rowDisabled = index.data(VComboInternal::RowDisabledRole).toBool();
    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    QColor background(QStringLiteral("#39393F"));
    QIcon::Mode mode = QIcon::Normal;
    if (!rowDisabled && enabled) {
        if (isHighlighted(item.state)) {
            background = QColor(QStringLiteral("#2F54EB"));
            mode = QIcon::Selected;
        }
    } else {
        mode = QIcon::Disabled;
    }
    // This first value holds just when there is no combo box to ask. With one, the current row
    // decides, even if State_Enabled is cleared; the role is tested again before the mark is
    // drawn.
    bool checkDue = !rowDisabled && enabled;
    if (const auto* combo = qobject_cast<const QComboBox*>(parent()))
        checkDue = combo->currentIndex() == index.row();

    painter->fillRect(r, background);

    const int right = -(m_rightMargin + m_selectSize.width());
    // Ordinary text starts at 28, leaving 6 pixels after a mark that covers 8 to 22. A row
    // disabled by its role never has a mark, so its text may start at 17, inside that column.
    const QRect t = rowDisabled ? r.adjusted(m_leftMargin + 9, 0, right, 0) : r.adjusted(m_leftMargin + 20, 0, right, 0);
    // Must be set before the text is drawn and stay set for drawMixedSuffix(), which measures with
    // the painter's current font.
    painter->setFont(VComboInternal::itemFont(rowDisabled ? 10 : 12));
    painter->setPen(rowDisabled ? QColor(QStringLiteral("#80FFFFFF")) : QColor(QStringLiteral("#FFFFFF")));
    const int flags = int(item.displayAlignment) | Qt::TextSingleLine;
    painter->drawText(t, flags, item.text);
    if (index.data(VComboInternal::MixedRowRole).toBool())
        drawMixedSuffix(painter, t, flags, item.text, tr("Mixed"));

    if (checkDue && !rowDisabled) {
        const QPixmap mark = checkMark(m_selectSize, mode);
        if (!mark.isNull())
            painter->drawPixmap(selectRect(r), mark);
    }
    painter->restore();
}

QRect VComboBoxBackupDelegate::selectRect(const QRect& rect) const
{
    // The distance from the left edge is m_rightMargin, so changing that field moves the mark as
    // well as the right end of the text.
    return QRect(rect.x() + m_rightMargin, centredY(rect, m_selectSize), m_selectSize.width(), m_selectSize.height());
}

// ---------------------------------------------------------------------------
// ProcessLatencyDelegate

ProcessLatencyDelegate::ProcessLatencyDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

ProcessLatencyDelegate::~ProcessLatencyDelegate() = default;

void ProcessLatencyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QRect r = item.rect;

    UApplicationTheme* theme = UApplicationTheme::instance();
    QColor background = theme->color(103);
    if (!index.data(VComboInternal::RowDisabledRole).toBool() && item.state.testFlag(QStyle::State_Enabled)
        && isHighlighted(item.state))
        background = theme->color(12);

    const auto* combo = qobject_cast<const QComboBox*>(parent());
    // Without the combo box the latency column cannot be measured, so the row is left unpainted;
    // restore() still has to balance the save() above.
    if (!combo) {
        painter->restore();
        return;
    }

    painter->fillRect(r, background);
    painter->setPen(QColor(QStringLiteral("#EFEFEF")));
    const QFont font = VComboInternal::itemFont(12);
    painter->setFont(font);
    const int flags = int(item.displayAlignment) | Qt::TextSingleLine;
    painter->drawText(r.adjusted(8, 0, 0, 0), flags, index.data(VComboInternal::LatencyNameRole).toString());

    // The latencies line up in one column after the longest name.
    const QFontMetrics metrics(font);
    // Measured again for each painted row by walking all items, in the same font the names are
    // drawn in. With names 40 and 60 wide the column is 60, so latencies start at 74, 6 pixels
    // after the longest name, which runs from 8 to 68.
    int column = 0;
    for (int i = 0; i < combo->count(); ++i)
        column = std::max(column, metrics.horizontalAdvance(combo->itemData(i, VComboInternal::LatencyNameRole).toString()));

    // Comes after the name is drawn, so that just the latency is dimmed.
    painter->setOpacity(0.6);
    // The conversion to bool decides: 35 is drawn as "(35)", while 0, an empty string or a missing
    // value draws nothing.
    const QVariant latency = index.data(VComboInternal::LatencyValueRole);
    if (latency.toBool())
        painter->drawText(r.adjusted(column + 14, 0, 0, 0), flags, QStringLiteral("(%1)").arg(latency.toString()));
    painter->restore();
}
