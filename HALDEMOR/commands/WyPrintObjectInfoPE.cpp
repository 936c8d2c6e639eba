/*
 * Reads the properties of a drawing object and sends them as labelled rows to a
 * CWyPrintInfoContext. PrintObjectHeader sets the order and decides which helpers run, depending
 * on whether the object is an entity, is database resident and belongs to an application database.
 * Each helper then decides for itself whether a row is worth printing. PrintObjectInfo is empty
 * here, so the base class contributes nothing beyond the header.
 */
#include "commands/WyPrintObjectInfoPE.h"

#include <cmath>

#include <QtCore/QCoreApplication>

#include "cm/CmTransparency.h"
#include "commands/WyPrintInfoContext.h"
#include "db/entities/DbDimension.h"
#include "db/objects/DbGroup.h"
#include "db/objects/DbLayout.h"
#include "db/tables/DbBlockTableRecord.h"
#include "documents/WyDatabase.h"
#include "snap/WyUtils.h"

namespace
{
// Widths in hundredths of a millimetre. toString accepts only these, so a width missing here is
// shown as empty text.
const int kLineWeights[] = {0,  5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50,  53, 60,
                            70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

CWyString item(const char* key)
{
  // The key is translated at run time; with no translation installed the key itself, such as
  // EntityGroup, appears as the label.
  return CWyString(QCoreApplication::translate("info_items", key));
}

CWyString value(const char* key)
{
  return CWyString(QCoreApplication::translate("info_values", key));
}

// The names of the groups among the object's persistent reactors, in their
// order, with the number found.
CWyString groupNames(const OdDbObject* pObject, int& count)
{
  CWyString names;
  count = 0;
  for (const OdDbObjectId& id : pObject->getPersistentReactors())
  {
    // Reactors of other kinds come out of the cast as null and are skipped.
    const OdDbGroupPtr pGroup = OdDbGroup::cast(id.openObject(OdDb::kForRead).get());
    if (pGroup.isNull())
      continue;
    // Tests the count before raising it, so the first name gets no separator: two groups A and B
    // give "A, B".
    if (count++)
      names += L", ";
    names += CWyString(pGroup->name());
  }
  return names;
}

void printGroups(const OdDbObject* pObject, CWyPrintInfoContext* pContext)
{
  int count = 0;
  const CWyString names = groupNames(pObject, count);
  // An object in no group gets no row at all.
  if (count == 1)
    pContext->PrintString(item("EntityGroup"), names);
  else if (count > 1)
    pContext->PrintString(item("EntityGroups"), names);
}

void printSpace(const OdDbEntity* pEntity, const OdDbDatabase* pDb, CWyPrintInfoContext* pContext)
{
  const OdDbObjectId blockId = pEntity->blockId();
  if (blockId == pDb->getModelSpaceId())
  {
    pContext->PrintString(item("Mode"), value("Model"));
    return;
  }
  // Everything outside model space is reported as a sheet, including entities inside an ordinary
  // block definition. The sheet's name follows only when the owning block leads to a layout.
  pContext->PrintString(item("Mode"), value("Sheet"));
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForRead).get());
  if (pBlock.isNull())
    return;
  const OdDbLayoutPtr pLayout = OdDbLayout::cast(pBlock->getLayoutId().openObject(OdDb::kForRead).get());
  if (!pLayout.isNull())
    pContext->PrintString(item("Sheet"), CWyString(pLayout->getLayoutName()));
}

CWyString transparencyText(const OdCmTransparency& transparency)
{
  // The method sits in the top byte of the packed value; the shift removes the alpha below it,
  // which would otherwise upset the comparison.
  switch (transparency.serializeOut() >> 24)
  {
  case OdCmTransparency::kByBlock:
    return item("ByBlock");
  case OdCmTransparency::kByLayer:
    return item("ByLayer");
  case OdCmTransparency::kByAlpha:
    return CWyString(QString::number(wyTransparencyPercent(transparency.alpha())));
  default:
    return CWyString(L"0");
  }
}

