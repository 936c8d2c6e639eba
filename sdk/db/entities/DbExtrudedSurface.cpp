#include "db/entities/DbExtrudedSurface.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include "br/BrBodyPrivate.h"
#include "db/entities/DbSurfaceProfilePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbExtrudedSurface, OdDbSurface, L"EXTRUDEDSURFACE")

namespace
{
constexpr double kPi = 3.14159265358979323846;

// The planar face of one closed wire; false for anything else.
bool closedFaceOf(const std::vector<TopoDS_Wire>& wires, TopoDS_Face& face)
{
  if (wires.size() != 1 || !BRep_Tool::IsClosed(wires.front()))
    return false;
  BRepBuilderAPI_MakeFace maker(wires.front(), true);
  if (!maker.IsDone())
    return false;
  face = maker.Face();
  return true;
}

// The leaning sides of the face's drafted prism, without its two caps.
OdBrBuilt draftedSides(const TopoDS_Face& face, const gp_Vec& along, double draft)
{
  const OdBrBuilt solid = odDbDraftedPrism(face, along, draft);
  gp_Dir normal;
  if (solid.status != eOk || !odBrFaceNormal(face, normal))
    return {solid.status == eOk ? eGeneralModelingFailure : solid.status, nullptr};
  BRep_Builder builder;
  TopoDS_Shell sides;
  builder.MakeShell(sides);
  for (TopExp_Explorer it(solid.pBody->shape(), TopAbs_FACE); it.More(); it.Next())
  {
    gp_Dir faceNormal;
    const bool cap = BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType() == GeomAbs_Plane &&
                     odBrFaceNormal(TopoDS::Face(it.Current()), faceNormal) &&
                     std::fabs(faceNormal.Dot(normal)) > 1.0 - 1e-9;
    if (!cap)
      builder.Add(sides, it.Current());
  }
  return odBrSurfaceBody(sides);
}
} // namespace

OdResult OdDbExtrudedSurface::createExtrudedSurface(OdDbEntity* pSweepEnt, const OdGeVector3d& directionVec,
                                                    OdDbSweepOptions& sweepOptions)
{
  std::vector<TopoDS_Wire> wires;
  const bool finite = std::isfinite(directionVec.x) && std::isfinite(directionVec.y) && std::isfinite(directionVec.z);
  if (!finite || directionVec.isZeroLength() || !odDbProfileWires(pSweepEnt, wires))
    return eInvalidInput;
  const double draft = sweepOptions.draftAngle();
  const gp_Vec along(directionVec.x, directionVec.y, directionVec.z);
  TopoDS_Face face;
  if (draft != 0.0 && !(std::fabs(draft) < 0.5 * kPi && closedFaceOf(wires, face)))
    return eNotSupported;
  const TopoDS_Shape profile = odDbProfileShape(wires);
  const OdResult status = keep(draft != 0.0 ? draftedSides(face, along, draft)
                                            : odBrBuildSurface([&](const Message_ProgressRange& range) {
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
