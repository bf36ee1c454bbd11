/*
 * Joins the entries of the class families into one list and supplies shared test values: a huge
 * string, pixmaps, icons and fonts. In the value helpers, p is the profile and a the argument's
 * position, and kind() turns them into the case to build.
 */
#include "registry.h"
#include "values.h"

#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace monkey {

void add_root(QVector<Entry>& r);
void add_brindleunits(QVector<Entry>& r);
void add_widgets(QVector<Entry>& r);

const QVector<Entry>& registry()
{
    // Filled once, on the first call; the order of the add_ calls fixes the order of the entries.
    static const QVector<Entry> entries = [] {
        QVector<Entry> r;
        add_root(r);
        add_brindleunits(r);
        add_widgets(r);
        return r;
    }();
    return entries;
}

QWidget* delegateHost(QObject* delegate, QWidget* parent)
{
    auto* view = new QListView(parent);
    auto* model = new QStringListModel(QStringList{QStringLiteral("one"), mk::hugeString(), QString()}, view);
    view->setModel(model);
    // A view does not own its delegate, so the parent is set here. The delegate setters also rely
    // on it to find the delegate with findChild().
    delegate->setParent(view);
    view->setItemDelegate(static_cast<QAbstractItemDelegate*>(delegate));
    return view;
}

} // namespace monkey

namespace mk {

const QString& hugeString()
{
    static const QString text = [] {
        QString s;
        s.reserve(100000);
        const QString piece = QStringLiteral("Wide \u4e2d\u6587 text 0123456789 ");
        while (s.size() < 100000)
            s += piece;
        // The loop may overshoot by part of a piece; this makes the length exactly 100000.
        s.truncate(100000);
        return s;
    }();
    return text;
}

QPixmap pix(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return QPixmap();
    case Max: {
        QPixmap big(1500, 1500);
        big.fill(Qt::blue);
        return big;
    }
    case Negative: return QPixmap(1, 1);
    default: {
        QPixmap small(16, 16);
        small.fill(Qt::red);
        return small;
    }
    }
}

QIcon icon(int p, int a)
{
    return kind(p, a) == Min ? QIcon() : QIcon(pix(p, a));
}

QFont font(int p, int a)
{
    QFont f;
    switch (kind(p, a)) {
    case Max: f.setPixelSize(2000); break;
    case Negative: f.setPointSizeF(0.01); break;
    default: break;
    }
    return f;
}

} // namespace mk
