#pragma once

#include <tessera/tessera_global.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>

// Line edit for a decimal number with a fixed number of decimals, a range and
// an optional unit suffix. Every change is checked as it happens (at most six
// integer digits, at most decimals() digits after the point, a minus sign only
// where the range or the decimals allow it) and a refused change is undone at
// once. When editing ends the number is clamped to the range, written with
// exactly decimals() digits and the suffix, and signal_editingFinished() goes
// out. Range, decimals and suffix apply from the next change or end of
// editing; they never rewrite the shown text themselves.
class TESSERA_EXPORT NumericLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumericLineEdit(QWidget* parent = nullptr);
    ~NumericLineEdit() override;

    void setRange(double min, double max);
    void setMinRange(double min);
    void setMaxRange(double max);
    double minRange() const;
    double maxRange() const;
    // 0 means integers; negative values are ignored, and more than
    // DBL_MAX_10_EXP + DBL_DIG decimals give that many.
    void setDecimals(int decimals);
    int decimals() const;
    void setSuffix(const QString& suffix);
    QString suffix() const;

    // Shows v clamped and formatted, with the suffix; no signal.
    void setValue(double v);
    // Hides QLineEdit::setText: the text is checked as if typed, then clamped,
    // formatted and announced like the end of an edit.
    void setText(QString text);
    // Hides QLineEdit::text: the shown text without a trailing suffix.
    QString text() const;
    // text() as a number; 0.0 with ok false when it is none.
    double getValue(bool& ok) const;
    double getValue() const;

signals:
    void signal_editingFinished();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onTextChanged(const QString& text);
    void onEditingFinished();

private:
    QString withoutSuffix(const QString& text, bool* hadSuffix = nullptr) const;
    double clamped(double value) const;
    QString format(double value) const;
    bool accepts(const QString& number) const;
    template <class Handler>
    void holdingFinished(Handler&& handler);
    void reportFinished();

    double m_minRange = 0.0;
    double m_maxRange = 100.0;
    int m_decimals = 2;
    QString m_suffix;
    QString m_lastText;
    bool m_isSetting = false;
    // QLineEdit goes on after its editingFinished; while its focus-out or key
    // handling runs, signal_editingFinished waits for that to return.
    bool m_holdFinished = false;
    bool m_finishedHeld = false;
    // The canonical number of the last finished edit or setValue, without the
    // suffix; empty before the first one.
    QString m_lastNumber;
    // The compiled change-check pattern and what it was built for.
    mutable QRegularExpression m_pattern;
    mutable int m_patternKey = -2;
};
