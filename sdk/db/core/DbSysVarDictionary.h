// The drawing's header variables as the system registry lists them: the
// entry "ODDB_SYSVARDICT" of odrxSysRegistry() is an OdRxDictionary of one
// OdDbSysVarEntry per variable, under its upper-case name.
#pragma once
#include "SdkExport.h"
#include "db/filer/ResBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbDatabase;

class SDK_EXPORT OdDbSysVarEntry : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbSysVarEntry);

public:
  // The value as a one-element chain of the entry's type.
  typedef OdResBufPtr (*Getter)(const OdDbDatabase* pDb);
  // Sets the value through the variable's own setter: eInvalidResBuf for a
  // value of another type, eInvalidInput for one the variable does not take.
  typedef void (*Setter)(OdDbDatabase* pDb, const OdResBuf* pValue);

  OdDbSysVarEntry(const OdString& name, int restype, Getter getter, Setter setter);

  OdString name() const { return m_name; }
  // The OdResBuf type code of the value (kRtInt16, kRtDouble, kRtPoint2d,
  // kRtPoint3d).
  int restype() const { return m_restype; }
  Getter getter() const { return m_getter; }
  // Null for a read-only variable.
  Setter setter() const { return m_setter; }

private:
  OdString m_name;
  int m_restype;
  Getter m_getter;
  Setter m_setter;
};

typedef OdSmartPtr<OdDbSysVarEntry> OdDbSysVarEntryPtr;

// The entry of the name, without regard to case; null for none.
SDK_EXPORT OdDbSysVarEntryPtr odDbSysVarEntry(const OdString& name);
