/*
 * Words audit messages for users and sends each through the virtual outputString, so a subclass
 * adds a destination without touching the wording or the error count.
 */
#include "documents/files/WyAuditInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include "services/accessors/WySystemServices.h"

namespace
{
// The SDK's class prefix means nothing to users, and the command they know
// is CHECK.
QString forUsers(const OdString& text)
{
  return QString(CWyString(text)).remove(QStringLiteral("AcDb")).replace(QStringLiteral("AUDIT"),
                                                                           QStringLiteral("CHECK"));
}
} // namespace

CWyAuditInfo::~CWyAuditInfo() = default;

void CWyAuditInfo::printError(const OdString& name, const OdString& value, const OdString& validation,
                              const OdString& defaultValue)
{
  // One arg call fills all four places in a single pass, so a value that itself contains "%3" is
  // printed as it stands.
  outputString(QCoreApplication::translate("CWyAuditInfo", "Error:%1: %2 should be %4 (Test:%3)")
                 .arg(forUsers(name), forUsers(value), forUsers(validation), forUsers(defaultValue)));
  ++m_nErrors;
}

void CWyAuditInfo::printInfo(const OdString& info)
{
  outputString(QCoreApplication::translate("CWyAuditInfo", "Info:") + QString(CWyString(info)));
}

void CWyAuditInfo::outputString(const CWyString& text)
{
  // Without services the line is dropped, yet printError still counts it.
  if (CWySystemServices* pServices = GetWySystemServices())
    pServices->Write(text, 0, 0);
}

CWyAuditInfoToFile::~CWyAuditInfoToFile() = default;

void CWyAuditInfoToFile::outputString(const CWyString& text)
{
  CWyAuditInfo::outputString(text);
  // The temporary stream hands its line to the file when destroyed, at the end of this statement.
  if (m_pFile)
    QTextStream(m_pFile) << QString(text) << '\n';
}
