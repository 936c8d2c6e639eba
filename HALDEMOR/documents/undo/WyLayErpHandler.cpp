#include "documents/undo/WyLayErpHandler.h"

#include <algorithm>
#include <vector>

#include "db/objects/DbDictionary.h"
#include "db/objects/DbLayerState.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "root/OdError.h"

const wchar_t* const CWyLayErpHandler::kPrefix = L"OSTREL_LAYERP_";

namespace
{
// Every layer setting the states record, and the mark that keeps them out
// of the user's list of layer states.
const int kSaveMask = OdDbLayerState::kAll | OdDbLayerState::kStateIsHidden;
const int kRestoreMask = OdDbLayerState::kAll;

OdDbDictionaryPtr statesOf(OdDbDatabase* db)
{
  const OdDbObjectId id = OdDbLayerState::dictionaryId(db);
  return id.isNull() ? OdDbDictionaryPtr() : OdDbDictionary::cast(id.openObject());
}

bool isLayerPrevious(const CWyString& name)
{
  return name.startsWith(CWyLayErpHandler::kPrefix);
}

CWyString nameOf(long long number)
{
  return CWyString(OdString().format(L"%ls%lld", CWyLayErpHandler::kPrefix, number));
}

// The number of a layer-previous state written as the handler writes it
// ("%i", no leading zeros); 0 for any other name.
long long numberOf(const CWyString& name)
{
  if (!isLayerPrevious(name))
    return 0;
  const QString digits = QString(name).mid(int(wcslen(CWyLayErpHandler::kPrefix)));
  bool ok = false;
  const long long number = digits.toLongLong(&ok);
  return ok && number > 0 && nameOf(number).compare(name) == 0 ? number : 0;
}

// The first layer-previous name, or the newest: the longest of the first run
// of such names in the dictionary's order, the later of equal lengths.
CWyString findName(OdDbDatabase* db, bool first)
{
  const OdDbDictionaryPtr pStates = statesOf(db);
  if (pStates.isNull())
    return CWyString();
  CWyString best;
  bool inRun = false;
  for (OdDbDictionaryIteratorPtr pIt = pStates->newIterator(OdRx::kDictSorted); !pIt->done(); pIt->next())
  {
    const CWyString name(pIt->name());
    if (!isLayerPrevious(name))
    {
      if (inRun)
        break;
      continue;
    }
    inRun = true;
    if (name.getLength() >= best.getLength())
      best = name;
    if (first)
      return best;
  }
  return best;
}

long long highestNumber(OdDbDatabase* db)
{
  long long highest = 0;
  if (const OdDbDictionaryPtr pStates = statesOf(db))
    for (OdDbDictionaryIteratorPtr pIt = pStates->newIterator(OdRx::kDictSorted); !pIt->done(); pIt->next())
      highest = std::max(highest, numberOf(CWyString(pIt->name())));
  return highest;
}

OdDbDatabase* databaseOf(CWyDocument* document)
{
  return document ? document->GetDatabase() : nullptr;
}
} // namespace

int CWyLayErpHandler::GetRecordCount(OdDbDatabase* db)
{
  const OdDbDictionaryPtr pStates = statesOf(db);
  return pStates.isNull() ? 0 : int(pStates->numEntries());
}

CWyString CWyLayErpHandler::GetFirstItemName(OdDbDatabase* db)
{
  return findName(db, true);
}

CWyString CWyLayErpHandler::GetLastItemName(OdDbDatabase* db)
{
  return findName(db, false);
}

void CWyLayErpHandler::SaveCurrentLayerState(CWyDocument* document)
{
  OdDbDatabase* db = databaseOf(document);
  if (!db)
    return;
  // One more than the states of any name, as the history always numbered;
  // but never a number in use, which the count alone gives once the user
  // has deleted a state of their own.
  const long long number = std::max<long long>(GetRecordCount(db) + 1, highestNumber(db) + 1);
  try
  {
    OdDbLayerState::save(db, nameOf(number), kSaveMask, OdDbObjectId::kNull);
  }
  catch (const OdError&)
  {
  }
}

bool CWyLayErpHandler::DoLayerp(CWyDocument* document)
{
  OdDbDatabase* db = databaseOf(document);
  if (!db)
    return true;
  const CWyString name = GetLastItemName(db);
  if (name.getLength() == 0)
    return false;
  try
  {
    OdDbLayerState::restore(db, name, OdDbLayerState::kUndefDoNothing, kRestoreMask, OdDbObjectId::kNull);
    OdDbLayerState::remove(db, name);
  }
  catch (const OdError&)
  {
  }
  return true;
}

bool CWyLayErpHandler::HasNoLayerStates(CWyDocument* document)
{
  OdDbDatabase* db = databaseOf(document);
  return !db || GetFirstItemName(db).getLength() == 0;
}

void CWyLayErpHandler::RemoveLayerStates(OdDbDatabase* db)
{
  if (!db)
    return;
  const long long newest = numberOf(GetLastItemName(db));
  if (newest == 0)
    return;
  // The states numbered 1 to the newest's number that exist, found in one
  // walk: a drawing's names come from outside, and a number of billions
  // must not become billions of deletions.
  std::vector<CWyString> names;
  for (OdDbDictionaryIteratorPtr pIt = statesOf(db)->newIterator(OdRx::kDictSorted); !pIt->done(); pIt->next())
  {
    const long long number = numberOf(CWyString(pIt->name()));
    if (number >= 1 && number <= newest)
      names.push_back(CWyString(pIt->name()));
  }
  for (const CWyString& name : names)
  {
    try
    {
      OdDbLayerState::remove(db, name);
    }
    catch (const OdError&)
    {
    }
  }
}

void CWyLayErpHandler::OnDocumentClose(CWyDocument* document)
{
  RemoveLayerStates(databaseOf(document));
}

void CWyLayErpHandler::OnRemoveLayer(CWyDocument*, CWyString&)
{
}

void CWyLayErpHandler::onBeginSave(OdDbDatabase* db)
{
  if (!db)
    return;
  db->startUndoRecord();
  RemoveLayerStates(db);
}

void CWyLayErpHandler::onEndSave(OdDbDatabase* db)
{
  if (db && db->hasUndo())
    db->undo();
}
