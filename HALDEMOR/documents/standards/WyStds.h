// Drawing-standards checking: the records that standards plug-ins and the
// application's standards manager exchange (a violation, CWyStdsError, and a
// way to repair it, CWyStdsFix), the plug-in interface and the manager
// interface. The library supplies the records (documents/standards/WyStdsImpl.h makes
// them through their run-time classes); plug-ins and manager are the
// application's, and the library calls none of their operations.
//
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <map>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"
#include "db/ids/DbObjectId.h"
#include "db/filer/ResBuf.h"
#include "root/RxClass.h"
#include "root/RxObject.h"

class CWyStdsFix;
class CWyStdsPlugins;

// Properties by name, in case-sensitive order of the names.
typedef std::map<CWyString, OdResBufPtr> CWyStdsProperties;

class HALDEMOR_EXPORT CWyStdsError : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyStdsError);

  // An empty text; nothing changes.
  virtual CWyString ApplyFix(CWyStdsFix* pFix) = 0;
  virtual void SetBadObjectId(OdDbObjectId id) = 0;
  virtual OdDbObjectId GetBadObjectId() = 0;
  virtual void SetBadObjectName(CWyString name) = 0;
  virtual CWyString GetBadObjectName() = 0;
  virtual void SetDescription(CWyString description) = 0;
  virtual CWyString GetDescription() = 0;
  virtual void SetErrorTypeName(CWyString name) = 0;
  virtual CWyString GetErrorTypeName() = 0;
  virtual void SetPlugin(OdSmartPtr<CWyStdsPlugins> pPlugin) = 0;
  virtual OdSmartPtr<CWyStdsPlugins> GetPlugins() = 0;
  virtual int PropertyCount() = 0;
  // Null when there is no property of the name.
  virtual OdResBufPtr GetPropertyValue(CWyString name) = 0;
  // Replaces an earlier value; a null value counts as a property too.
  virtual void SetPropertyValue(CWyString name, OdResBufPtr pValue) = 0;
  // Removes the properties; the fields stay.
  virtual void Reset() = 0;
  virtual void GetIgnoredByUser(bool& ignored, CWyString& reason) = 0;
  virtual void SetIgnoredByUser(bool ignored, CWyString reason) = 0;
  // A copy of the properties, the values shared.
  virtual CWyStdsProperties getErrorMap() = 0;
};

class HALDEMOR_EXPORT CWyStdsFix : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyStdsFix);

  virtual void SetDescription(CWyString description) = 0;
  virtual CWyString GetDescription() = 0;
  virtual void SetFixObjectId(OdDbObjectId id) = 0;
  virtual OdDbObjectId GetFixObjectId() = 0;
  virtual void SetFixObjectName(CWyString name) = 0;
  virtual CWyString GetFixObjectName() = 0;
  virtual int PropertyCount() = 0;
  virtual OdResBufPtr GetPropertyValue(CWyString name) = 0;
  virtual void SetPropertyValue(CWyString name, OdResBufPtr pValue) = 0;
  virtual void Reset() = 0;
  virtual void SetStandardFileName(CWyString name) = 0;
  virtual CWyString GetStandardFileName() = 0;
};

// A standards plug-in of the application; registered without a constructor.
class HALDEMOR_EXPORT CWyStdsPlugins : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyStdsPlugins);

  void addRef() override = 0;
  void release() override = 0;
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
};

// The application's standards manager.
class HALDEMOR_EXPORT CWyStdsManager
{
public:
  virtual ~CWyStdsManager();
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
  WY_RESERVED_SLOT(14)
  WY_RESERVED_SLOT(15)
  WY_RESERVED_SLOT(16)
  WY_RESERVED_SLOT(17)
};

// Null until the application installs one; not owned.
HALDEMOR_EXPORT CWyStdsManager* GetWyStandardManager();
HALDEMOR_EXPORT void SetWyStandardManager(CWyStdsManager* pManager);
