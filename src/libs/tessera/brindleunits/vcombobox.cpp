#include <tessera/brindleunits/vcombobox.h>

#include "tessera/brindleunits/vcombobox_p.h"
#include <tessera/brindleunits/vcomboboxdelegate.h>

#include "tessera/private/bounds.h"

#include <zrwidgets/qssloader.h>

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QTextOption>
#include <QToolTip>
#include <QWheelEvent>

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// The popup row's text is measured in the font its delegate draws it in.
QFont rowFont(const QAbstractItemView* view, const QModelIndex& index)
{
    const QAbstractItemDelegate* delegate = view->itemDelegate(index);
    if (qobject_cast<const VComboBoxBackupDelegate*>(delegate))
        return VComboInternal::itemFont(index.data(VComboInternal::RowDisabledRole).toBool() ? 10 : 12);
    if (qobject_cast<const ProcessLatencyDelegate*>(delegate))
        return VComboInternal::itemFont(12);
    if (qobject_cast<const VComboBoxDelegate*>(delegate))
        return view->viewport()->font();
    // A plain styled delegate: the view's font, refined by the item's own.
    QFont font = view->font();
    const QVariant itemFont = index.data(Qt::FontRole);
    if (itemFont.isValid())
        font = qvariant_cast<QFont>(itemFont).resolve(font);
    return font;
}

// The delegates whose row size is QStyledItemDelegate's own.
bool uniformDelegate(const QListView* view, int column)
{
    if (view->itemDelegateForColumn(column))
        return false;
    const QMetaObject* type = view->itemDelegate() ? view->itemDelegate()->metaObject() : nullptr;
    return type == &QStyledItemDelegate::staticMetaObject || type == &VComboBoxDelegate::staticMetaObject
        || type == &VComboBoxBackupDelegate::staticMetaObject || type == &ProcessLatencyDelegate::staticMetaObject;
}

// A row whose size comes from its font and one line of text alone.
bool plainRow(const QModelIndex& index, const QListView* view)
{
    if (view->itemDelegateForRow(index.row()))
        return false;
    for (int role : {int(Qt::DecorationRole), int(Qt::FontRole), int(Qt::SizeHintRole), int(Qt::CheckStateRole)})
        if (index.data(role).isValid())
            return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    return !text.contains(QChar::LineSeparator) && !text.contains(QLatin1Char('\n'));
}

} // namespace

QVariant VComboInternal::rowToolTip(const QComboBox* combo, const QModelIndex& index)
{
    if (!combo || !combo->view())
        return QVariant();
    const QAbstractItemView* view = combo->view();
    const int margin = combo->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, combo);
    const QRect area = view->visualRect(index).adjusted(margin + 7, 0, -(margin + 7), 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (QFontMetrics(rowFont(view, index)).horizontalAdvance(text) > area.width() + 2)
        return text;
    QToolTip::hideText();
    return QVariant();
}

bool VComboInternal::swallowNavigationKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// VComboBoxModel

VComboBoxModel::VComboBoxModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

int VComboBoxModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant VComboBoxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::ToolTipRole)
        return QStandardItemModel::data(index, role);

    return VComboInternal::rowToolTip(qobject_cast<const VComboBox*>(QObject::parent()), index);
}

// ---------------------------------------------------------------------------
// PopupMenuStyle

PopupMenuStyle::PopupMenuStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
{
}

void PopupMenuStyle::setPopupX(int x)
{
    // Bounded so that moving the list's rectangle there cannot overflow.
    m_popupX = tessera::bounds::offset(x);
}

