/*
 * Defines construction and destruction; editing behaviour is left entirely to QLineEdit.
 */
#include <tessera/brindleunits/vlineedit.h>

VLineEdit::VLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

VLineEdit::~VLineEdit() = default;
