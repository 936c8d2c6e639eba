// CWyDlgEncoding: "Open With Encoding", the choice of the code page of a
// drawing that carries none, preselected from the user's locale, with a
// read-only switch. The confirmed code page stays in a class-wide value for
// the loader to read after the dialog is accepted.
#pragma once
#include <memory>

#include "HaldemorExport.h"
#include "services/widgets/WyDialog.h"

class Ui_CWyDlgEncoding;

class HALDEMOR_EXPORT CWyDlgEncoding : public CWyDialog
{
  Q_OBJECT

public:
  CWyDlgEncoding(QWidget* parent, const CWyString& fileName);
  ~CWyDlgEncoding() override;

  // Fills the code page list and makes the locale's code page current.
  void initializeEncodingList();
  // Writes the locale's code page number ("1252" unless the language of
  // LANG has one of its own) into out, which holds at least five
  // characters; false when LANG is unset or names no language.
  bool getLocaleUnix(wchar_t* out);

  // The last confirmed code page, an OdCodePageId.
  static int& GetCodepage();
  bool IsReadOnly() const { return m_bReadOnly; }

  static int m_encoding;

public slots:
  void mapEncoding();
  void setReadOnly(bool readOnly);

private:
  std::unique_ptr<Ui_CWyDlgEncoding> m_pUi;
  bool m_bReadOnly = false;
};
