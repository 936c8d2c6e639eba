// CWyDlgEncoding: the modal "Open With Encoding" dialog, in which the user
// picks the code page a drawing's texts are read in.
#pragma once
#include "core/WyString.h"
#include "root/OdCodePage.h"
#include "services/widgets/WyDialog.h"

class QComboBox;

class CWyDlgEncoding : public CWyDialog
{
  Q_OBJECT

public:
  // For the drawing at the path; a null parent becomes the main window.
  CWyDlgEncoding(QWidget* pParent, const CWyString& fileName);

  // The code page chosen; the first in the list until the user picks one.
  OdCodePageId GetCodepage() const;

private:
  QComboBox* m_pCodePages;
};
