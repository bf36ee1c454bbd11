#pragma once

// Internal parts of VComboBox; not installed.

#include <QFont>
#include <QProxyStyle>
#include <QVariant>
#include <QStandardItemModel>

// Item model of VComboBox: one column, and tool tips only for rows whose
// text does not fit the popup row.
class VComboBoxModel : public QStandardItemModel
{
public:
    explicit VComboBoxModel(QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Places the popup list of a combo box at a chosen left edge; every other
// answer comes from the proxied style unchanged.
class PopupMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Null proxies the application style.
    explicit PopupMenuStyle(QStyle* baseStyle = nullptr);

    void setPopupX(int x);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;

protected:
    bool event(QEvent* event) override;

private:
    int m_popupX = 0;
};

class QComboBox;
class QKeyEvent;

namespace VComboInternal {

// The dark look's item font: the delegates that draw in a fixed font use it.
inline QFont itemFont(int pixelSize)
{
    QFont font(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    return font;
}

// Roles read by the delegates.
enum Role {
    RowDisabledRole = 255,
    LatencyNameRole = Qt::UserRole + 1,
    LatencyValueRole = Qt::UserRole + 2,
    MixedRowRole = Qt::UserRole + 1000,
};

// The tool tip a popup row of `combo` offers: its own text, and only when
// that text does not fit the row, measured in the font the row's delegate
// draws it in. Tool tips stored on the items are never shown.
QVariant rowToolTip(const QComboBox* combo, const QModelIndex& index);

// The combo boxes of the family never step through their items from the
// keyboard: Home, End, the arrows and the page keys are taken and dropped.
// True when the key was one of them.
bool swallowNavigationKey(QKeyEvent* event);

} // namespace VComboInternal
