/*
 * Keeps the latest audit message and counts the errors. Both forms of printError end in the one
 * that takes a name, so each error is counted once.
 */
#include "db/core/DbAuditInfo.h"

#include "root/RxClass.h"
#include "root/RxObject.h"

OdDbAuditInfo::~OdDbAuditInfo() = default;

void OdDbAuditInfo::printError(const OdString& name, const OdString& value, const OdString& validation,
                               const OdString& defaultValue)
{
  m_lastInfo = {name, value, validation, defaultValue, true};
  ++m_numErrors;
}

void OdDbAuditInfo::printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                               const OdString& defaultValue)
{
  // The call is virtual, so a host that overrides the name form also receives the errors of
  // objects. A null object is reported as "(null)".
  printError(pObject ? pObject->isA()->name() : OdString(L"(null)"), value, validation, defaultValue);
}

void OdDbAuditInfo::printInfo(const OdString& info)
{
  // Replaces the last message, even an error, but leaves the error count alone.
  m_lastInfo = {info, OdString(), OdString(), OdString(), false};
}

const OdDbAuditInfo::MsgInfo& OdDbAuditInfo::getLastInfo()
{
  return m_lastInfo;
}

void OdDbAuditInfo::setLastInfo(MsgInfo& lastInfo)
{
  m_lastInfo = lastInfo;
}
