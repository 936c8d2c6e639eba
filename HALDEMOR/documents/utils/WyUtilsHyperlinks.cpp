// Hyperlinks in "PE_URL" extended data.
#include "core/WyString.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbField.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyDatabase.h"
#include "documents/utils/WyUtilsDocuments.h"

namespace
{
const wchar_t* const kHyperlinkApplication = L"PE_URL";

constexpr int kApplicationCode = 1001, kTextCode = 1000, kControlCode = 1002;

// The first child of the object's fields, in the sorted order of the field
// dictionary, that has hyperlink data; null for none.
OdResBufPtr fieldHyperlink(const OdDbObject& object)
{
  const OdDbDictionaryPtr pFields = OdDbDictionary::cast(object.getFieldDictionary().openObject());
  if (pFields.isNull())
    return OdResBufPtr();
  for (OdDbDictionaryIteratorPtr pIt = pFields->newIterator(OdRx::kDictSorted); !pIt->done(); pIt->next())
  {
    const OdDbFieldPtr pField = OdDbField::cast(pIt->getObject());
    for (int i = 0; !pField.isNull() && i < pField->childCount(); ++i)
      if (const OdDbFieldPtr pChild = pField->getChild(i); !pChild.isNull())
        if (OdResBufPtr pData = pChild->xData(kHyperlinkApplication); !pData.isNull())
          return pData;
  }
  return OdResBufPtr();
}

OdResBufPtr hyperlinkData(const OdDbObject& object)
{
  if (OdResBufPtr pData = object.xData(kHyperlinkApplication); !pData.isNull())
    return pData;
  if (const OdDbBlockReference* pReference = OdDbBlockReference::cast(&object).get())
  {
    const OdDbObjectPtr pBlock = pReference->blockTableRecord().openObject();
    return pBlock.isNull() ? OdResBufPtr() : pBlock->xData(kHyperlinkApplication);
  }
  return fieldHyperlink(object);
}

// The address is text outside braces, the description text inside; the
// last of each wins.
bool readHyperlink(const OdResBuf* pItem, CWyString* url, CWyString* description)
{
  bool inside = false, found = false;
  for (; pItem; pItem = pItem->next().get())
    if (pItem->restype() == kControlCode)
    {
      const OdString brace = pItem->getString();
      if (brace == L"{")
        inside = true;
      else if (brace == L"}")
        inside = false;
    }
    else if (pItem->restype() == kTextCode && inside)
    {
      if (description)
        *description = CWyString(pItem->getString());
    }
    else if (pItem->restype() == kTextCode)
    {
      if (url)
        *url = CWyString(pItem->getString());
      found = !pItem->getString().isEmpty();
    }
  return found;
}

void registerHyperlinkApplication(OdDbDatabase* pDb)
{
  if (!pDb || CWyDatabase::cast(pDb).isNull())
    return;
  const OdDbSymbolTablePtr pApplications = pDb->getRegAppTableId().safeOpenObject();
  if (pApplications->has(kHyperlinkApplication))
    return;
  pApplications->upgradeOpen();
  const OdDbRegAppTableRecordPtr pApplication = OdDbRegAppTableRecord::createObject();
  pApplication->setName(kHyperlinkApplication);
  pApplications->add(pApplication);
}

OdResBufPtr hyperlinkChain(const CWyString& url)
{
  const OdResBufPtr pChain = OdResBuf::newRb(kApplicationCode);
  pChain->setString(kHyperlinkApplication);
  const OdResBufPtr pAddress = OdResBuf::newRb(kTextCode);
  pAddress->setString(OdString(url));
  pChain->setNext(pAddress.get());
  return pChain;
}
} // namespace

bool CWyUtilsDocuments::IsHyperLink(const OdDbObject* object, CWyString* url, CWyString* description)
{
  const OdResBufPtr pData = object ? hyperlinkData(*object) : OdResBufPtr();
  return !pData.isNull() && readHyperlink(pData.get(), url, description);
}

bool CWyUtilsDocuments::IsHyperLink(OdDbObjectId object, CWyString* url, CWyString* description)
{
  const OdDbObjectPtr pObject = object.openObject();
  return !pObject.isNull() && IsHyperLink(pObject.get(), url, description);
}

bool CWyUtilsDocuments::SetHyperLink(const OdDbObject* object, CWyString* url)
{
  if (!object || !url)
    return false;
  registerHyperlinkApplication(object->database());
  OdDbObjectPtr pTarget(object);
  const OdDbBlockReference* pReference = OdDbBlockReference::cast(object).get();
  if (pReference && object->xData(kHyperlinkApplication).isNull())
  {
    pTarget = pReference->blockTableRecord().openObject();
    if (pTarget.isNull())
      return false;
  }
  // Upgraded for the write only when it is open for reading alone.
  const bool upgrade = !pTarget->isWriteEnabled();
  if (upgrade)
    pTarget->upgradeOpen();
  // The application's part is replaced whole: an old description goes.
  pTarget->setXData(hyperlinkChain(*url));
  if (upgrade)
    pTarget->downgradeOpen();
  return true;
}

bool CWyUtilsDocuments::SetHyperLink(OdDbObjectId object, CWyString* url)
{
  const OdDbObjectPtr pObject = object.openObject();
  return !pObject.isNull() && SetHyperLink(pObject.get(), url);
}