void printProperties(const OdDbEntity* pEntity, bool resident, CWyPrintInfoContext* pContext)
{
  // Layer and linetype are shown only for database residents, while colour, lineweight and
  // transparency are shown for others too.
  if (resident)
    pContext->PrintString(item("Layer"), CWyString(pEntity->layer()));
  pContext->PrintString(item("LineColor"), CWyUtils::ColorToDisplayString(pEntity->color()));
  if (resident)
    pContext->PrintString(item("LineStyle"), CWyUtils::LineTypeToDisplayString(pEntity->linetypeId()));
  pContext->PrintString(item("LineWeight"), toString(pEntity->lineWeight()));
  pContext->PrintString(item("Transparency"), transparencyText(pEntity->transparency()));
}

void printPlotStyle(const OdDbEntity* pEntity, CWyPrintInfoContext* pContext)
{
  OdDbObjectId styleId;
  switch (pEntity->getPlotStyleNameId(styleId))
  {
  case OdDb::kPlotStyleNameByLayer:
    // A style taken from the layer prints no row, unlike one taken from the block.
    return;
  case OdDb::kPlotStyleNameByBlock:
    pContext->PrintString(item("PrintStyle"), CWyString(L"ByBlock"));
    return;
  default:
    pContext->PrintString(item("PrintStyle"), CWyString(pEntity->plotStyleName()));
  }
}
} // namespace

CWyString toString(OdDb::LineWeight weight)
{
  switch (weight)
  {
  case OdDb::kLnWtByLwDefault:
    return CWyString(QCoreApplication::translate("CWyCommand", "Default"));
  case OdDb::kLnWtByBlock:
    return CWyString(L"ByBlock");
  case OdDb::kLnWtByLayer:
    return CWyString(L"ByLayer");
  default:
    break;
  }
  for (const int width : kLineWeights)
    if (width == int(weight))
      return CWyString(QString::asprintf("%d.%02d mm", width / 100, width % 100));
  return CWyString();
}

// Rounded, not truncated: 50 % is stored as alpha 127 or 128 depending on
// the writer's rounding, and both must read back as 50.
int wyTransparencyPercent(OdUInt8 alpha)
{
  // Alpha runs opposite to the percentage: 255 gives 0 and 0 gives 100. Alpha 127 comes to about
  // 50.2 and 128 to about 49.8; truncation would turn the second into 49.
  return int(std::lround((alpha / -255.0 + 1.0) * 100.0));
}

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyPrintObjectInfoPE, OdRxObject)

CWyPrintObjectInfoPE::~CWyPrintObjectInfoPE() = default;

CWyString CWyPrintObjectInfoPE::GetClassName(const OdDbObject* pObject)
{
  return pObject ? CWyString(pObject->isA()->dxfName()) : CWyString();
}

void CWyPrintObjectInfoPE::PrintObjectInfo(const OdDbObject*, CWyPrintInfoContext*) {}

void CWyPrintObjectInfoPE::PrintObjectHeader(const OdDbObject* pObject, CWyPrintInfoContext* pContext)
{
  if (!pObject || !pContext)
    return;
  // The counted pointer from the cast ends with this statement; the raw one stays valid because
  // the caller keeps the object alive. It is null when the object is no entity.
  const OdDbEntity* pEntity = OdDbEntity::cast(pObject).get();
  const OdDbDimension* pDimension = OdDbDimension::cast(pObject).get();
  const bool dynamicConstraint = pDimension && pDimension->isConstraintDynamic();
  const bool resident = pObject->isDBRO();

  const CWyString className = GetClassName(pObject);
  if (pContext->GetUserIO())
  {
    pContext->PrintString(className);
    // PrintString has already counted the heading, so the class name takes two lines of the page.
    pContext->IncreaseLineCounter();
  }
  if (resident)
    pContext->PrintString(item("Handle"), CWyString(pObject->getDbHandle().ascii()));
  // Groups and space are listed only for objects in a database of the application's own type; for
  // others these rows are left out and the header goes on.
  if (const OdDbDatabase* pDb = pObject->database(); pDb && CWyDatabase::cast(pDb).get())
  {
    printGroups(pObject, pContext);
    if (pEntity)
      printSpace(pEntity, pDb, pContext);
  }
  // The space and every later step read entity properties.
  if (!pEntity)
    return;
  // A dynamic constraint dimension skips the general properties but can still show its plot style
  // and linetype scale.
  if (!dynamicConstraint)
    printProperties(pEntity, resident, pContext);
  if (resident)
    printPlotStyle(pEntity, pContext);
  if (!(pEntity->linetypeScale() == 1.0))
    pContext->PrintScale(item("LineScale"), pEntity->linetypeScale());
}
