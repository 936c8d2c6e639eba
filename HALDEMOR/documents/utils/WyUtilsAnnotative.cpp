// The scale and visibility of annotative objects and of entities, the
// auxiliary records among entities, and the outlines of underlays.
#include <cmath>

#include "db/objects/DbAnnotationScale.h"
#include "db/objects/DbAnnotativeObjectPE.h"
#include "db/entities/DbBlockBegin.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbFaceRecord.h"
#include "db/objects/DbLayout.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/entities/DbSequenceEnd.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "db/entities/DbUnderlayReference.h"
#include "db/entities/DbViewport.h"
#include "documents/WyDatabase.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "gs/GsNode.h"

namespace
{
// The scale of an annotation-scale context; no usable value leaves the
// fallback, so that a damaged scale of 0 never becomes an infinite factor.
double scaleOf(const OdDbObjectContext* pContext, double fallback)
{
  const OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::cast(pContext);
  double value = 0.0;
  // The finite check also stops NaN, which the comparison with zero would let through.
  if (pScale.isNull() || pScale->getScale(value) != eOk || !std::isfinite(value) || value <= 0.0)
    return fallback;
  return value;
}

// In a paper layout the layout's own setting decides, and the scale of its
// active viewport when that opens; the database's stay otherwise.
void takeLayoutScale(const OdDbDatabase& db, OdDbObjectContextPtr& pCurrent, bool& shown)
{
  const OdDbLayoutPtr pLayout = OdDbLayout::cast(db.currentLayoutId().openObject());
  if (pLayout.isNull())
    return;
  shown = pLayout->annoAllVisible();
  const OdDbViewportPtr pViewport = OdDbViewport::cast(pLayout->activeViewportId().openObject());
  // The viewport's scale replaces the current one even when it is null; the caller checks for that
  // before it uses the context.
  if (!pViewport.isNull())
    pCurrent = pViewport->annotationScale();
}

// The rectangle of two corners, from the first around to the first again.
OdGePoint2dArray rectangleOf(const OdGePoint2d& p, const OdGePoint2d& q)
{
  OdGePoint2dArray points;
  // Corners (0, 0) and (4, 2) give (0, 0), (0, 2), (4, 2), (4, 0), (0, 0), a closed outline of
  // five points.
  for (const OdGePoint2d& corner : {p, OdGePoint2d(p.x, q.y), q, OdGePoint2d(q.x, p.y), p})
    points.append(corner);
  return points;
}

// The outline of the definition's item; empty without one.
OdGePoint2dArray itemOutline(const OdDbObjectId& definitionId)
{
  const OdDbUnderlayDefinitionPtr pDefinition = OdDbUnderlayDefinition::cast(definitionId.openObject());
  const OdDbUnderlayItemPtr pItem = pDefinition.isNull() ? OdDbUnderlayItemPtr() : pDefinition->getUnderlayItem();
  OdGePoint2d min, max;
  // A missing definition has already become a null item, so each failure ends in the same empty
  // outline.
  if (pItem.isNull() || !pItem->getExtents(min, max))
    return OdGePoint2dArray();
  return rectangleOf(min, max);
}
} // namespace

