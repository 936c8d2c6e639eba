// What a command runs with: its user input and output, the database it works
// on (as an SDK object) and data callers attach by name.
#pragma once
#include <map>

#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdEdBaseIO;
class OdEdFunctionIO;
class OdEdUserIO;
class OdEdCommandContext;
typedef OdSmartPtr<OdEdCommandContext> OdEdCommandContextPtr;

class SDK_EXPORT OdEdCommandContext : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdCommandContext);

public:
  // Callers reach these by slot, so their order is fixed.
  virtual OdEdUserIO* userIO() = 0;
  virtual OdEdFunctionIO* funcIO() = 0;
  virtual OdRxObject* baseDatabase() = 0;
  // One object per name, referenced while it is kept; null removes the
  // name. Names are compared as given.
  virtual void setArbitraryData(const OdString& pathName, OdRxObject* pDataObj);
  // Null for a name without data.
  virtual OdRxObjectPtr arbitraryData(const OdString& pathName) const;
  // The SDK's contexts have no stream or database to swap, so
  // reset forgets the arbitrary data only, baseIO is the user IO and
  // cloneObject makes no context.
  virtual void reset(OdEdBaseIO* pIOStream, OdRxObject* pRxDb);
  virtual OdEdBaseIO* baseIO();
  virtual OdEdCommandContextPtr cloneObject(OdEdBaseIO* pIOStream = nullptr, OdRxObject* pRxDb = nullptr);

private:
  std::map<OdString, OdRxObjectPtr> m_data;
};
