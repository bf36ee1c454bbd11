#include <tessera/nstylebutton.h>

#include "tessera/private/bounds.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QtMath>

#include <cmath>
#include <cstring>

namespace {

constexpr int kDisabledAlpha = 76;

// Faces up to this many bytes are shared between buttons through the
// process-wide pixmap cache, so a new button with a known look paints from
// it at once; larger ones are kept by their button only.
constexpr int kSharedFaceBytes = 256 * 1024;

} // namespace

NStyleButton::NStyleButton(QWidget* parent)
    : QPushButton(parent)
{
    setClassicStyle(Style_Default);
}

NStyleButton::NStyleButton(const QString& text, QWidget* parent)
    : NStyleButton(parent)
{
    QAbstractButton::setText(text);
}

NStyleButton::~NStyleButton() = default;

QColor NStyleButton::getDisableColor(QColor color) const
{
    color.setAlpha(kDisabledAlpha);
    return color;
}

void NStyleButton::setRoleColor(StateColors& role, const QColor& color, int status, bool isBackground)
{
    switch (status) {
    case Status_Normal:
        role.normal = color;
        role.disabled = getDisableColor(color);
        break;
    case Status_Hover:
        role.hover = color;
        break;
    case Status_Pressed:
        role.pressed = color;
        break;
    case Status_Disabled:
        role.disabled = color;
        break;
    case Status_NormalDerived:
        role.normal = color;
        role.hover = color.lighter(120);
        role.pressed = isBackground ? color.darker(130) : color.lighter(70);
        break;
    case Status_AllStates:
        role.normal = color;
        role.hover = color;
        role.pressed = color;
        break;
    default:
        role.normal = color;
        break;
    }
}

void NStyleButton::setBackgroundColor(const QColor& color, NStyleButton::StyleStatusType status)
{
    setRoleColor(m_background, color, status, true);
}

void NStyleButton::setBorderColor(const QColor& color, NStyleButton::StyleStatusType status)
{
    setRoleColor(m_border, color, status, false);
}

void NStyleButton::setTextColor(const QColor& color, NStyleButton::StyleStatusType status)
{
    setRoleColor(m_text, color, status, false);
}

void NStyleButton::setStyleIconPath(const QString& path, NStyleButton::StyleStatusType status)
{
    const QIcon icon(path);
    switch (status) {
    case Status_Hover:
        m_hoverIcon = icon;
        break;
    case Status_Pressed:
        m_pressedIcon = icon;
        break;
    case Status_Disabled:
        m_disabledIcon = icon;
        break;
    default:
        m_normalIcon = icon;
        break;
    }
}

void NStyleButton::setClassicStyle(NStyleButton::ClassicStyle style)
{
    for (StateColors* role : {&m_background, &m_border, &m_text}) {
        role->normal = Qt::transparent;
        role->hover = Qt::transparent;
        role->pressed = Qt::transparent;
    }
    m_borderWidth = 0.0;

    // Normal colour with its disabled form, then hover and pressed.
    auto set = [this](StateColors& role, const QColor& normal, const QColor& hover, const QColor& pressed) {
        role.normal = normal;
        role.disabled = getDisableColor(normal);
        role.hover = hover;
        role.pressed = pressed;
    };

    switch (int(style)) {
    case Style_Default:
        set(m_background, QColor(47, 47, 50), QColor(205, 205, 205), QColor(255, 255, 255));
        set(m_border, QColor(219, 219, 219), QColor(205, 205, 205), QColor(255, 255, 255));
        set(m_text, QColor(234, 234, 234), QColor(64, 64, 71), QColor(64, 64, 71));
        m_borderWidth = 1.0;
        m_padding = 10;
        break;
    case Style_Primary:
        set(m_background, QColor(47, 84, 235), QColor(24, 144, 255), QColor(29, 57, 196));
        set(m_text, QColor(234, 238, 253), QColor(231, 244, 255), QColor(172, 182, 233));
        m_padding = 10;
        break;
    case Style_Link:
        // The disabled text colour is left as the previous look had it.
        m_text.normal = QColor(QStringLiteral("#3A93FC"));
        m_text.hover = QColor(QStringLiteral("#43A5FF"));
        m_text.pressed = QColor(QStringLiteral("#2F54EB"));
        break;
    case Style_LinkTight:
        set(m_text, QColor(58, 147, 252), QColor(67, 165, 255), QColor(47, 84, 235));
        m_padding = 0;
        break;
    case Style_Flat:
        m_background.hover = QColor(56, 56, 56);
        m_background.pressed = QColor(76, 76, 76);
        m_radius = 1.0;
        m_borderWidth = 1.0;
        break;
    default:
        m_text.normal = QColor(234, 234, 234);
        break;
    }
}

