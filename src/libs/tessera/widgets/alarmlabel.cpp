#include <tessera/widgets/alarmlabel.h>

#include <QStyle>
#include <QVariant>

#include <utility>

namespace Tessera {

namespace {

// Sets the state property a style sheet matches and re-polishes only when the
// value changed: polishing re-resolves the whole sheet for the widget, which
// is too costly to do for every refresh of an unchanged status.
void setStateProperty(QLabel* label, const char* name, const QString& value)
{
    const QVariant current = label->property(name);
    if (current.isValid() && current.toString() == value)
        return;
    label->setProperty(name, value);
    QStyle* style = label->style();
    style->unpolish(label);
    style->polish(label);
    label->update();
}

} // namespace

AlarmLabel::AlarmLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight);
}

AlarmLabel::~AlarmLabel() = default;

void AlarmLabel::setShowText(const QString& text)
{
    m_showText = text;
    QLabel::setText(m_showText + m_unit);
}

void AlarmLabel::setUnit(QString unit)
{
    m_unit = std::move(unit);
}

void AlarmLabel::setStatus(int status)
{
    m_status = status;
    QString value = QStringLiteral("null");
    switch (status) {
    case 0:
        value = QStringLiteral("normal");
        break;
    case 1:
        value = QStringLiteral("warning");
        break;
    case 2:
        value = QStringLiteral("fault");
        break;
    default:
        break;
    }
    setStateProperty(this, "alarmLabel", value);
}

int AlarmLabel::status() const
{
    return m_status;
}

void AlarmLabel::setMode(int mode)
{
    m_mode = mode;
}

int AlarmLabel::getMode() const
{
    return m_mode;
}

PointLabel::PointLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight);
}

PointLabel::~PointLabel() = default;

void PointLabel::setLableStatus(int status)
{
    QString value = QStringLiteral("null");
    if (status == 1)
        value = QStringLiteral("normal");
    else if (status == 2)
        value = QStringLiteral("alarm");
    setStateProperty(this, "pointLabel", value);
}

} // namespace Tessera
