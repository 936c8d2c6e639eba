#include "db/entities/DbRegion.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include "br/BrBrep.h"
#include "db/entities/DbRegionBuilderPrivate.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "ge/sisl/SislAbort.h"
#include "root/OdError.h"

ODDB_DEFINE_MEMBERS(OdDbRegion, OdDbEntity, L"REGION")

namespace
{
// Both regions lie in one plane: the other's normal is parallel and its
// first vertex on this plane.
bool coplanar(const OdDbRegion& a, const OdDbRegion& b)
{
  OdGePlane plane;
  OdDb::Planarity planarity;
  OdGeVector3d normal;
  OdGeExtents3d box;
  if (a.getPlane(plane, planarity) != eOk || b.getNormal(normal) != eOk || b.getGeomExtents(box) != eOk)
    return false;
  const double tol = 1e-9 * std::max(1.0, (box.maxPoint() - box.minPoint()).length());
  OdBrBrep brep;
  b.brep(brep);
  const gp_Pnt p = BRep_Tool::Pnt(OdBrAccess::body(brep)->vertex(1));
  return normal.isParallelTo(plane.normal()) && std::fabs(plane.signedDistanceTo(odBrPointOf(p))) <= tol;
}

// The faces of the shape, their coplanar pieces merged and the edges that
// continue one another joined, as one compound.
TopoDS_Shape mergedFaces(const TopoDS_Shape& shape)
{
  ShapeUpgrade_UnifySameDomain unify(shape, true, true, false);
  unify.Build();
  BRep_Builder builder;
  TopoDS_Compound faces;
  builder.MakeCompound(faces);
  for (TopExp_Explorer it(unify.Shape(), TopAbs_FACE); it.More(); it.Next())
    builder.Add(faces, it.Current());
  return faces;
}

// The thread's abort hook stops a region operation before it changes
// anything.
void throwWhenAborted()
{
  if (odRegenAborted())
    throw OdError(eUserBreakTiling);
}

// A loop that runs back over itself bounds no area: its face is no region.
// Below the point tolerance times the size of the body, the area is none.
// Near that bound the adaptive area decides.
bool boundsArea(const std::shared_ptr<const OdBrBody>& pBody)
{
  OdGeExtents3d box;
  if (!pBody || odBrExtentsOfBody(pBody, box) != eOk)
    return false;
  const double least = OdGeContext::gTol.equalPoint() * (box.maxPoint() - box.minPoint()).length();
  // On lines and circles the fixed Gauss rule is within rounding of the
  // adaptive one, at a fraction of its cost on long outlines.
  if (odBrOnlyLines(pBody->shape(), true))
  {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(pBody->shape(), props);
    const double fixed = std::fabs(props.Mass());
    if (fixed > 2.0 * least || fixed < 0.5 * least)
      return fixed > least;
  }
  double area = 0.0;
  return odBrAreaOfBody(pBody, area) == eOk && std::fabs(area) > least;
}

// The Boolean of the shapes; a null shape when it fails.
TopoDS_Shape booleanOf(OdDb::BoolOperType operation, const TopoDS_Shape& a, const TopoDS_Shape& b)
{
  try
  {
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> pOperation;
    if (operation == OdDb::kBoolUnite)
      pOperation.reset(new BRepAlgoAPI_Fuse(a, b));
    else if (operation == OdDb::kBoolIntersect)
      pOperation.reset(new BRepAlgoAPI_Common(a, b));
    else if (operation == OdDb::kBoolSubtract)
      pOperation.reset(new BRepAlgoAPI_Cut(a, b));
    if (!pOperation || !pOperation->IsDone() || pOperation->HasErrors())
      return TopoDS_Shape();
    return mergedFaces(pOperation->Shape());
  }
  catch (const Standard_Failure&)
  {
    return TopoDS_Shape();
  }
}
} // namespace

OdResult OdDbRegion::booleanOper(OdDb::BoolOperType operation, OdDbRegion* pOther)
{
  if (!pOther)
    return eNullObjectPointer;
  if (!m_pBody || !pOther->m_pBody || !coplanar(*this, *pOther))
    return eNotApplicable;
  throwWhenAborted();
  const TopoDS_Shape result = booleanOf(operation, m_pBody->shape(), pOther->m_pBody->shape());
  if (result.IsNull())
    return eNotApplicable;
  m_pBody = std::make_shared<const OdBrBody>(result);
  pOther->m_pBody.reset();
  return eOk;
}

OdResult OdDbRegion::createFromCurves(const OdRxObjectPtrArray& curveSegments, OdRxObjectPtrArray& regions)
{
  throwWhenAborted();
  OdDbRegionBuilder builder;
  for (const OdRxObjectPtr& pObject : curveSegments)
    if (!builder.add(pObject.get()))
      return eInvalidInput;
  for (const TopoDS_Face& face : builder.faces())
  {
    const std::shared_ptr<const OdBrBody> pBody = std::make_shared<const OdBrBody>(face);
    if (!boundsArea(pBody))
      continue;
    OdDbRegionPtr pRegion = OdDbRegion::createObject();
    pRegion->m_pBody = pBody;
    regions.append(OdRxObjectPtr(pRegion));
  }
  return eOk;
}

bool OdDbRegion::isNull() const
{
  return !m_pBody;
}

bool OdDbRegion::hasForeignBody() const
{
  return !m_foreignData.empty();
}

OdResult OdDbRegion::brep(OdBrBrep& brep) const
{
  brep = OdBrAccess::make<OdBrBrep>(m_pBody, 0);
  return m_pBody ? eOk : eNotApplicable;
}

OdResult OdDbRegion::getArea(double& area) const
{
  return odBrAreaOfBody(m_pBody, area);
}

OdResult OdDbRegion::getGeomExtents(OdGeExtents3d& extents) const
{
  return odBrExtentsOfBody(m_pBody, extents);
}

OdResult OdDbRegion::getPerimeter(double& perimeter) const
{
  if (!m_pBody)
    return eNotApplicable;
  // Adaptive lengths: the fixed rule of BRepGProp is off by 1e-3 for
  // elongated ellipses.
  perimeter = 0.0;
  for (TopExp_Explorer it(m_pBody->shape(), TopAbs_EDGE); it.More(); it.Next())
  {
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    perimeter += GCPnts_AbscissaPoint::Length(curve, 1e-12);
  }
  return eOk;
}

OdResult OdDbRegion::getNormal(OdGeVector3d& normal) const
{
  gp_Dir direction;
  if (!m_pBody || m_pBody->count(TopAbs_FACE) == 0 || !odBrFaceNormal(m_pBody->face(1), direction))
    return eNotApplicable;
  normal = odBrVectorOf(direction);
  return eOk;
}

OdResult OdDbRegion::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  OdGeVector3d normal;
  planarity = OdDb::kNonPlanar;
  if (getNormal(normal) != eOk)
    return eNotApplicable;
  const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(m_pBody->face(1)));
  plane.set(odBrPointOf(surface->Location()), normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

OdResult OdDbRegion::transformBy(const OdGeMatrix3d& xform)
{
  return odBrTransformBody(m_pBody, xform);
}
