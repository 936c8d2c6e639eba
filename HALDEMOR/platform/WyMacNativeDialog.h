// What the dialog base class makes for a dialog that becomes a native sheet.
// Linux has no sheets to set up: it only holds the dialog.
#pragma once
#include "HaldemorExport.h"

class QDialog;

class HALDEMOR_EXPORT CWyMacNativeDialog
{
public:
  // Keeps the dialog without owning it.
  explicit CWyMacNativeDialog(QDialog* dialog);

  // Nothing to apply here, static dialog or not.
  void init(bool staticDialog);

  QDialog* dialog() const;

private:
  QDialog* m_pDialog;
};
