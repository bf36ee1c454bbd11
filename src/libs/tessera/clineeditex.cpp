#include <tessera/clineeditex.h>

#include <QTimer>

CLineEditEx::CLineEditEx(QWidget* parent)
    : QLineEdit(parent)
{
}

CLineEditEx::~CLineEditEx() = default;

void CLineEditEx::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the focusing click has placed the cursor, or it would undo the
    // selection again.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
