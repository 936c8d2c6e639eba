/*
 * Builds a surface by running a profile along a path and remembers copies of both with the
 * options. The inputs become wires, the alignment places them, and the pipe is built and handed to
 * the base class's keep.
 */
#include "db/entities/DbSweptSurface.h"

#include "br/BrModelPrivate.h"

#include <BRepOffsetAPI_MakePipe.hxx>

#include "db/entities/DbRegionBuilderPrivate.h"
#include "db/entities/DbSurfaceProfilePrivate.h"
#include "db/entities/DbSweepAlignPrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbSweptSurface, OdDbSurface, L"SWEPTSURFACE")

OdResult OdDbSweptSurface::createSweptSurface(OdDbEntity* pSweepEnt, OdDbEntity* pPathEnt,
                                              OdDbSweepOptions& sweepOptions)
{
  std::vector<TopoDS_Wire> wires;
  OdDbRegionBuilder pathBuilder;
  TopoDS_Wire path;
  // The entities are checked before the options, so a bad profile gives eInvalidInput even with a
  // draft angle set.
  if (!odDbProfileWires(pSweepEnt, wires) || !pathBuilder.add(pPathEnt) || !pathBuilder.path(path))
    return eInvalidInput;
  if (sweepOptions.draftAngle() != 0.0 || !sweepOptions.alignStart())
    return eNotSupported;
  TopoDS_Shape profile = odDbProfileShape(wires);
  gp_Dir normal;
  const bool planar = odDbProfileNormal(profile, normal);
  // Profile and path are passed by reference and either may be replaced, so the pipe must be built
  // after this.
  odDbAlignSweep(sweepOptions.align(), odDbProfileCentroid(profile), planar ? &normal : nullptr, profile, path);
  const OdResult status = keep(odBrBuildSurface([&](const Message_ProgressRange& range) {
    BRepOffsetAPI_MakePipe pipe(path, profile);
    pipe.Build(range);
    return pipe.IsDone() ? odBrUncrossed(pipe.Shape()) : TopoDS_Shape();
  }));
  if (status != eOk)
    return status;
  // Set only after the body was kept, so a failed call leaves the earlier body, copies and options
  // together. The copies show the entities as given, before alignment.
  m_pProfile = odDbKeptCopy(pSweepEnt);
  m_pPath = odDbKeptCopy(pPathEnt);
  m_options = sweepOptions;
  return eOk;
}

OdDbEntityPtr OdDbSweptSurface::getSweepEntity() const
{
  return odDbKeptCopy(m_pProfile.get());
}

OdDbEntityPtr OdDbSweptSurface::getPathEntity() const
{
  return odDbKeptCopy(m_pPath.get());
}

OdResult OdDbSweptSurface::transformBy(const OdGeMatrix3d& xform)
{
  // The members go by address, so that they can be replaced once the body and both entities could
  // move.
  return odDbTransformWithKept(*this, xform, {&m_pProfile, &m_pPath});
}
