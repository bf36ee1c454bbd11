/*
 * Runs a scene text item through two separate cycles, pressing and editing. A press colours the
 * text; the release restores it and reports a click if the pointer is still inside the bounding
 * rectangle. While the flags equal Qt::TextEditorInteraction, the finishing key or a loss of focus
 * emits signal_editingFinished first and calls endEditing afterwards, so slots still find the item
 * in its editing state. The private object carries the state that links one event to the next.
 */
#include <tessera/textcontentitem.h>

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QColor kNormalText(230, 230, 230, 255);
const QColor kPressedText(58, 147, 252, 255);

} // namespace

class TextContentItemPrivate
{
public:
    explicit TextContentItemPrivate(TextContentItem* item)
        : q(item)
    {
    }

    bool hasBorder = false;
    bool moveEnable = false;
    // Set by the finishing key and cleared by the focus loss after it, which must not report the
    // end of editing again.
    bool finishedByKey = false;
    bool selected = false;
    TextContentItem* q;
};

TextContentItem::TextContentItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
    , d_ptr(new TextContentItemPrivate(this))
{
    init();
}

TextContentItem::TextContentItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , d_ptr(new TextContentItemPrivate(this))
{
    init();
}

TextContentItem::~TextContentItem() = default;

TextContentItemPrivate* TextContentItem::d_func()
{
    return d_ptr.data();
}

const TextContentItemPrivate* TextContentItem::d_func() const
{
    return d_ptr.data();
}

void TextContentItem::init()
{
    setDefaultTextColor(kNormalText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAcceptDrops(false);
    setAcceptHoverEvents(false);
    // Other buttons pass through to whatever lies beneath the item.
    setAcceptedMouseButtons(Qt::LeftButton);
    // Applying a format also counts as a content change, so this signal does not prove that the
    // characters differ.
    connect(document(), &QTextDocument::contentsChanged, this, &TextContentItem::signal_textchanged);
}

void TextContentItem::setHasBorder(bool hasBorder) const
{
    // The private data is not const even when the item is.
    d_ptr->hasBorder = hasBorder;
    const_cast<TextContentItem*>(this)->update();
}

void TextContentItem::setMoveEnable(bool enable) const
{
    d_ptr->moveEnable = enable;
}

void TextContentItem::setSelect(bool select)
{
    TextContentItemPrivate* d = d_func();
    if (d->selected == select)
        return;
    setDefaultTextColor(select ? kPressedText : kNormalText);
    d->selected = select;
}

int TextContentItem::type() const
{
    return Type;
}

void TextContentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (d_func()->hasBorder) {
        painter->save();
        painter->setPen(Qt::white);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
        painter->restore();
    }
    // No selection frame: the pressed look is the text colour.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsTextItem::paint(painter, &plain, widget);
}

void TextContentItem::endEditing()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    // textCursor() returned a copy, so the cleared selection reaches the item only when the cursor
    // is set back.
    setTextCursor(cursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TextContentItem::keyPressEvent(QKeyEvent* event)
{
    const bool finishKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (textInteractionFlags() == Qt::TextEditorInteraction && finishKey) {
        // Set before the signal: a slot that takes the focus away, say by opening a message box,
        // enters focusOutEvent while the editing flags are still on and would finish a second
        // time.
        d_func()->finishedByKey = true;
        // A host may delete the item from its slot.
        QPointer<TextContentItem> guard(this);
        emit signal_editingFinished();
        if (guard)
            endEditing();
        return;
    }
    // Every other key edits the text as in any text item.
    QGraphicsTextItem::keyPressEvent(event);
}

void TextContentItem::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event)
    TextContentItemPrivate* d = d_func();
    if (textInteractionFlags() == Qt::TextEditorInteraction && !d->finishedByKey) {
        QPointer<TextContentItem> guard(this);
        emit signal_editingFinished();
        if (guard)
            endEditing();
        return;
    }
    // The focus loss that follows Return or Enter ends nothing more.
    d->finishedByKey = false;
}

void TextContentItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (d_func()->moveEnable) {
        // An ignored press does not make the item the mouse grabber, so the release goes elsewhere
        // and signal_textPressed is not emitted.
        event->ignore();
        return;
    }
    setSelect(true);
    // For text without interaction and without these flags, the base class would ignore the press,
    // and the release that restores the colour would never arrive. Skipping the call leaves the
    // event accepted.
    if (flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable))
        QGraphicsTextItem::mousePressEvent(event);
}

void TextContentItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The colour is restored before the signal, because a slot may delete the item.
    setSelect(false);
    if (boundingRect().contains(event->pos())) {
        QPointer<TextContentItem> guard(this);
        emit signal_textPressed(event->scenePos());
        if (!guard)
            return;
    }
    QGraphicsTextItem::mouseReleaseEvent(event);
}
