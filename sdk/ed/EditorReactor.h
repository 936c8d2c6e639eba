// Notifications of the SDK's editor. Every notification has an empty default,
// so a reactor overrides only what it needs.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbDatabase;

class SDK_EXPORT OdEditorReactor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEditorReactor);

public:
  // After the database has been saved under fileName.
  virtual void saveComplete(OdDbDatabase* pDb, const OdString& fileName);
  // Around every change of a header variable through its setter or
  // setSysVar, with the variable's upper-case name.
  virtual void sysVarWillChange(OdDbDatabase* pDb, const OdString& name);
  virtual void sysVarChanged(OdDbDatabase* pDb, const OdString& name);
};
