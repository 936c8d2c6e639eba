// The record a recovery reports its problems to. Hosts derive from it to
// print the lines; the base keeps the last line and counts the errors.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"

class OdRxObject;

class SDK_EXPORT OdDbAuditInfo
{
public:
  struct MsgInfo
  {
    OdString strName;
    OdString strValue;
    OdString strValidation;
    OdString strDefaultValue;
    bool bIsError = false;
  };

  OdDbAuditInfo() = default;
  virtual ~OdDbAuditInfo();

  // A problem: what was found (name: value), what it failed (validation)
  // and what it became (default value).
  virtual void printError(const OdString& name, const OdString& value, const OdString& validation,
                          const OdString& defaultValue);
  // The same for an object, named by its class.
  virtual void printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                          const OdString& defaultValue);
  virtual void printInfo(const OdString& info);
  virtual const MsgInfo& getLastInfo();
  virtual void setLastInfo(MsgInfo& lastInfo);

  int numErrors() const { return m_numErrors; }

private:
  MsgInfo m_lastInfo;
  int m_numErrors = 0;
};
