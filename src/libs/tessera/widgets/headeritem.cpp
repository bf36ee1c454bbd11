#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/headeritem_p.h>
#include <tessera/widgets/labelex.h>

#include "tessera/private/bounds.h"
#include "tessera/private/eventhook.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace Tessera {
namespace Internal {

void registerTableMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<EnumSortType>("EnumSortType");
        qRegisterMetaType<FilterStatus>("FilterStatus");
        // The check-box header reports its state with it.
        qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
        return true;
    }();
    Q_UNUSED(registered)
}

QString sortTypeText(int type)
{
    switch (type) {
    case SortType_Normal:
        return QStringLiteral("normal");
    case SortType_Positive:
        return QStringLiteral("positive");
    default:
        return QStringLiteral("inverted");
    }
}

QString filterStatusText(int status)
{
    switch (status) {
    case FilterStatus_HoverOrFiltering:
        return QStringLiteral("hoverOrFiltering");
    case FilterStatus_SelectPartly:
        return QStringLiteral("selectPartly");
    default:
        return QStringLiteral("selectAll");
    }
}

void setStyleProperty(QWidget* widget, const char* name, const QVariant& value)
{
    if (!widget || widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace Internal
} // namespace Tessera

namespace {

// A host may queue or spy on signals carrying the types before it creates
// any widget of the table family.
void registerTableMetaTypesAtLoad()
{
    Tessera::Internal::registerTableMetaTypes();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerTableMetaTypesAtLoad)

namespace {

// The name label elides to its maximum width, which nothing else bounds: in a
// column narrower than the name, the name would be cut off mid-letter without
// a tool tip. This keeps the label's maximum width at the room the item
// leaves beside its margins and its shown buttons, so that such a name is
// elided and its full text offered as tool tip; a name that fits is shown as
// before.
void fitName(const QWidget* item, const QHBoxLayout* layout, Tessera::LabelEx* label)
{
    const QMargins margins = layout->contentsMargins();
    // Margins and fixed buttons are bounded, so the sum stays within int.
    qint64 room = qint64(item->width()) - margins.left() - margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* part = layout->itemAt(i);
        if (!part || part->widget() == label || part->isEmpty())
            continue;
        room -= qint64(part->minimumSize().width()) + qMax(0, layout->spacing());
    }
    const int width = int(qBound<qint64>(0, room, QWIDGETSIZE_MAX));
    if (label->maximumWidth() == width)
        return;
    label->setMaximumWidth(width);
    // Elide the full name again against the new room.
    label->setText(label->text());
}

} // namespace

// ---------------------------------------------------------------------------

SortButton::SortButton(QWidget* parent)
    : QFrame(parent)
{
    Tessera::Internal::registerTableMetaTypes();
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(12, 16);
    m_iconLabel->setProperty("SortButtonIcon", QStringLiteral("normal"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_iconLabel);
}

SortButton::~SortButton() = default;

void SortButton::clickSort()
{
    switch (m_sortType) {
    case SortType_Normal:
        m_sortType = SortType_Positive;
        break;
    case SortType_Positive:
        m_sortType = SortType_Inverted;
        break;
    default:
        m_sortType = SortType_Normal;
        break;
    }
    refreshIcon();
    emit signal_sort(EnumSortType(m_sortType));
}

void SortButton::setSortType(int type)
{
    m_sortType = type;
    refreshIcon();
}

int SortButton::sortType() const
{
    return m_sortType;
}

void SortButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A slot of signal_sort may delete the header item and this button with it.
        QPointer<SortButton> self(this);
        clickSort();
        if (!self) {
            event->accept();
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void SortButton::refreshIcon()
{
    Tessera::Internal::setStyleProperty(m_iconLabel, "SortButtonIcon", Tessera::Internal::sortTypeText(m_sortType));
}

// ---------------------------------------------------------------------------

namespace Tessera {

HeaderItem::HeaderItem(bool isCheckBox, QWidget* parent)
    : QFrame(parent)
{
    Internal::registerTableMetaTypes();
    if (isCheckBox)
        buildCheckBoxLayout();
    else
        buildNameLayout();
}

HeaderItem::~HeaderItem() = default;

void HeaderItem::buildCheckBoxLayout()
{
    m_checkBox = new QCheckBox(this);
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        // A tri-state box would step from unchecked to partially checked on a
        // click; the user only ever selects all or nothing.
        m_checkBox->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        emit signal_checkBoxClicked(checked);
    });

    m_formatBtn = new QToolButton(this);
    m_formatBtn->setFixedSize(20, 20);
    m_formatBtn->setProperty("FormatBtn", true);
    m_formatBtn->hide();
    connect(m_formatBtn, &QToolButton::clicked, this, [this] { emit signal_formatBtnClicked(); });

    m_layout = new QHBoxLayout;
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_checkBox);
    m_layout->addWidget(m_formatBtn);
    setLayout(m_layout);
}

void HeaderItem::buildNameLayout()
{
    m_nameLabel = new Tessera::LabelEx(this);

    m_sortBtn = new SortButton(this);
    m_sortBtn->setFixedSize(12, 16);
    m_sortBtn->setProperty("SortBtn", true);
    m_sortBtn->hide();
    connect(m_sortBtn, &SortButton::signal_sort, this, &HeaderItem::signal_sort);

    m_filterBtn = new QToolButton(this);
    m_filterBtn->setFixedSize(20, 20);
    m_filterBtn->setProperty("FilterBtn", QStringLiteral("selectAll"));
    m_filterBtn->hide();
    connect(m_filterBtn, &QToolButton::clicked, this, [this] { emit signal_filterBtnClicked(m_filterBtn); });

    m_searchBtn = new QToolButton(this);
    m_searchBtn->setFixedSize(20, 20);
    m_searchBtn->setProperty("SearchBtn", QStringLiteral("selectAll"));
    m_searchBtn->hide();
    connect(m_searchBtn, &QToolButton::clicked, this, [this] { emit signal_searchBtnClicked(m_searchBtn); });

    m_layout = new QHBoxLayout;
    m_layout->setAlignment(Qt::AlignHCenter);
    m_layout->setSpacing(3);
    m_layout->setContentsMargins(2, 0, 0, 0);
    m_layout->addWidget(m_nameLabel);
    m_layout->addWidget(m_sortBtn);
    m_layout->addWidget(m_filterBtn);
    m_layout->addWidget(m_searchBtn);
    setLayout(m_layout);
    // A resize, or a button shown or hidden (the layout asks again).
    const QPointer<QHBoxLayout> layout = m_layout;
    const QPointer<Tessera::LabelEx> label = m_nameLabel;
    TesseraPrivate::EventHook::install(this, {QEvent::Resize, QEvent::LayoutRequest}, [this, layout, label](QEvent*) {
        if (layout && label)
            fitName(this, layout, label);
    });
}

void HeaderItem::setName(const QString& name)
{
    if (m_nameLabel)
        m_nameLabel->setText(name);
}

void HeaderItem::setNameVisible(bool visible)
{
    if (m_nameLabel)
        m_nameLabel->setVisible(visible);
}

void HeaderItem::setAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

void HeaderItem::setHeaderLeftMargins(int left)
{
    // Bounded so that the layout's minimum width (margin plus parts) stays within int.
    m_layout->setContentsMargins(tessera::bounds::spacing(left), 0, 0, 0);
}

void HeaderItem::setSortable(bool sortable)
{
    if (m_sortBtn)
        m_sortBtn->setVisible(sortable);
}

void HeaderItem::setFilterable(bool filterable)
{
    if (m_filterBtn)
        m_filterBtn->setVisible(filterable);
}

void HeaderItem::setSearchable(bool searchable)
{
    if (m_searchBtn)
        m_searchBtn->setVisible(searchable);
}

void HeaderItem::setItemProperty(bool sortable, bool filterable, bool searchable)
{
    setSortable(sortable);
    setFilterable(filterable);
    setSearchable(searchable);
}

// The buttons are hidden explicitly when built, so isHidden() tells whether a
// setter has shown them since, whether or not the item is on screen yet.
bool HeaderItem::isSortable() const
{
    return m_sortBtn && !m_sortBtn->isHidden();
}

bool HeaderItem::isFilterable() const
{
    return m_filterBtn && !m_filterBtn->isHidden();
}

bool HeaderItem::isSearchable() const
{
    return m_searchBtn && !m_searchBtn->isHidden();
}

void HeaderItem::setSortType(EnumSortType type)
{
    if (m_sortBtn)
        m_sortBtn->setSortType(type);
}

int HeaderItem::sortType() const
{
    return m_sortBtn ? m_sortBtn->sortType() : int(SortType_Normal);
}

void HeaderItem::setSortClicked()
{
    if (m_sortBtn)
        m_sortBtn->clickSort();
}

void HeaderItem::setFilterBtnStatus(FilterStatus status)
{
    const QString text = Internal::filterStatusText(status);
    Internal::setStyleProperty(m_filterBtn, "FilterBtn", text);
    Internal::setStyleProperty(m_searchBtn, "SearchBtn", text);
}

void HeaderItem::setChecked(Qt::CheckState state)
{
    if (m_checkBox)
        m_checkBox->setCheckState(state);
}

Qt::CheckState HeaderItem::getCheckState() const
{
    return m_checkBox ? m_checkBox->checkState() : Qt::Unchecked;
}

void HeaderItem::setCheckBoxEnable(bool enable)
{
    if (m_checkBox)
        m_checkBox->setEnabled(enable);
}

bool HeaderItem::isCheckBoxEnabled() const
{
    // Its own state, whatever the item's or the table's enabled state is.
    return m_checkBox && m_checkBox->isEnabledTo(this);
}

void HeaderItem::setFormatBtnEnable(bool enable)
{
    if (m_formatBtn)
        m_formatBtn->setEnabled(enable);
}

void HeaderItem::setCheckBoxHidden(bool hidden)
{
    if (m_checkBox)
        m_checkBox->setHidden(hidden);
}

void HeaderItem::setFormatMode(bool on)
{
    if (!m_checkBox || !m_formatBtn)
        return;
    m_checkBox->setHidden(on);
    m_formatBtn->setVisible(on);
}

} // namespace Tessera
