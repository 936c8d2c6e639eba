#include "selection/WyTableSelectionOverrule.h"

#include "db/entities/DbTable.h"
#include "gi/GiContext.h"
#include "gi/GiGeometry.h"
#include "gi/GiWorldDraw.h"
#include "selection/WySelectionTraitsGuardPrivate.h"

CWyTableSelectionOverrule::~CWyTableSelectionOverrule() = default;

bool CWyTableSelectionOverrule::isApplicable(const OdRxObject*) const
{
  return true;
}

OdUInt32 CWyTableSelectionOverrule::setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits)
{
  return OdGiDrawableOverrule::setAttributes(pSubject, pTraits);
}

void CWyTableSelectionOverrule::Corners(const OdDbTable& table, OdGePoint3d (&corners)[4])
{
  OdGeVector3d d = table.direction();
  const OdGeVector3d n = table.normal();
  OdGeVector3d v = table.flowDirection() == OdDbTable::kTtoB ? d.crossProduct(n) : n.crossProduct(d);
  d.normalize(OdGeContext::gTol);
  v.normalize(OdGeContext::gTol);
  const OdGePoint3d p0 = table.position();
  const OdGeVector3d down = v * table.height(), across = d * table.width();
  corners[0] = p0;
  corners[1] = p0 + down;
  corners[2] = p0 + down + across;
  corners[3] = p0 + across;
}

namespace
{
bool drawsForDisplay(const OdGiWorldDraw& draw)
{
  const OdGiContext* pContext = draw.context();
  return !draw.isDragging() && !(pContext && pContext->isPlotGeneration()) && draw.regenType() != kOdGiForExplode;
}
} // namespace

bool CWyTableSelectionOverrule::worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw)
{
  if (drawsForDisplay(*pWorldDraw))
  {
    // Registered for tables only: anything else is refused by the cast.
    const OdDbTablePtr pTable(pSubject);
    OdGePoint3d corners[4];
    Corners(*pTable, corners);
    OdGiSubEntityTraits& traits = pWorldDraw->subEntityTraits();
    const CWySelectionTraitsGuard guard(traits);
    traits.setSelectionGeom(true);
    traits.setFillType(kOdGiFillAlways);
    pWorldDraw->geometry().polygon(4, corners);
  }
  return OdGiDrawableOverrule::worldDraw(pSubject, pWorldDraw);
}
