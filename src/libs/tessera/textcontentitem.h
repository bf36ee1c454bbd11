#pragma once

#include <tessera/tessera_global.h>

#include <QGraphicsTextItem>
#include <QPointF>
#include <QScopedPointer>

class TextContentItemPrivate;

// Text item for a graphics scene: light-grey text that turns blue while
// pressed, an optional white border, and editing that the host starts by
// switching on Qt::TextEditorInteraction and that ends on Return, Enter or
// loss of focus (signal_editingFinished, once). A click released on the text
// emits signal_textPressed with the scene position.
class TESSERA_EXPORT TextContentItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 23 };

    explicit TextContentItem(const QString& text, QGraphicsItem* parent = nullptr);
    explicit TextContentItem(QGraphicsItem* parent = nullptr);
    ~TextContentItem() override;

    // The flags live in the private data, hence const.
    void setHasBorder(bool hasBorder) const;
    // With moving enabled a press is left to the parent or the scene, which
    // may then move the item; the text is neither selected nor coloured.
    void setMoveEnable(bool enable) const;
    // The pressed look: blue text for true, light grey for false.
    void setSelect(bool select);

    int type() const override;

signals:
    void signal_textchanged();
    void signal_editingFinished();
    void signal_textPressed(QPointF pos);

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void init();
    // Selection cleared, editing switched off.
    void endEditing();
    TextContentItemPrivate* d_func();
    const TextContentItemPrivate* d_func() const;

    QScopedPointer<TextContentItemPrivate> d_ptr;
};
