#include <tessera/brindleunits/remarkedit.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

// Room kept free at the right end of the field.
constexpr int kTextRoom = 5;
// The weighted budget of one remark.
constexpr double kBudget = 30.0;

double characterWeight(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 0x4E00 && u <= 0x9FA5)
        return 2.0;
    if (u >= 'A' && u <= 'Z')
        return 1.25;
    if (u >= 'a' && u <= 'z')
        return 1.12;
    return 1.0;
}

} // namespace

ReMarkEdit::ReMarkEdit(QWidget* parent)
    : QLineEdit(parent)
{
    installEventFilter(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(22);
    setAlignment(Qt::AlignLeft);
    setObjectName(QStringLiteral("PowerRemarkLineEdit"));
    // One to 255 characters, none of those a file name may not hold.
    const QRegExp pattern(QStringLiteral("^[^/\\\\:\\*\\?\"\\<\\>\\|\\\\]{1,255}$"), Qt::CaseSensitive);
    setValidator(new QRegExpValidator(pattern, this));
    setMaxLength(30);
    connect(this, &QLineEdit::returnPressed, this, [this] { clearFocus(); });
    connect(this, &QLineEdit::textChanged, this, &ReMarkEdit::slot_textChange);
}

ReMarkEdit::~ReMarkEdit() = default;

void ReMarkEdit::setRemark(const QString& remark)
{
    const QFontMetricsF metrics(font());
    const qreal available = qMax(0, width() - kTextRoom);
    setText(metrics.elidedText(remark, Qt::ElideMiddle, available));
    setToolTip(metrics.horizontalAdvance(remark) > available ? remark : QString());
    // After setText: the change handler has just taken the elided text as
    // the remark, and the full remark must win.
    m_remark = remark;
}

QString ReMarkEdit::remark() const
{
    return m_remark;
}

bool ReMarkEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        if (event->type() == QEvent::FocusIn) {
            setText(m_remark);
        } else if (event->type() == QEvent::FocusOut) {
            QString remark = m_remark.trimmed();
            // A host may delete the edit from its slot; then the event
            // must not reach it either.
            const QPointer<ReMarkEdit> alive(this);
            emit signal_remarkChanged(remark);
            if (!alive)
                return true;
            setRemark(remark);
        }
    }
    // The base handling always follows.
    return false;
}

void ReMarkEdit::slot_textChange(const QString& text)
{
    double total = 0.0;
    QString prefix;
    bool dropping = false;
    for (const QChar c : text) {
        total += characterWeight(c);
        if (!dropping && (total < kBudget || qFuzzyCompare(total, kBudget)))
            prefix.append(c);
        else
            dropping = true;
    }
    if (total <= kBudget) {
        m_remark = text;
        return;
    }
    // Over budget: back to the last remark that fitted (or, when there is
    // none yet, to the part of this text that does). That text is inside
    // the budget, so the change it causes ends here.
    if (m_remark.isEmpty())
        m_remark = prefix;
    setText(m_remark);
}