bool CWyUtilsDocuments::GetEffectiveAnnotativeScale(OdSmartPtr<OdDbObject> object, double& scale, bool& visible)
{
  // Scale and visible are written just before the final return, so a false answer leaves the
  // caller's values alone.
  if (object.isNull())
    return false;
  const OdSmartPtr<CWyDatabase> pDb = CWyDatabase::cast(object->database());
  if (pDb.isNull())
    return false;
  OdDbObjectContextCollection* pScales =
    pDb->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  if (!pScales)
    return false;
  const OdDbAnnotativeObjectPEPtr pAnnotative = OdDbAnnotativeObjectPE::cast(object->queryX(OdDbAnnotativeObjectPE::desc()));
  if (pAnnotative.isNull() || !pAnnotative->annotative(object.get()))
    return false;

  OdDbObjectContextPtr pCurrent = pScales->currentContext(object.get());
  bool shown = pDb->getANNOALLVISIBLE();
  // With TILEMODE off a paper layout is current, and its settings take the place of the model ones
  // read above.
  if (!pDb->getTILEMODE())
    takeLayoutScale(*pDb, pCurrent, shown);
  double s = 1.0;
  const OdDbObjectContextInterfacePtr pInterface =
    OdDbObjectContextInterface::cast(object->queryX(OdDbObjectContextInterface::desc()));
  // The object is shown at the current scale if it supports that scale or has no interface to say
  // otherwise. Visibility is then forced on, whatever the show-all setting says.
  if (pInterface.isNull() || (!pCurrent.isNull() && pInterface->hasContext(object.get(), *pCurrent)))
  {
    s = scaleOf(pCurrent.get(), s);
    shown = true;
  }
  else if (shown)
  {
    // The object lacks the current scale but the show-all setting keeps it visible, so the scale
    // of its default context applies. If nothing is found here, or the object is hidden, the
    // factor stays 1.
    const OdDbObjectContextPEPtr pContexts = OdDbObjectContextPE::cast(object->queryX(OdDbObjectContextPE::desc()));
    const OdDbObjectContextDataPtr pData =
      pContexts.isNull() ? OdDbObjectContextDataPtr()
                         : pContexts->getDefaultContextData(object.get(), ODDB_ANNOTATIONSCALES_COLLECTION);
    if (!pData.isNull())
      s = scaleOf(pData->context().get(), s);
  }
  // The result is the reciprocal, the factor from paper size to model size: a context value of
  // 0.02 gives 50. scaleOf lets no zero through to this division.
  scale = 1.0 / s;
  visible = shown;
  return true;
}

bool CWyUtilsDocuments::IsEntityEffectivelyVisible(OdSmartPtr<OdDbEntity> entity)
{
  if (entity.isNull() || entity->visibility() == OdDb::kInvisible)
    return false;
  double scale = 1.0;
  bool visible = true;
  // Visibility counts only when the call succeeds; an entity that is not annotative goes on to the
  // graphics test.
  if (GetEffectiveAnnotativeScale(OdSmartPtr<OdDbObject>(entity), scale, visible) && !visible)
    return false;
  const OdSmartPtr<OdGsNode> pNode = OdGsNode::cast(entity->gsNode());
  // Without a graphics node there are no flags that could hide the entity.
  if (pNode.isNull())
    return true;
  const OdUInt32 hidden = OdGsNode::kHidden | OdGsNode::kInvisibleInModel | OdGsNode::kFrozenInModel;
  // Any one of the three flags in the node's state for viewport 0 is enough to hide it.
  return (pNode->stateFlags(0) & hidden) == 0;
}

bool CWyUtilsDocuments::IsAuxiliaryEntity(const OdDbEntity* entity)
{
  if (!entity)
    return false;
  // The four record classes are compared exactly, so classes derived from them do not match,
  // whereas each kind of vertex does through isKindOf.
  const OdRxClass* pClass = entity->isA();
  return pClass == OdDbFaceRecord::desc() || pClass == OdDbBlockBegin::desc() || pClass == OdDbBlockEnd::desc() ||
         pClass == OdDbSequenceEnd::desc() || entity->isKindOf(OdDbVertex::desc());
}

OdGePoint2dArray CWyUtilsDocuments::GetUnderlayBoundary(const OdDbUnderlayReference* underlay)
{
  if (!underlay || !underlay->isReadEnabled())
    return OdGePoint2dArray();
  const OdGePoint2dArray& clip = underlay->clipBoundary();
  // An unclipped underlay shows its whole item, and a clip without points is treated alike.
  if (!underlay->isClipped() || clip.isEmpty())
    return itemOutline(underlay->definitionId());
  // Two points are opposite corners; longer lists are taken as the polygon itself.
  if (clip.size() == 2)
    return rectangleOf(clip[0], clip[1]);
  OdGePoint2dArray points = clip;
  const OdGePoint2d first = clip[0];
  // Closes the polygon with a copy of its first point unless it already ends there; a one-point
  // clip therefore stays one point.
  if (!first.isEqualTo(clip[clip.size() - 1]))
    points.append(first);
  return points;
}