void NStyleButton::setRadius(double radius)
{
    // A radius that is not a number or negative has no shape: kept as it was.
    if (!std::isfinite(radius) || radius < 0.0)
        return;
    m_radius = radius;
}

void NStyleButton::setBorderWidth(double width)
{
    // Not a number keeps the border; any width beyond a widget is as good as
    // the largest spacing. Zero or less still means no border.
    if (std::isnan(width))
        return;
    m_borderWidth = std::min(width, double(tessera::bounds::kMaxSpacing));
}

void NStyleButton::setPadding(int padding)
{
    m_padding = tessera::bounds::spacing(padding);
}

void NStyleButton::setFontFamily(const QString& family)
{
    m_fontFamily = family;
}

void NStyleButton::setStyleButtonIconSize(const QSize& size)
{
    // An invalid size still means "the icon's own size"; a valid one is
    // bounded to what a picture may take.
    m_iconSize = size.isValid() ? tessera::bounds::pictureSize(size) : QSize();
}

QColor NStyleButton::currentColor(const StateColors& role) const
{
    if (!isEnabled())
        return role.disabled;
    if (m_pressed && !m_pressedOutside && role.pressed.isValid())
        return role.pressed;
    if (m_hovered)
        return role.hover.isValid() ? role.hover : role.normal;
    return role.normal;
}

QColor NStyleButton::backgroundColor() const
{
    return currentColor(m_background);
}

QColor NStyleButton::borderColor() const
{
    return currentColor(m_border);
}

QColor NStyleButton::textColor() const
{
    return currentColor(m_text);
}

QIcon NStyleButton::getStyleIcon() const
{
    if (!isEnabled() && !m_disabledIcon.isNull())
        return m_disabledIcon;
    // The pressed face stays while the button is held, even outside it.
    if (m_pressed && !m_pressedIcon.isNull())
        return m_pressedIcon;
    if (m_hovered)
        return m_hoverIcon.isNull() ? m_normalIcon : m_hoverIcon;
    return m_normalIcon;
}

QPainterPath NStyleButton::getDrawPath(const QRectF& rect, double radius) const
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
    return path;
}

QSize NStyleButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QSize iconSize(0, 0);
    const QIcon icon = getStyleIcon();
    if (!icon.isNull()) {
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty())
            iconSize = icon.actualSize(sizes.first(), QIcon::Normal, QIcon::Off);
    }
    using tessera::bounds::add;
    const int width = add(add(iconSize.width(), textSize.width()), 2 * add(m_padding, frame));
    const int height = add(qMax(textSize.height(), iconSize.height()), 2 * frame);
    return QSize(width, height);
}

void NStyleButton::mousePressEvent(QMouseEvent* event)
{
    // The base handler emits pressed(), whose receiver may delete the button.
    const QPointer<NStyleButton> alive(this);
    QPushButton::mousePressEvent(event);
    if (!alive)
        return;
    m_pressed = true;
    update();
}

void NStyleButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Likewise released() and clicked().
    const QPointer<NStyleButton> alive(this);
    QPushButton::mouseReleaseEvent(event);
    if (!alive)
        return;
    m_pressed = false;
    update();
}

void NStyleButton::mouseMoveEvent(QMouseEvent* event)
{
    m_pressedOutside = !rect().contains(event->pos());
    QPushButton::mouseMoveEvent(event);
}

void NStyleButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    m_hovered = true;
    m_pressedOutside = false;
    update();
}

void NStyleButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void NStyleButton::paintFace(QPainter& painter, const QColor& fill, const QColor& border, const QIcon& icon,
                             const QRect& iconRect) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(fill);
    painter.drawRoundedRect(rect(), m_radius, m_radius, Qt::AbsoluteSize);

    if (m_borderWidth > 0) {
        painter.setPen(QPen(border, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double half = m_borderWidth / 2.0;
        painter.drawPath(getDrawPath(QRectF(rect()).adjusted(half, half, -half, -half), m_radius));
    }

    if (!icon.isNull())
        painter.drawPixmap(iconRect, icon.pixmap(iconRect.size(), QIcon::Normal, QIcon::Off));
}

void NStyleButton::paintEvent(QPaintEvent* /*event*/)
{
    const double opacity = isEnabled() ? 1.0 : 0.3;
    const QColor fill = isChecked() ? m_background.pressed : backgroundColor();
    const QColor border = m_borderWidth > 0 ? borderColor() : QColor();

    QRect textRect = rect();
    QRect iconRect;
    const QIcon icon = getStyleIcon();
    if (!icon.isNull()) {
        const QSize size = m_iconSize.isValid()
            ? m_iconSize
            : tessera::bounds::pictureSize(icon.actualSize(rect().size(), QIcon::Normal, QIcon::Off));
        iconRect = QRect(QPoint(0, 0), size);
        iconRect.moveCenter(rect().center());
        if (!text().isEmpty())
            iconRect.moveLeft(m_padding);
        textRect.setLeft(tessera::bounds::add(textRect.left(), tessera::bounds::add(size.width(), m_padding)));
    }

    QPainter painter(this);
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::Antialiasing);

    // The face is drawn once per look and size and then copied: the rounded
    // fill and border are the costly part of a paint, and they only change
    // with their inputs. Layers composed in a transparent picture and then
    // laid over the button give the same pixels as drawn in place.
    const double dpr = devicePixelRatioF();
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    const bool cacheable = pixels.width() > 0 && pixels.height() > 0
        && pixels.width() <= tessera::bounds::kMaxPictureEdge && pixels.height() <= tessera::bounds::kMaxPictureEdge;
    if (!cacheable) {
        paintFace(painter, fill, border, icon, iconRect);
    } else {
        FaceKey key;
        std::memset(&key, 0, sizeof key); // no stray padding bytes in the key
        key.width = width();
        key.height = height();
        key.devicePixelRatio = dpr;
        key.opacity = opacity;
        key.radius = m_radius;
        key.borderWidth = m_borderWidth;
        key.fillValid = fill.isValid();
        key.fill = fill.isValid() ? quint64(fill.rgba64()) : 0;
        key.borderValid = border.isValid();
        key.border = border.isValid() ? quint64(border.rgba64()) : 0;
        key.iconKey = icon.isNull() ? 0 : icon.cacheKey();
        key.iconX = iconRect.x();
        key.iconY = iconRect.y();
        key.iconWidth = iconRect.width();
        key.iconHeight = iconRect.height();
        const QByteArray bytes(reinterpret_cast<const char*>(&key), int(sizeof key));
        if (m_face.isNull() || bytes != m_faceKey) {
            const QString sharedKey = QStringLiteral("tessera.NStyleButton.face.") + QString::fromLatin1(bytes.toHex());
            const bool shared = qint64(pixels.width()) * pixels.height() * 4 <= kSharedFaceBytes;
            if (!shared || !QPixmapCache::find(sharedKey, &m_face)) {
                QPixmap face(pixels);
                face.setDevicePixelRatio(dpr);
                face.fill(Qt::transparent);
                QPainter facePainter(&face);
                facePainter.setOpacity(opacity);
                paintFace(facePainter, fill, border, icon, iconRect);
                facePainter.end();
                m_face = face;
                if (shared)
                    QPixmapCache::insert(sharedKey, m_face);
            }
            m_faceKey = bytes;
        }
        painter.setOpacity(1.0); // the face carries its opacity already
        painter.drawPixmap(0, 0, m_face);
        painter.setOpacity(opacity);
    }

    QFont textFont = font();
    textFont.setFamily(m_fontFamily);
    painter.setFont(textFont);
    // The fade folded into the text colour gives the same pixels as the
    // painter's opacity, on the raster engine's fast glyph-blending path.
    QColor ink = textColor();
    if (ink.isValid() && opacity < 1.0) {
        ink.setAlphaF(ink.alphaF() * opacity);
        painter.setOpacity(1.0);
    }
    painter.setPen(ink);
    painter.drawText(textRect, Qt::AlignCenter, text());
}
