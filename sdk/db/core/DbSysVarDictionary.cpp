/*
 * Publishes the drawing's header variables by name. While the program's statics are initialised,
 * the two variable lists are expanded into a table of typed getters and setters, and each row
 * becomes an OdDbSysVarEntry in a dictionary placed in the system registry. getSysVar and
 * setSysVar look the entry up by its upper-case name and call its function pointer on the
 * database. The valueOf overloads wrap a typed value in an OdResBuf; the valueAs overloads check
 * the type and unwrap it.
 */
#include "db/core/DbSysVarDictionary.h"

#include <cwchar>

#include "db/core/DbDatabase.h"
#include "root/OdAsciiCasePrivate.h"
#include "root/OdError.h"
#include "root/RxClass.h"
#include "root/RxDictionary.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbSysVarEntry, OdRxObject)

OdDbSysVarEntry::OdDbSysVarEntry(const OdString& name, int restype, Getter getter, Setter setter)
  : m_name(name), m_restype(restype), m_getter(getter), m_setter(setter)
{
}

namespace
{
const wchar_t kDictionaryName[] = L"ODDB_SYSVARDICT";

// The value types of the variables. A bool is an int16 of 0 or 1, a
// vector a 3D point.
OdResBufPtr valueOf(OdInt16 value)
{
  const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
  pValue->setInt16(value);
  return pValue;
}

OdResBufPtr valueOf(bool value)
{
  // The cast picks the int16 overload; a plain int would be ambiguous between int16, bool and
  // double.
  return valueOf(OdInt16(value ? 1 : 0));
}

OdResBufPtr valueOf(double value)
{
  const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
  pValue->setDouble(value);
  return pValue;
}

OdResBufPtr valueOf(const OdGePoint2d& value)
{
  const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint2d);
  pValue->setPoint2d(value);
  return pValue;
}

OdResBufPtr valueOf(const OdGeVector3d& value)
{
  const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint3d);
  pValue->setVector3d(value);
  return pValue;
}

// Every valueAs reads through this check, so a null value and one of another type both end in
// eInvalidResBuf. Nothing is converted: an int16 offered for ELEVATION, a double, is refused.
const OdResBuf& ofType(const OdResBuf* pValue, int restype)
{
  if (!pValue || pValue->restype() != restype)
    throw OdError(eInvalidResBuf);
  return *pValue;
}

// The unnamed pointer is never read. Its type selects the overload, since functions cannot be
// overloaded on the return type alone.
OdInt16 valueAs(const OdResBuf* pValue, OdInt16*)
{
  return ofType(pValue, OdResBuf::kRtInt16).getInt16();
}

bool valueAs(const OdResBuf* pValue, bool*)
{
  const OdInt64 value = ofType(pValue, OdResBuf::kRtInt16).getInt64();
  // An int16 of 2 is refused here, not taken as true.
  if (value != 0 && value != 1)
    throw OdError(eInvalidInput);
  return value == 1;
}

double valueAs(const OdResBuf* pValue, double*)
{
  return ofType(pValue, OdResBuf::kRtDouble).getDouble();
}

OdGePoint2d valueAs(const OdResBuf* pValue, OdGePoint2d*)
{
  return ofType(pValue, OdResBuf::kRtPoint2d).getPoint2d();
}

OdGeVector3d valueAs(const OdResBuf* pValue, OdGeVector3d*)
{
  return ofType(pValue, OdResBuf::kRtPoint3d).getVector3d();
}

// The accessors are plain function pointers, so the lambdas that fill them must capture nothing.
struct EntryOfVariable
{
  const wchar_t* name;
  int restype;
  OdDbSysVarEntry::Getter getter;
  OdDbSysVarEntry::Setter setter;
};

// DBMOD records what happened to the drawing; only the database sets it.
bool isReadOnly(const wchar_t* name)
{
  return std::wcscmp(name, L"DBMOD") == 0;
}

// The type code comes from wrapping a default TYPE{}, so it agrees with what the getter returns.
// DEFAULT and CHECK are not used here. The unary plus turns the setter lambda into a function
// pointer, which the conditional needs beside nullptr. LUNITS, for example, gets kRtInt16,
// getLUNITS and setLUNITS.
#define ODDB_SYSVAR_ENTRY(NAME, TYPE, DEFAULT, CHECK)                                    \
  {L"" #NAME, valueOf(TYPE{})->restype(),                                              \
   [](const OdDbDatabase* pDb) { return valueOf(pDb->get##NAME()); },                  \
   isReadOnly(L"" #NAME) ? nullptr : +[](OdDbDatabase* pDb, const OdResBuf* pValue) {  \
     pDb->set##NAME(valueAs(pValue, static_cast<TYPE*>(nullptr)));                      \
   }},

OdRxDictionaryPtr newSysVarDictionary()
{
  const EntryOfVariable variables[] = {
    ODDB_SYSVARS(ODDB_SYSVAR_ENTRY) ODDB_MEMORY_SYSVARS(ODDB_SYSVAR_ENTRY)
    // The code page is the file's; the reader sets it.
    {L"DWGCODEPAGE", OdResBuf::kRtInt16,
     [](const OdDbDatabase* pDb) { return valueOf(OdInt16(pDb->getDWGCODEPAGE())); }, nullptr}};
  const OdRxDictionaryPtr pDictionary = OdRxObjectImpl<OdRxDictionary>::createObject();
  for (const EntryOfVariable& variable : variables)
  {
    const OdDbSysVarEntryPtr pEntry(
      new OdRxObjectImpl<OdDbSysVarEntry>(variable.name, variable.restype, variable.getter, variable.setter),
      kOdRxObjAttach);
    pDictionary->putAt(variable.name, pEntry.get());
  }
  return pDictionary;
}
#undef ODDB_SYSVAR_ENTRY

// The bool exists only to have an initialiser that runs the registration, so odrxSysRegistry()
// must already work during static initialisation.
[[maybe_unused]] const bool s_registered =
  (odrxSysRegistry()->putAt(kDictionaryName, newSysVarDictionary().get()), true);
} // namespace

OdDbSysVarEntryPtr odDbSysVarEntry(const OdString& name)
{
  const OdRxDictionaryPtr pDictionary = OdRxDictionary::cast(odrxSysRegistry()->getAt(kDictionaryName).get());
  if (pDictionary.isNull())
    return OdDbSysVarEntryPtr();
  return OdDbSysVarEntry::cast(pDictionary->getAt(odAsciiUpper(name)).get());
}

OdResBufPtr OdDbDatabase::getSysVar(const OdString& name) const
{
  const OdDbSysVarEntryPtr pEntry = odDbSysVarEntry(name);
  return pEntry.isNull() ? OdResBufPtr() : pEntry->getter()(this);
}

void OdDbDatabase::setSysVar(const OdString& name, const OdResBuf* pValue)
{
  const OdDbSysVarEntryPtr pEntry = odDbSysVarEntry(name);
  // An unknown name throws here, whereas getSysVar answers null for it. The value is looked at
  // last, inside the setter.
  if (pEntry.isNull())
    throw OdError(eKeyNotFound, L"Unknown system variable " + name);
  if (!pEntry->setter())
    throw OdError(eIsWriteProtected, L"System variable " + name + L" is read-only");
  pEntry->setter()(this, pValue);
}