QRect PopupMenuStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl subControl, const QWidget* widget) const
{
    if (control == QStyle::CC_ComboBox && subControl == QStyle::SC_ComboBoxListBoxPopup && option) {
        QRect rect = option->rect;
        rect.moveLeft(m_popupX);
        return rect;
    }
    // Everything else keeps the proxied style's geometry, so the face looks
    // the same with and without this style.
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

bool PopupMenuStyle::event(QEvent* event)
{
    // QProxyStyle hands its events to the proxied style, so deleteLater()
    // would delete that one and leave this style behind.
    if (event->type() == QEvent::DeferredDelete)
        return QObject::event(event);
    return QProxyStyle::event(event);
}

// ---------------------------------------------------------------------------
// VComboBox

VComboBox::VComboBox(QWidget* parent, bool trackText, bool noStyleSheet)
    : QComboBox(parent)
    , m_customText(tr("Mixed"))
    , m_trackText(trackText)
{
    if (!noStyleSheet)
        setStyleSheet(QssLoader::load(QStringLiteral(":/brindleunits/vcombox.css")));
    setFocusPolicy(Qt::StrongFocus);

    // The model goes in before the view, so that the popup's views are
    // connected to it once and not first to the default model. (The sheet
    // stays first: the popup takes its frame from the style it is made
    // with.)
    setModel(new VComboBoxModel(this));
    m_listView = new QListView;
    setView(m_listView);

    // While the open list scrolls under a resting mouse, the highlight
    // follows the cursor without announcing a selection.
    QPointer<QAbstractItemView> listView = view();
    connect(listView->verticalScrollBar(), &QScrollBar::valueChanged, this, [listView](int) {
        if (!listView)
            return;
        const QModelIndex index = listView->indexAt(listView->viewport()->mapFromGlobal(QCursor::pos()));
        if (!index.isValid())
            return;
        // Restores the selection model's own blocked state afterwards.
        const QSignalBlocker blocker(listView->selectionModel());
        listView->setCurrentIndex(index);
    });

    if (trackText) {
        connect(this, &QComboBox::currentTextChanged, this, &VComboBox::slot_currentTextChanged);
        connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int) { m_customEditText.clear(); });
    }
}

VComboBox::~VComboBox()
{
    // The style may still be asked for during this widget's own teardown.
    if (m_popupStyle)
        m_popupStyle->deleteLater();
}

void VComboBox::setIsShowCustomText(bool on)
{
    m_isShowCustomText = on;
    if (on) {
        const QPointer<VComboBox> alive(this);
        setCurrentIndex(-1);
        // A host slot on the index change may have deleted the combo.
        if (!alive)
            return;
        // Only a pick from the list (activated) ends the display; index
        // changes made in code do not.
        connect(this, QOverload<int>::of(&QComboBox::activated), this, &VComboBox::slot_activatedChanged,
                Qt::UniqueConnection);
    }
    const bool changed = property("Mixed").toBool() != on;
    setProperty("Mixed", on);
    if (changed) {
        style()->unpolish(this);
        style()->polish(this);
    }
    update();
}

bool VComboBox::isShowCustomText() const
{
    return m_isShowCustomText;
}

void VComboBox::setCustomText(const QString& text)
{
    if (text == m_customText)
        return;
    m_customText = text;
    update();
}

QString VComboBox::customText() const
{
    return m_customText;
}

void VComboBox::setCustomEditText(const QString& text)
{
    m_customEditText = text;
    update();
}

QString VComboBox::customEditText() const
{
    return m_customEditText;
}

void VComboBox::setPlaceholderText(const QString& text)
{
    m_placeholderText = text;
}

void VComboBox::setAbnormal(bool abnormal)
{
    m_isAbnormal = abnormal;
    update();
}

void VComboBox::setEarlyStopWrite(bool earlyStop)
{
    m_earlyStopWrite = earlyStop;
}

void VComboBox::setShowPopupProperty(bool on)
{
    m_isShowPopupProperty = on;
    if (on && !m_popupStyle) {
        m_popupStyle = new PopupMenuStyle();
        setStyle(m_popupStyle);
    }
}

void VComboBox::setPopupX(int x)
{
    if (m_popupStyle)
        m_popupStyle->setPopupX(x);
}

void VComboBox::updateLanguage()
{
    setCustomText(tr("Mixed"));
}

void VComboBox::updateUI()
{
    if (m_isShowCustomText)
        setCustomText(tr("Mixed"));
}

void VComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguage();
    QComboBox::changeEvent(event);
}

void VComboBox::showPopup()
{
    // Rows of plain one-line text in one font all have the height of the
    // last; then the list measures that one row instead of laying out the
    // text of every row each time it opens.
    bool uniform = m_listView && m_listView == view() && uniformDelegate(m_listView, modelColumn());
    {
        // The list shows each item on one line; rewriting the items is not
        // a change the host needs to hear about.
        const QSignalBlocker blocker(this);
        for (int i = 0; i < count(); ++i) {
            const QString text = itemText(i);
            if (hasLineBreak(text))
                setItemText(i, withoutLineBreaks(text));
            if (uniform)
                uniform = plainRow(model()->index(i, modelColumn(), rootModelIndex()), m_listView);
        }
    }
    if (m_listView && m_listView == view())
        m_listView->setUniformItemSizes(uniform);
    // The list may have placed its rows before a style sheet gave them
    // their height (an application sheet and the combo's own meet only
    // once the popup is polished), and neither that nor the switch above
    // places them again. The popup is sized from the rows' heights, so
    // rows placed at an older pitch would run past its bottom.
    if (QAbstractItemView* list = view())
        list->doItemsLayout();
    const QPointer<VComboBox> alive(this);
    if (!m_popupReported)
        emit signal_showpopup();
    if (!alive)
        return;
    m_popupReported = false;
    QComboBox::showPopup();
}

