#include "db/entities/DbExtrudedSurface.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepPrimAPI_MakePrism.hxx>

#include "db/entities/DbSurfaceProfilePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbExtrudedSurface, OdDbSurface, L"EXTRUDEDSURFACE")

OdResult OdDbExtrudedSurface::createExtrudedSurface(OdDbEntity* pSweepEnt, const OdGeVector3d& directionVec,
                                                    OdDbSweepOptions& sweepOptions)
{
  std::vector<TopoDS_Wire> wires;
  const bool finite = std::isfinite(directionVec.x) && std::isfinite(directionVec.y) && std::isfinite(directionVec.z);
  if (!finite || directionVec.isZeroLength() || !odDbProfileWires(pSweepEnt, wires))
    return eInvalidInput;
  if (sweepOptions.draftAngle() != 0.0)
    return eNotSupported;
  const TopoDS_Shape profile = odDbProfileShape(wires);
  const gp_Vec along(directionVec.x, directionVec.y, directionVec.z);
  const OdResult status = keep(odBrBuildSurface([&](const Message_ProgressRange& range) {
    BRepPrimAPI_MakePrism prism(profile, along, true);
    prism.Build(range);
    return prism.IsDone() ? prism.Shape() : TopoDS_Shape();
  }));
  if (status != eOk)
    return status;
  m_pProfile = odDbKeptCopy(pSweepEnt);
  m_sweepVec = directionVec;
  m_options = sweepOptions;
  return eOk;
}

OdDbEntityPtr OdDbExtrudedSurface::getSweepEntity() const
{
  return odDbKeptCopy(m_pProfile.get());
}

OdResult OdDbExtrudedSurface::transformBy(const OdGeMatrix3d& xform)
{
  const OdResult status = odDbTransformWithKept(*this, xform, {&m_pProfile});
  if (status != eOk)
    return status;
  m_sweepVec.transformBy(xform);
  return eOk;
}
