/*
 * Passes the parent on to QDialog and adds no behaviour of its own.
 */
#include <tessera/vmessagebox.h>

VMessageBox::VMessageBox(QWidget* parent)
    : QDialog(parent)
{
}

VMessageBox::~VMessageBox() = default;
