// CWyAuditInfo: the audit record of a drawing recovery, which prints every
// line to the command line; CWyAuditInfoToFile also appends the lines to a
// report file.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "db/core/DbAuditInfo.h"

class QFile;

class HALDEMOR_EXPORT CWyAuditInfo : public OdDbAuditInfo
{
public:
  CWyAuditInfo() = default;
  ~CWyAuditInfo() override;

  // "Error:<name>: <value> should be <default value> (Test:<validation>)",
  // with "AcDb" taken out of the four texts and "AUDIT" made "CHECK"; counts
  // the line.
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override;
  using OdDbAuditInfo::printError;
  // "Info:" and the text.
  void printInfo(const OdString& info) override;

  // To the command line of the system services, when there are any.
  virtual void outputString(const CWyString& text);

  // The error lines printed so far.
  int GetErrorCount() const { return m_nErrors; }

private:
  int m_nErrors = 0;
};

class HALDEMOR_EXPORT CWyAuditInfoToFile : public CWyAuditInfo
{
public:
  // The lines go into the open file as well; null writes no report. The file
  // stays the caller's.
  explicit CWyAuditInfoToFile(QFile* pFile = nullptr) : m_pFile(pFile) {}
  ~CWyAuditInfoToFile() override;

  void outputString(const CWyString& text) override;

private:
  QFile* m_pFile;
};
