// Lives in snap/ rather than documents/: it asks the custom snap registry,
// which documents/ must not include.
#include <QtCore/QCoreApplication>

#include "db/entities/DbDgnReference.h"
#include "db/entities/DbPdfReference.h"
#include "snap/WyUtils.h"
#include "snap/WyCustomOsnap.h"

namespace
{
const char kTranslationContext[] = "CWyOsnapPointImpl";

CWyString customModeName(const CWyString& name)
{
  const CWyCustomOsnapMode* pMode = GetWyCustomOsnapManagerImpl()->getCustomOsnapMode(name);
  if (!pMode)
    return name;
  const CWyString toolTip = pMode->GetToolTip();
  return toolTip.isEmpty() ? pMode->GetLocalName() : toolTip;
}

// The format that wraps names of points on the object; null for none.
const char* underlayFormat(const OdDbObject& object)
{
  if (object.isKindOf(OdDbPdfReference::desc()))
    return QT_TRANSLATE_NOOP("CWyOsnapPointImpl", "PDF Underlay: %1");
  if (object.isKindOf(OdDbDgnReference::desc()))
    return QT_TRANSLATE_NOOP("CWyOsnapPointImpl", "DGN Underlay: %1");
  return nullptr;
}
} // namespace

void CWyUtils::GetModeName(const CWyOsnapPoint* point, CWyString& name, int& underlayFlag)
{
  name = point->GetModeName();
  if (point->GetOsnapMode() == CWyOsnapPoint::kOsnapCustom)
    name = customModeName(name);
  underlayFlag = 0;
  const OdDbObjectIdArray& path = point->GetObjectIdPath(CWyOsnapPoint::kObjectUnderPoint);
  if (path.isEmpty())
    return;
  const OdDbObjectPtr pObject = path.last().openObject(OdDb::kForRead);
  const char* format = pObject.isNull() ? nullptr : underlayFormat(*pObject);
  if (!format)
    return;
  name = QCoreApplication::translate(kTranslationContext, format).arg(static_cast<const QString&>(name));
  underlayFlag = 1;
}
