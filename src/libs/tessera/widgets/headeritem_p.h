#pragma once

#include <tessera/widgets/headeritem.h>

#include <QFrame>

class QLabel;
class QWidget;

namespace Tessera {
namespace Internal {

// Registers EnumSortType, FilterStatus and Qt::CheckState under their names, so that
// queued connections and signal spies can carry them. Every widget whose
// signals carry them calls it on construction; later calls cost nothing.
void registerTableMetaTypes();

// Text forms matched by the host's sheets.
QString sortTypeText(int type);
QString filterStatusText(int status);

// Sets a dynamic property and re-polishes the widget, only when it changed.
void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);

} // namespace Internal
} // namespace Tessera

// The small frame whose icon cycles through the three sort states; only
// Tessera::HeaderItem creates it.
class SortButton : public QFrame
{
    Q_OBJECT
public:
    explicit SortButton(QWidget* parent = nullptr);
    ~SortButton() override;

    // Advances the state (0 -> 1 -> 2 -> 0) and emits signal_sort.
    void clickSort();
    // Silent.
    void setSortType(int type);
    int sortType() const;

signals:
    void signal_sort(EnumSortType type);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshIcon();

    QLabel* m_iconLabel = nullptr;
    int m_sortType = SortType_Normal;
};
