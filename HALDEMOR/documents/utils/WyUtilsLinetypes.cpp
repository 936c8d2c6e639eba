// Standard linetypes and the automatic dimension split switch.
#include "core/WyRegularFilePrivate.h"
#include "core/WyString.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryVar.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyDatabase.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// The kind of file search for support files.
constexpr int kSupportFileHint = 0;
// The MEASUREMENT value that selects inch.lin below; with any other value mm.lin is read.
constexpr OdInt16 kImperial = 0;
} // namespace

// Returns one id for each name, in the order of names and with repeats kept, or an empty array
// when the database, its linetype table, the services or the file cannot be had.
OdArray<OdDbObjectId> CWyUtilsDocuments::LoadLineType(CWyDatabase* database, const std::vector<CWyString>& names)
{
  OdArray<OdDbObjectId> ids;
  const OdDbSymbolTablePtr pTable =
    database ? OdDbSymbolTable::cast(database->getLinetypeTableId().openObject()) : OdDbSymbolTablePtr();
  CWySystemServices* pServices = GetWySystemServices();
  if (pTable.isNull() || !pServices)
    return ids;
  // A non-null table implies a non-null database, so database needs no test of its own from here
  // on.
  const CWyString fileName(database->getMEASUREMENT() == kImperial ? L"inch.lin" : L"mm.lin");
  const CWyString path = pServices->FindFile(fileName, 0, nullptr, kSupportFileHint);
  // A FIFO or device found under the name would hold the reader.
  if (path.isEmpty() || WyRegularFile::IsOtherThanRegular(path))
    return ids;
  for (const CWyString& name : names)
  {
    // Records already in the table are not loaded again; the file is read only for absent names.
    if (!pTable->has(name))
      database->loadLineTypeFile(name, path, OdDb::kDltNotApplicable, OdDb::kTextFileEncodingDefault);
    ids.append(pTable->getAt(name));
  }
  return ids;
}

// On by default: a missing database, dictionary, entry or variable answers true, so only a stored
// false value turns the split off.
bool CWyUtilsDocuments::IsAutoSplitDimEnabled(const OdDbDatabase* database)
{
  const OdDbDictionaryPtr pNamed =
    database ? OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject()) : OdDbDictionaryPtr();
  if (pNamed.isNull())
    return true;
  const OdDbDictionaryPtr pSwitch = OdDbDictionary::cast(pNamed->getAt(L"AUTOSPLITDIMENSION", OdDb::kForRead));
  if (pSwitch.isNull())
    return true;
  const OdDbDictionaryVarPtr pVariable = OdDbDictionaryVar::cast(pSwitch->getAt(L"AUTOSPLITDIM", OdDb::kForRead));
  return pVariable.isNull() || pVariable->valueAs<bool>();
}
