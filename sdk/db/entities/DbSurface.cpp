/*
 * Holds a surface as a shared modeler body and passes area, extents and transforms on to the B-rep
 * helpers. New bodies come in through keep, which takes a build result only when its status is
 * eOk. thicken is the way from here to a solid: it runs Open CASCADE's offset inside
 * odBrBuildSolid and gives the result to the solid's own keep.
 */
#include "db/entities/DbSurface.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffset_MakeOffset.hxx>

#include "br/BrBrep.h"

ODDB_DEFINE_MEMBERS(OdDbSurface, OdDbEntity, L"SURFACE")

namespace
{
constexpr double kOffsetTol = 1e-7;

// The faces moved by offset along their normals, a null shape when that
// fails.
TopoDS_Shape shifted(const TopoDS_Shape& shape, double offset, const Message_ProgressRange& range)
{
  BRepOffsetAPI_MakeOffsetShape shift;
  shift.PerformByJoin(shape, offset, kOffsetTol, BRepOffset_Skin, false, false, GeomAbs_Intersection, false, range);
  return shift.IsDone() ? shift.Shape() : TopoDS_Shape();
}

// The last argument of Initialize asks for thickening: the faces and their offset are joined by
// side walls into a closed solid, where shifted returns only the moved faces.
TopoDS_Shape thickened(const TopoDS_Shape& shape, double thickness, const Message_ProgressRange& range)
{
  BRepOffset_MakeOffset offset;
  offset.Initialize(shape, thickness, kOffsetTol, BRepOffset_Skin, false, false, GeomAbs_Intersection, true);
  offset.MakeOffsetShape(range);
  return offset.IsDone() ? offset.Shape() : TopoDS_Shape();
}
} // namespace

bool OdDbSurface::isNull() const
{
  return !m_pBody;
}

bool OdDbSurface::hasForeignBody() const
{
  return !m_foreignData.empty();
}

OdResult OdDbSurface::keep(const OdBrBuilt& built)
{
  if (built.status != eOk)
    return built.status;
  // A built body replaces another modeler's data, so the two do not stand side by side after this.
  m_pBody = built.pBody;
  m_foreignData.clear();
  return eOk;
}

OdResult OdDbSurface::brep(OdBrBrep& brep) const
{
  brep = OdBrAccess::make<OdBrBrep>(m_pBody, 0);
  return m_pBody ? eOk : eNotApplicable;
}

OdResult OdDbSurface::thicken(double thickness, bool bBothSides, OdDb3dSolidPtr& pSolid) const
{
  if (!m_pBody)
    return eNotApplicable;
  if (!std::isfinite(thickness) || thickness == 0.0)
    return eInvalidInput;
  const TopoDS_Shape shape = m_pBody->shape();
  const OdBrBuilt built = odBrBuildSolid([&](const Message_ProgressRange& range) {
    if (!bBothSides)
      return thickened(shape, thickness, range);
    // For both sides the faces first go back by half: a thickness of 4 moves them by -2 and then
    // thickens by 4, covering -2 to +2. A null shape from the first step is passed on as the
    // failure.
    const TopoDS_Shape inner = shifted(shape, -0.5 * thickness, range);
    return inner.IsNull() ? inner : thickened(inner, thickness, range);
  });
  if (built.status != eOk)
    return built.status;
  // The solid is created only once the build has succeeded, so a failure leaves a null pSolid
  // null.
  if (pSolid.isNull())
    pSolid = OdDb3dSolid::createObject();
  return pSolid->keep(built);
}

OdResult OdDbSurface::getArea(double& area) const
{
  return odBrAreaOfBody(m_pBody, area);
}

OdResult OdDbSurface::getGeomExtents(OdGeExtents3d& extents) const
{
  return odBrExtentsOfBody(m_pBody, extents);
}

OdResult OdDbSurface::transformBy(const OdGeMatrix3d& xform)
{
  return odBrTransformBody(m_pBody, xform);
}
