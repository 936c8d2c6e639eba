/*
 * Turns a profile about an axis into a surface body and keeps the inputs beside it, so that they
 * can be read back. createRevolvedSurface checks the arguments, sets the profile at its start
 * angle, revolves it and records the inputs last. transformBy moves the body and the profile in
 * one step and then the axis, so that the three go on agreeing.
 */
#include "db/entities/DbRevolvedSurface.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>

#include "db/entities/DbSurfaceProfilePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbRevolvedSurface, OdDbSurface, L"REVOLVEDSURFACE")

namespace
{
constexpr double kTwoPi = 6.28318530717958647692;

bool finite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool finite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

OdResult OdDbRevolvedSurface::createRevolvedSurface(OdDbEntity* pRevEnt, const OdGePoint3d& axisPnt,
                                                    const OdGeVector3d& axisDir, double revAngle, double startAngle,
                                                    OdDbRevolveOptions& revolveOptions)
{
  std::vector<TopoDS_Wire> wires;
  // The 1e-12 admits a full turn that rounding has pushed just past 2 pi; the angle is cut back to
  // 2 pi before the revolve.
  if (!finite(axisPnt) || !finite(axisDir) || axisDir.isZeroLength() || !std::isfinite(revAngle) ||
      revAngle <= 0.0 || revAngle > kTwoPi + 1e-12 || !std::isfinite(startAngle) ||
      !odDbProfileWires(pRevEnt, wires))
    return eInvalidInput;
  if (revolveOptions.draftAngle() != 0.0 || revolveOptions.twistAngle() != 0.0)
    return eNotSupported;
  // A gp_Dir cannot be made from a zero vector, so the axis has to be checked first.
  const gp_Ax1 axis(odBrGpPoint(axisPnt), odBrGpDir(axisDir));
  gp_Trsf turn;
  // A start of pi/2 with a sweep of pi covers pi/2 to 3 pi/2.
  turn.SetRotation(axis, startAngle);
  const TopoDS_Shape start = BRepBuilderAPI_Transform(odDbProfileShape(wires), turn, true).Shape();
  const double angle = std::fmin(revAngle, kTwoPi);
  const OdResult status = keep(odBrBuildSurface([&](const Message_ProgressRange& range) {
    BRepPrimAPI_MakeRevol revol(start, axis, angle, true);
    revol.Build(range);
    return revol.IsDone() ? revol.Shape() : TopoDS_Shape();
  }));
  if (status != eOk)
    return status;
  // Stored only once the body is kept: after a failure the earlier profile, axis and angles
  // remain.
  m_pProfile = odDbKeptCopy(pRevEnt);
  m_axisPnt = axisPnt;
  m_axisVec = axisDir;
  m_revAngle = revAngle;
  m_startAngle = startAngle;
  m_options = revolveOptions;
  return eOk;
}

OdDbEntityPtr OdDbRevolvedSurface::getRevolveEntity() const
{
  return odDbKeptCopy(m_pProfile.get());
}

OdResult OdDbRevolvedSurface::transformBy(const OdGeMatrix3d& xform)
{
  const OdResult status = odDbTransformWithKept(*this, xform, {&m_pProfile});
  if (status != eOk)
    return status;
  m_axisPnt.transformBy(xform);
  m_axisVec.transformBy(xform);
  // Under a mirror the turn about the mirrored axis runs the other way:
  // the axis reversed keeps the angles.
  if (xform.det() < 0.0)
    m_axisVec.negate();
  return eOk;
}
