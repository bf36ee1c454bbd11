#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

// Extreme values for setter arguments. A profile picks one kind for every
// argument of a call: the lowest, the highest, negative or not-a-number,
// an ordinary value, and "descending" (the first argument highest, the others
// lowest, so that a minimum lands above its maximum).
namespace mk {

enum Profile { Min = 0, Max = 1, Negative = 2, Normal = 3, Descending = 4, Profiles = 5 };
// The order the profiles run in: ordinary values last, so that a huge text or
// size does not stay behind for the rest of the walk.
constexpr int order[Profiles] = {Min, Max, Negative, Descending, Normal};

inline int kind(int p, int arg)
{
    if (p == Descending)
        return arg == 0 ? Max : Min;
    return p;
}

const QString& hugeString(); // 100,000 characters

inline int i(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return INT_MIN;
    case Max: return INT_MAX;
    case Negative: return -1;
    default: return 5;
    }
}
inline unsigned long long u64(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return 0;
    case Max: return std::numeric_limits<unsigned long long>::max();
    case Negative: return static_cast<unsigned long long>(-1);
    default: return 5;
    }
}
inline double d(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return -std::numeric_limits<double>::infinity();
    case Max: return std::numeric_limits<double>::infinity();
    case Negative: return std::numeric_limits<double>::quiet_NaN();
    default: return 0.5;
    }
}
inline bool b(int p, int a) { return kind(p, a) == Max || kind(p, a) == Normal; }
inline QString s(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return QString();
    case Max: return hugeString();
    case Negative: return QStringLiteral("\n\n\t-1 \u4e2d\u6587\n");
    default: return QStringLiteral("Ab 12");
    }
}
inline std::string str(int p, int a) { return s(p, a).toStdString(); }
inline QStringList sl(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return {};
    case Max: return QStringList{hugeString(), QString(), hugeString()};
    case Negative: return QStringList{QString()};
    default: return QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    }
}
inline QVector<QString> vs(int p, int a) { return sl(p, a).toVector(); }
inline QPair<QString, QString> pair(int p, int a) { return {s(p, a), s(p, a + 1)}; }
inline QColor c(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return QColor();
    case Max: return QColor(255, 255, 255, 255);
    case Negative: return QColor(0, 0, 0, 0);
    default: return QColor(200, 40, 40);
    }
}
inline QBrush brush(int p, int a) { return kind(p, a) == Min ? QBrush() : QBrush(c(p, a)); }
inline QSize sz(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return QSize(INT_MIN, INT_MIN);
    case Max: return QSize(INT_MAX, INT_MAX);
    case Negative: return QSize(-1, 0);
    default: return QSize(16, 16);
    }
}
inline QPoint pt(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return QPoint(INT_MIN, INT_MIN);
    case Max: return QPoint(INT_MAX, INT_MAX);
    case Negative: return QPoint(-1, -1);
    default: return QPoint(3, 4);
    }
}
QPixmap pix(int p, int a);
QIcon icon(int p, int a);
QFont font(int p, int a);
inline QList<int> li(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return {};
    case Max: return {INT_MAX, INT_MAX, INT_MAX};
    case Negative: return {INT_MIN, -1};
    default: return {1, 2, 3};
    }
}
inline QVector<double> vd(int p, int a)
{
    const double inf = std::numeric_limits<double>::infinity();
    switch (kind(p, a)) {
    case Min: return {};
    case Max: return {inf, -inf, 1e308};
    case Negative: return {std::numeric_limits<double>::quiet_NaN(), -1.0};
    default: return {1.0, 2.0, 3.0};
    }
}
inline QVector<QPair<quint64, int>> vpair(int p, int a)
{
    switch (kind(p, a)) {
    case Min: return {};
    case Max: return {{~0ull, INT_MAX}, {0, INT_MIN}};
    case Negative: return {{0, -1}};
    default: return {{1, 2}, {3, 4}};
    }
}
// Enumerations: the first enumerator and the value 1 (out-of-range values
// would only exercise undefined behaviour in the caller).
template <class E>
E e(int p, int a)
{
    return kind(p, a) == Min || kind(p, a) == Negative ? E{} : static_cast<E>(1);
}
// An lvalue for setters that take a non-const reference.
template <class T>
T& lv(T value)
{
    static T stored;
    stored = value;
    return stored;
}

} // namespace mk
