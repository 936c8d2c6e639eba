/*
 * Stores the dialog pointer and returns it; init does nothing.
 */
#include "platform/WyMacNativeDialog.h"

CWyMacNativeDialog::CWyMacNativeDialog(QDialog* dialog) : m_pDialog(dialog) {}

void CWyMacNativeDialog::init(bool) {}

QDialog* CWyMacNativeDialog::dialog() const
{
  return m_pDialog;
}
