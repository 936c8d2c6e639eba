/*
 * Turns profile entities into Open CASCADE wires, measures them for alignment, and copies and
 * moves the entities a surface remembers. A construction takes the wires first, joins them into
 * one shape, then asks for its centroid and normal. Transforms work on copies and are committed at
 * the end, so body and kept entities stay in step.
 */
#include "db/entities/DbSurfaceProfilePrivate.h"

#include "br/BrBodyPrivate.h"
#include "db/entities/DbSurface.h"

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Compound.hxx>

#include "br/BrBrep.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRegionBuilderPrivate.h"

bool odDbProfileWires(const OdRxObject* pProfile, std::vector<TopoDS_Wire>& wires)
{
  // A null pProfile fails this cast as well and goes on to the builder.
  if (const OdDbRegion* pRegion = dynamic_cast<const OdDbRegion*>(pProfile))
  {
    OdBrBrep brep;
    if (pRegion->brep(brep) != eOk)
      return false;
    const OdBrBody& body = *OdBrAccess::body(brep);
    // Open CASCADE style numbering: the loops count from 1.
    for (int i = 1; i <= body.count(TopAbs_WIRE); ++i)
      wires.push_back(body.loop(i));
    return body.count(TopAbs_WIRE) > 0;
  }
  OdDbRegionBuilder builder;
  TopoDS_Wire wire;
  if (!builder.add(pProfile) || !builder.path(wire))
    return false;
  wires.push_back(wire);
  return true;
}

TopoDS_Shape odDbProfileShape(const std::vector<TopoDS_Wire>& wires)
{
  if (wires.size() == 1)
    return wires.front();
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const TopoDS_Wire& wire : wires)
    builder.Add(compound, wire);
  return compound;
}

gp_Pnt odDbProfileCentroid(const TopoDS_Shape& profile)
{
  GProp_GProps props;
  // Weighted by length, not area: wires of length 30 and 10 with centres at x = 0 and x = 8 give x
  // = (0 + 80) / 40 = 2.
  BRepGProp::LinearProperties(profile, props);
  return props.CentreOfMass();
}

bool odDbProfileNormal(const TopoDS_Shape& profile, gp_Dir& normal)
{
  BRepBuilderAPI_FindPlane find(profile);
  // normal is left untouched on failure, so it may be read only after true.
  if (!find.Found())
    return false;
  normal = find.Plane()->Axis().Direction();
  return true;
}

OdDbEntityPtr odDbKeptCopy(const OdDbEntity* pEntity)
{
  return pEntity ? OdDbEntityPtr(OdDbEntity::cast(pEntity->clone().get())) : OdDbEntityPtr();
}

bool odDbTransformKept(OdDbEntityPtr& pEntity, const OdGeMatrix3d& xform)
{
  if (pEntity.isNull())
    return true;
  OdDbEntityPtr pMoved;
  if (pEntity->getTransformedCopy(xform, pMoved) != eOk || pMoved.isNull())
    return false;
  // The pointer is redirected to the moved copy and the old object stays unmoved, which lets the
  // caller below drop the copies on failure.
  pEntity = pMoved;
  return true;
}

OdResult odDbTransformWithKept(OdDbSurface& surface, const OdGeMatrix3d& xform,
                               std::initializer_list<OdDbEntityPtr*> kept)
{
  std::vector<OdDbEntityPtr> moved;
  for (OdDbEntityPtr* pKept : kept)
  {
    moved.push_back(*pKept);
    if (!odDbTransformKept(moved.back(), xform))
      return eCannotScaleNonUniformly;
  }
  // The qualified call bypasses virtual dispatch. A plain transformBy would land in the derived
  // override, which calls this function, and recurse without end.
  const OdResult status = surface.OdDbSurface::transformBy(xform);
  if (status != eOk)
    return status;
  // Nothing can be refused from here on, so the moved entities replace the kept ones, in the order
  // they were pushed.
  auto it = moved.begin();
  for (OdDbEntityPtr* pKept : kept)
    *pKept = *it++;
  return eOk;
}
