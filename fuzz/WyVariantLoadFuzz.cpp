// Loads arbitrary bytes as a variant record in a document whose drawing has
// a layer and nested dictionaries, so object-id records resolve. A loaded
// variant must save to a record that loads and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QtCore/QByteArray>

#include "core/WyVariant.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"

namespace
{
OdDbDictionaryPtr addDictionary(OdDbDictionary* pParent, wchar_t const* name)
{
  OdDbDictionaryPtr const pChild = OdDbDictionary::createObject();
  pParent->setAt(name, pChild);
  return pChild;
}

CWyFakeDocument& document()
{
  static OdSmartPtr<CWyFakeDatabase> const s_pDb = [] {
    OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
    OdDbLayerTableRecordPtr const pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(L"Walls");
    OdDbSymbolTable::cast(pDb->getLayerTableId().openObject(OdDb::kForWrite))->add(pLayer);
    OdDbDictionaryPtr const pNod =
      OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite));
    addDictionary(addDictionary(addDictionary(pNod, L"K1"), L"K2"), L"E");
    return pDb;
  }();
  static CWyFakeDocument s_document;
  s_document.m_pDatabase = s_pDb.get();
  return s_document;
}

QByteArray saveOfLoad(QByteArray data)
{
  CWyVariant variant;
  variant.Load(data, &document());
  variant.GetString();
  return variant.Save();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
  QByteArray const input(reinterpret_cast<char const*>(data), int(size));
  QByteArray const once = saveOfLoad(input);
  if (saveOfLoad(once) != once)
    std::abort();
  return 0;
}