void VComboBox::mousePressEvent(QMouseEvent* event)
{
    const QPointer<VComboBox> alive(this);
    emit signal_leave();
    if (!alive)
        return;
    // QComboBox opens the popup from inside its press handling and goes on
    // using the combo after showPopup(); a press that opens it reports the
    // opening first, so that a host may delete the combo from the report.
    if (pressOpensPopup(event)) {
        emit signal_showpopup();
        if (!alive)
            return;
        m_popupReported = true;
    }
    QComboBox::mousePressEvent(event);
    if (alive)
        m_popupReported = false;
}

// The test QComboBox makes before it opens the popup on a press.
bool VComboBox::pressOpensPopup(const QMouseEvent* event) const
{
    if (event->button() != Qt::LeftButton || QGuiApplication::styleHints()->setFocusOnTouchRelease())
        return false;
    if (view() && view()->isVisible())
        return false;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl control =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    return control == QStyle::SC_ComboBoxArrow || !isEditable();
}

void VComboBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void VComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls whatever holds the combo, never the items.
    event->ignore();
}

void VComboBox::keyPressEvent(QKeyEvent* event)
{
    if (VComboInternal::swallowNavigationKey(event))
        return;
    QComboBox::keyPressEvent(event);
}

void VComboBox::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (m_isAbnormal) {
        const QPointer<VComboBox> alive(this);
        emit signal_enter();
        if (!alive)
            return;
    }
    if (m_trackText && !m_customEditText.isEmpty())
        updateToolTipFor(m_customEditText);
}

void VComboBox::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    emit signal_leave();
}

void VComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Nothing shows at an empty size, and the style would paint into a
    // null cache pixmap.
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);

    if (hasLineBreak(option.currentText))
        option.currentText = withoutLineBreaks(option.currentText);
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        option.state &= ~QStyle::State_MouseOver;
    if (m_isAbnormal)
        option.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;

    QString text = option.currentText;
    if (!m_customEditText.isEmpty())
        text = m_customEditText;
    bool placeholderShown = false;
    if (m_isShowCustomText) {
        text = m_customText;
        option.currentIcon = QIcon();
    } else if (currentIndex() == -1 && !m_placeholderText.isEmpty()) {
        text = m_placeholderText;
        placeholderShown = true;
    }

    // The text is drawn in the widget's font, so it is measured in it too.
    const QRect area = textArea();
    const QFontMetrics metrics(painter.font());
    if (option.currentIcon.isNull() && metrics.horizontalAdvance(text) >= area.width())
        text = metrics.elidedText(text, Qt::ElideRight, area.width() - (m_earlyStopWrite ? 14 : 0));

    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    const QRect textRect = option.rect.adjusted(margin + 7, 0, -(margin + 7) - 15, 0);
    if (placeholderShown)
        painter.setPen(QColor(255, 255, 255, isEnabled() ? 76 : 22));
    else
        painter.setPen(isEnabled() ? QColor(QStringLiteral("#EFEFEF")) : QColor(QStringLiteral("#72727E")));
    painter.drawText(QRectF(textRect), text, QTextOption(Qt::AlignLeft | Qt::AlignVCenter));

    if (m_isAbnormal) {
        painter.setPen(QPen(QColor(QStringLiteral("#FEC14B")), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect().adjusted(1, 1, -1, -1)), 2.0, 2.0, Qt::AbsoluteSize);
    }
}

void VComboBox::slot_activatedChanged()
{
    setIsShowCustomText(false);
    disconnect(this, QOverload<int>::of(&QComboBox::activated), this, &VComboBox::slot_activatedChanged);
}

void VComboBox::slot_currentTextChanged(const QString& text)
{
    updateToolTipFor(text);
}

QRect VComboBox::textArea() const
{
    // The 15 px on the right are the drop-down arrow's column.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    return rect().adjusted(margin + 7, 0, -(margin + 7) - 15, 0);
}

void VComboBox::updateToolTipFor(const QString& text)
{
    if (text.isEmpty()) {
        setToolTip(QString());
        return;
    }
    setToolTip(fontMetrics().horizontalAdvance(text) >= textArea().width() ? text : QString());
}
