#include <tessera/brindleunits/numericlineedit.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace {

// More decimals than a double can carry only cost memory and time when the
// number is written out; QDoubleSpinBox stops at the same count.
constexpr int kMaxDecimals = DBL_MAX_10_EXP + DBL_DIG;

} // namespace

NumericLineEdit::NumericLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &NumericLineEdit::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &NumericLineEdit::onEditingFinished);
}

NumericLineEdit::~NumericLineEdit() = default;

// A bound that is not a number makes no sense; the last one stays. An
// infinite bound means no bound on that side.
void NumericLineEdit::setRange(double min, double max)
{
    setMinRange(min);
    setMaxRange(max);
}

void NumericLineEdit::setMinRange(double min)
{
    if (std::isnan(min))
        return;
    m_minRange = min;
}

void NumericLineEdit::setMaxRange(double max)
{
    if (std::isnan(max))
        return;
    m_maxRange = max;
}

double NumericLineEdit::minRange() const
{
    return m_minRange;
}

double NumericLineEdit::maxRange() const
{
    return m_maxRange;
}

void NumericLineEdit::setDecimals(int decimals)
{
    if (decimals < 0)
        return;
    m_decimals = qMin(decimals, kMaxDecimals);
}

int NumericLineEdit::decimals() const
{
    return m_decimals;
}

void NumericLineEdit::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
}

QString NumericLineEdit::suffix() const
{
    return m_suffix;
}

QString NumericLineEdit::withoutSuffix(const QString& text, bool* hadSuffix) const
{
    const bool has = !m_suffix.isEmpty() && text.endsWith(m_suffix, Qt::CaseSensitive);
    if (hadSuffix)
        *hadSuffix = has;
    return has ? text.left(text.size() - m_suffix.size()) : text;
}

double NumericLineEdit::clamped(double value) const
{
    if (value < m_minRange)
        return m_minRange;
    if (value > m_maxRange)
        return m_maxRange;
    return value;
}

QString NumericLineEdit::format(double value) const
{
    // Truncating through std::trunc rather than an int cast keeps numbers
    // beyond the int range defined; for everything else it is the same.
    QString result = m_decimals > 0 ? QString::number(value, 'f', m_decimals)
                                    : QString::number(std::trunc(value), 'f', 0);
    // A value that rounds to zero is written without a sign ("-0.00" would
    // read as a negative number in a range that has none).
    if (result.startsWith(QLatin1Char('-')) && result.toDouble() == 0.0)
        result.remove(0, 1);
    return result;
}

void NumericLineEdit::setValue(double v)
{
    // Not a number, or an infinity that no bound catches: nothing to show,
    // the text stays.
    const double value = clamped(v);
    if (!std::isfinite(value))
        return;
    const QString formatted = format(value);
    m_isSetting = true;
    QLineEdit::setText(formatted + m_suffix);
    m_isSetting = false;
    // The shown number is the one a refused keystroke falls back to.
    m_lastText = formatted;
    m_lastNumber = formatted;
}

void NumericLineEdit::setText(QString text)
{
    onTextChanged(text);
    onEditingFinished();
}

QString NumericLineEdit::text() const
{
    return withoutSuffix(QLineEdit::text());
}

double NumericLineEdit::getValue(bool& ok) const
{
    const double value = text().toDouble(&ok);
    return ok ? value : 0.0;
}

double NumericLineEdit::getValue() const
{
    bool ok = false;
    return getValue(ok);
}

void NumericLineEdit::onTextChanged(const QString& text)
{
    if (m_isSetting)
        return;

    const int position = cursorPosition();
    bool hadSuffix = false;
    const QString number = withoutSuffix(text, &hadSuffix);

    // The corrected text reports itself through textChanged, from which a
    // host may delete the edit.
    const QPointer<NumericLineEdit> alive(this);
    m_isSetting = true;
    if (!accepts(number)) {
        QLineEdit::setText(m_lastText + m_suffix);
        if (!alive)
            return;
        setCursorPosition(qMax(0, qMin(position - 1, m_lastText.size())));
    } else {
        m_lastText = number;
        QLineEdit::setText(hadSuffix && !number.isEmpty() ? number + m_suffix : number);
        if (!alive)
            return;
        setCursorPosition(position);
    }
    m_isSetting = false;
}

bool NumericLineEdit::accepts(const QString& number) const
{
    // The pattern depends only on the decimals and on whether the range
    // reaches below zero; it is compiled once per change of those.
    const int key = m_decimals == 0 ? (m_minRange < 0.0 ? -1 : 0) : m_decimals;
    if (key != m_patternKey) {
        QString pattern;
        if (m_decimals == 0)
            pattern = m_minRange < 0.0 ? QStringLiteral("^-?\\d{0,6}$") : QStringLiteral("^\\d{0,6}$");
        else
            pattern = QStringLiteral("^-?\\d{0,6}(\\.\\d{0,%1})?$").arg(m_decimals);
        m_pattern.setPattern(pattern);
        m_pattern.optimize();
        m_patternKey = key;
    }
    return m_pattern.match(number).hasMatch();
}

void NumericLineEdit::focusOutEvent(QFocusEvent* event)
{
    holdingFinished([&] { QLineEdit::focusOutEvent(event); });
}

void NumericLineEdit::keyPressEvent(QKeyEvent* event)
{
    holdingFinished([&] { QLineEdit::keyPressEvent(event); });
}

template <class Handler>
void NumericLineEdit::holdingFinished(Handler&& handler)
{
    const QPointer<NumericLineEdit> alive(this);
    const bool outer = !m_holdFinished;
    m_holdFinished = true;
    handler();
    if (!alive || !outer)
        return;
    m_holdFinished = false;
    if (m_finishedHeld) {
        m_finishedHeld = false;
        emit signal_editingFinished();
    }
}

void NumericLineEdit::reportFinished()
{
    if (m_holdFinished)
        m_finishedHeld = true;
    else
        emit signal_editingFinished();
}

void NumericLineEdit::onEditingFinished()
{
    // A host may delete the edit from its slot; nothing runs after the signal.
    const QString shown = QLineEdit::text();
    if (shown.isEmpty()) {
        reportFinished();
        return;
    }
    const QPointer<NumericLineEdit> alive(this);
    bool ok = false;
    const double value = withoutSuffix(shown).toDouble(&ok);
    if (!ok) {
        // Only a lone sign or point gets here ("-", ".", "-."). The last
        // accepted text is that very prefix, so showing it would leave a
        // non-number behind: the last finished number comes back instead.
        m_lastText = m_lastNumber;
        m_isSetting = true;
        QLineEdit::setText(m_lastNumber.isEmpty() ? QString() : m_lastNumber + m_suffix);
        if (!alive)
            return;
        m_isSetting = false;
    } else {
        // Not guarded: the change check takes the canonical number as the
        // last accepted text (or refuses it and keeps the previous one).
        const QString formatted = format(clamped(value));
        QLineEdit::setText(formatted + m_suffix);
        if (!alive)
            return;
        if (m_lastText == formatted)
            m_lastNumber = formatted;
    }
    reportFinished();
}
