#pragma once

// Bounds for host-given sizes, spacings, margins and offsets. A widget
// clamps such values once, where they come in, so that the sums and products
// of its layout and painting stay within int and within what a backing store
// or pixmap can hold.

#include <QSize>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tessera::bounds {

// The largest edge a widget may take (Qt's own limit for widget sizes).
constexpr int kMaxWidgetEdge = QWIDGETSIZE_MAX;

// The largest edge of a picture a widget scales or paints into: far above any
// screen, far below what would exhaust memory (4096 x 4096 ARGB = 64 MiB).
constexpr int kMaxPictureEdge = 4096;

// An offset or a position inside a widget: small enough that a handful of them
// added to a widget edge cannot overflow.
constexpr int kMaxSpacing = 1 << 20;

// A spacing, margin or padding: a gap that widens the widget itself, so it is
// kept to what a screen can show; a few of them beside a picture of the
// largest edge still give a window a backing store can hold.
constexpr int kMaxGap = 1024;

constexpr int spacing(int value) { return std::clamp(value, 0, kMaxGap); }

// A signed offset (a position that may lie left of or above the origin).
constexpr int offset(int value) { return std::clamp(value, -kMaxSpacing, kMaxSpacing); }

constexpr int edge(int value) { return std::clamp(value, 0, kMaxWidgetEdge); }

inline QSize size(const QSize &s) { return QSize(edge(s.width()), edge(s.height())); }

constexpr int pictureEdge(int value) { return std::clamp(value, 0, kMaxPictureEdge); }

inline QSize pictureSize(const QSize &s) { return QSize(pictureEdge(s.width()), pictureEdge(s.height())); }

// A font weight as QFont takes it (0..99).
constexpr int fontWeight(int value) { return std::clamp(value, 0, 99); }

// Saturating int arithmetic for layout sums.
constexpr int add(int a, int b)
{
    const std::int64_t sum = std::int64_t(a) + b;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int mul(int a, int b)
{
    const std::int64_t product = std::int64_t(a) * b;
    return int(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// |value| without the overflow of qAbs(INT_MIN).
constexpr int magnitude(int value)
{
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (value < 0 ? -value : value);
}

// A finite double, or the fallback for NaN and the infinities.
inline double finite(double value, double fallback = 0.0) { return std::isfinite(value) ? value : fallback; }

} // namespace tessera::bounds
