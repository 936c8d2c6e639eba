/*
 * Turns a region's shape into the body of a plane surface, and splits that body back into one
 * region a face.
 */
#include "db/entities/DbPlaneSurface.h"

#include "br/BrModelPrivate.h"

#include "br/BrBrep.h"
#include "db/entities/DbRegion.h"

ODDB_DEFINE_MEMBERS(OdDbPlaneSurface, OdDbSurface, L"PLANESURFACE")

OdResult OdDbPlaneSurface::createFromRegion(OdDbRegion* pRegion)
{
  OdBrBrep brep;
  if (!pRegion || pRegion->brep(brep) != eOk)
    return eInvalidInput;
  return keep(odBrSurfaceBody(OdBrAccess::body(brep)->shape()));
}

OdResult OdDbPlaneSurface::explode(OdRxObjectPtrArray& entitySet) const
{
  if (!body())
    return eNotApplicable;
  OdRxObjectPtrArray pieces;
  // Faces count from 1, so the loop takes in the count itself.
  for (int i = 1; i <= body()->count(TopAbs_FACE); ++i)
  {
    const OdDbRegionPtr pRegion = OdDbRegion::createObject();
    pRegion->setPropertiesFrom(this);
    pRegion->m_pBody = std::make_shared<const OdBrBody>(body()->face(i));
    pieces.append(OdRxObjectPtr(pRegion));
  }
  // The caller's array grows only after the last piece is made.
  entitySet.append(pieces);
  return eOk;
}
