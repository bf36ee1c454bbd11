#include <tessera/brindleunits/colortoolbutton.h>

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStyle>

namespace Tessera {

namespace {

// Built on first use and never changed afterwards.
const QHash<int, QString>& colorObjectNames()
{
    static const QHash<int, QString> names = {
        {PreviewColor, QStringLiteral("PreviewLabel")}, {RedColor, QStringLiteral("RedLabel")},
        {GreenColor, QStringLiteral("GreenLabel")},     {BlueColor, QStringLiteral("BlueLabel")},
        {YellowColor, QStringLiteral("YellowLabel")},   {CyanColor, QStringLiteral("CyanLabel")},
        {PurpleColor, QStringLiteral("PurpleLabel")},   {WhiteColor, QStringLiteral("WhiteLabel")},
    };
    return names;
}

} // namespace

ColorToolButton::ColorToolButton(QWidget* parent)
    : QToolButton(parent)
    , m_colorLabel(nullptr)
    , m_colorLabelSize(30, 24)
{
    initUi();
}

ColorToolButton::~ColorToolButton() = default;

void ColorToolButton::initUi()
{
    m_colorLabel = new QLabel(this);
    m_colorLabel->setFixedSize(m_colorLabelSize);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_colorLabel, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    setCheckable(true);
}

void ColorToolButton::setColorStyleSheet(Tessera::ShowColor color)
{
    const auto& names = colorObjectNames();
    const auto found = names.constFind(int(color));
    if (found == names.constEnd() || m_colorLabel->objectName() == found.value())
        return;
    m_colorLabel->setObjectName(found.value());
    // The sheet matches the label by its name: re-polish so a label already
    // on screen switches its mark now rather than at some later polish.
    if (m_colorLabel->testAttribute(Qt::WA_WState_Polished)) {
        m_colorLabel->style()->unpolish(m_colorLabel);
        m_colorLabel->style()->polish(m_colorLabel);
        m_colorLabel->update();
    }
}

void ColorToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A receiver may delete the button in reply; then there is nobody left
    // to finish the release.
    QPointer<ColorToolButton> self(this);
    emit siganl_releaseCompleted();
    if (!self)
        return;
    QToolButton::mouseReleaseEvent(event);
}

} // namespace Tessera
