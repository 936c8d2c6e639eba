/*
 * Builds and edits solid bodies with Open CASCADE and answers queries about them. Creation methods
 * check their input, turn a profile entity into a single face where they need one, and run the
 * modeling operation through odBrBuildSolid. The result goes to keep, the one place here that
 * installs a new body, and only on success, so a failed operation leaves the solid as it was. Face
 * colors are stored by face index and hold only for the current body, which is why keep drops
 * them.
 */
#include "db/entities/Db3dSolid.h"

#include "br/BrModelPrivate.h"

#include <cmath>

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>

#include "br/BrBrep.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRegionBuilderPrivate.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbSweepAlignPrivate.h"
#include "db/entities/DbSweepOptions.h"
#include "db/entities/DbSurfaceProfilePrivate.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity, L"3DSOLID")

namespace
{
constexpr double kPi = 3.14159265358979323846;

// NaN and infinity fail as well as zero and negative values.
bool positive(double value)
{
  return std::isfinite(value) && value > 0.0;
}

bool finite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool usable(const OdGeVector3d& v)
{
  return finite(v) && !v.isZeroLength();
}

gp_Vec gpVectorOf(const OdGeVector3d& v)
{
  return gp_Vec(v.x, v.y, v.z);
}

// The one planar face of a region or of a closed planar curve; false for
// anything else.
bool profileFace(const OdRxObject* pProfile, TopoDS_Face& face)
{
  if (const OdDbRegion* pRegion = dynamic_cast<const OdDbRegion*>(pProfile))
  {
    OdBrBrep brep;
    if (pRegion->brep(brep) != eOk || OdBrAccess::body(brep)->count(TopAbs_FACE) != 1)
      return false;
    face = OdBrAccess::body(brep)->face(1);
    return true;
  }
  // Curves go through the region builder. Several faces are refused as well as none, because the
  // callers sweep exactly one profile.
  OdDbRegionBuilder builder;
  if (!builder.add(pProfile))
    return false;
  const std::vector<TopoDS_Face> faces = builder.faces();
  if (faces.size() != 1)
    return false;
  face = faces.front();
  return true;
}

// The wire of a curve's pieces end to end; false for an entity that is no
// curve of a kind the modeler takes or whose pieces do not join.
bool pathWire(const OdRxObject* pPath, TopoDS_Wire& wire)
{
  OdDbRegionBuilder builder;
  return builder.add(pPath) && builder.path(wire);
}

gp_Pnt centroidOf(const TopoDS_Face& face)
{
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return props.CentreOfMass();
}

// For a face in a plane through the axis: 1 when it lies on one side of the
// axis, the only case where turning it crosses nothing, 0 when it reaches
// over. -1 for a face in another plane.
int sideOfAxis(const TopoDS_Face& face, const gp_Ax1& axis)
{
  gp_Dir normal;
  odBrFaceNormal(face, normal);
  const gp_Pnt on = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current())));
  const double tol = Precision::Confusion();
  // The face lies in a plane through the axis when its normal is perpendicular to the axis and one
  // of its points is no farther than the tolerance from the plane through the axis with that
  // normal.
  if (std::fabs(normal.Dot(axis.Direction())) > 1e-9 || std::fabs(gp_Vec(axis.Location(), on).Dot(gp_Vec(normal))) > tol)
    return -1;
  // The face's box in a frame of the axis (y) and the normal (z): x is
  // the side.
  gp_Trsf toAxis;
  // With z along the normal and x along axis × normal, y falls on the axis, so the sign of x tells
  // the side.
  toAxis.SetTransformation(gp_Ax3(axis.Location(), gp_Dir(normal), gp_Dir(axis.Direction().Crossed(normal))));
  OdGeExtents3d box;
  odBrBoxOf(BRepBuilderAPI_Transform(face, toAxis, true).Shape(), box);
  // An x range of 2 to 5 gives 1 and -1 to 3 gives 0. A face that merely touches the axis still
  // counts as one side, thanks to the tolerance.
  return box.minPoint().x < -tol && box.maxPoint().x > tol ? 0 : 1;
}

// The ellipse of radii rx along x and ry along y about the z axis at height z.
TopoDS_Wire ellipseWire(double z, double rx, double ry)
{
  // gp_Elips needs its major radius to be no smaller than its minor one, so the frame is turned
  // when y is larger: rx = 2, ry = 5 becomes major 5 along Y and minor 2.
  const bool alongX = rx >= ry;
  const gp_Ax2 frame(gp_Pnt(0.0, 0.0, z), gp::DZ(), alongX ? gp::DX() : gp::DY());
  const gp_Elips ellipse(frame, alongX ? rx : ry, alongX ? ry : rx);
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(ellipse));
}

OdBrBuilt ellipticalFrustum(double height, double xRadius, double yRadius, double topXRadius)
{
  // Elliptical sections: a ruled solid through the two ellipses, or the base
  // ellipse and the apex.
  BRepOffsetAPI_ThruSections ruled(true, true);
  ruled.CheckCompatibility(false);
  ruled.AddWire(ellipseWire(-0.5 * height, xRadius, yRadius));
  // The top keeps the proportions of the base: radii 4 and 2 with a top x radius of 2 give a top y
  // radius of 1. A zero top radius would be no ellipse, so the section becomes a single vertex.
  if (topXRadius > 0.0)
    ruled.AddWire(ellipseWire(0.5 * height, topXRadius, topXRadius * yRadius / xRadius));
  else
    ruled.AddVertex(BRepBuilderAPI_MakeVertex(gp_Pnt(0.0, 0.0, 0.5 * height)));
  return odBrBuildSolid(ruled);
}

// The same-domain faces and edges a Boolean leaves merged.
TopoDS_Shape unified(const TopoDS_Shape& shape)
{
  ShapeUpgrade_UnifySameDomain unify(shape, true, true, true);
  unify.Build();
  return unify.Shape();
}
} // namespace

// Sweeps the face along direction, then tilts the side walls by taper, in radians. The straight
// prism has to be built first, because the draft works on its faces and finds them through
// prism.Generated.
OdBrBuilt odDbDraftedPrism(const TopoDS_Face& face, const gp_Vec& direction, double taper)
{
  BRepPrimAPI_MakePrism prism(face, direction, true);
  const OdBrBuilt straight = odBrBuildSolid(prism);
  if (taper == 0.0 || straight.status != eOk)
    return straight;
  const gp_Dir pull(direction);
  // The walls turn about their intersection with this plane, which passes through a vertex of the
  // profile at right angles to the sweep. When the sweep is along the face normal it is the
  // profile's own plane, so the base outline keeps its size.
  const gp_Pln neutral(BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current()))),
                       pull);
  BRepOffsetAPI_DraftAngle draft(straight.pBody->shape());
  // Visits the edges of inner loops too, so the walls of holes are drafted along with the outer
  // ones.
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
    for (const TopoDS_Shape& side : prism.Generated(it.Current()))
    {
      draft.Add(TopoDS::Face(side), pull, taper, neutral);
      // One wall that cannot be drafted fails the whole operation; a partly tapered solid is never
      // returned.
      if (!draft.AddDone())
        return {eGeneralModelingFailure, nullptr};
    }
  return odBrBuildSolid(draft);
}

bool OdDb3dSolid::isNull() const
{
  return !m_pBody;
}

bool OdDb3dSolid::hasForeignBody() const
{
  return !m_foreignData.empty();
}

// Installs a finished build, or passes its error on and changes nothing. The foreign data and the
// face colors describe the body being replaced, so they go with it.
OdResult OdDb3dSolid::keep(const OdBrBuilt& built)
{
  if (built.status != eOk)
    return built.status;
  m_pBody = built.pBody;
  m_foreignData.clear();
  m_faceColors.clear();
  return eOk;
}

OdResult OdDb3dSolid::createBox(double xLen, double yLen, double zLen)
{
  if (!positive(xLen) || !positive(yLen) || !positive(zLen))
    return eInvalidInput;
  // Centered on the origin: lengths 4, 2, 6 span -2 to 2, -1 to 1 and -3 to 3.
  BRepPrimAPI_MakeBox box(gp_Pnt(-0.5 * xLen, -0.5 * yLen, -0.5 * zLen), xLen, yLen, zLen);
  return keep(odBrBuildSolid(box));
}

// Centered on the origin with its axis along Z, so a height of 10 runs from -5 to 5. Chooses
// between an elliptical solid, a cylinder and a cone; a top radius of 0 gives a pointed cone.
OdResult OdDb3dSolid::createFrustum(double height, double xRadius, double yRadius, double topXRadius)
{
  if (!positive(height) || !positive(xRadius) || !positive(yRadius) || !std::isfinite(topXRadius) || topXRadius < 0.0)
    return eInvalidInput;
  if (yRadius != xRadius)
    return keep(ellipticalFrustum(height, xRadius, yRadius, topXRadius));
  const gp_Ax2 base(gp_Pnt(0.0, 0.0, -0.5 * height), gp::DZ());
  // Equal radii need the cylinder, since a cone primitive requires two different ones.
  if (topXRadius == xRadius)
  {
    BRepPrimAPI_MakeCylinder cylinder(base, xRadius, height);
    return keep(odBrBuildSolid(cylinder));
  }
  BRepPrimAPI_MakeCone cone(base, xRadius, topXRadius, height);
  return keep(odBrBuildSolid(cone));
}

OdResult OdDb3dSolid::createSphere(double radius)
{
  if (!positive(radius))
    return eInvalidInput;
  BRepPrimAPI_MakeSphere sphere(radius);
  return keep(odBrBuildSolid(sphere));
}

OdResult OdDb3dSolid::extrude(const OdDbRegion* pRegion, double height, double taperAngle)
{
  TopoDS_Face face;
  gp_Dir normal;
  // The order of the tests matters: odBrFaceNormal reads the face that profileFace has just
  // filled. A taper of a quarter turn or more would lay the walls flat.
  if (!std::isfinite(height) || height == 0.0 || !std::isfinite(taperAngle) || std::fabs(taperAngle) >= 0.5 * kPi ||
      !profileFace(pRegion, face) || !odBrFaceNormal(face, normal))
    return eInvalidInput;
  // A negative height extrudes against the face normal.
  return keep(odDbDraftedPrism(face, gp_Vec(normal) * height, taperAngle));
}

OdResult OdDb3dSolid::createExtrudedSolid(OdDbEntity* pSweepEnt, const OdGeVector3d& directionVec,
                                          OdDbSweepOptions& sweepOptions)
{
  TopoDS_Face face;
  gp_Dir normal;
  const double draft = sweepOptions.draftAngle();
  if (!usable(directionVec) || !std::isfinite(draft) || std::fabs(draft) >= 0.5 * kPi ||
      !profileFace(pSweepEnt, face) || !odBrFaceNormal(face, normal))
    return eInvalidInput;
  // A direction in the profile's plane sweeps no volume.
  if (std::fabs(gpVectorOf(directionVec.normal()).Dot(gp_Vec(normal))) <= 1e-9)
    return eInvalidInput;
  // The length of directionVec is the length of the extrusion, and the direction may be oblique to
  // the profile.
  return keep(odDbDraftedPrism(face, gpVectorOf(directionVec), draft));
}

OdResult OdDb3dSolid::createRevolvedSolid(OdDbEntity* pRevEnt, const OdGePoint3d& axisPnt, const OdGeVector3d& axisDir,
                                          double revAngle, double startAngle, OdDbRevolveOptions& revolveOptions)
{
  TopoDS_Face face;
  // The small allowance above 2π accepts a full turn that picked up rounding error; the angle is
  // cut back to 2π further down.
  if (!usable(axisDir) || !positive(revAngle) || revAngle > 2.0 * kPi + 1e-12 || !std::isfinite(startAngle) ||
      !std::isfinite(axisPnt.x) || !std::isfinite(axisPnt.y) || !std::isfinite(axisPnt.z) ||
      !profileFace(pRevEnt, face))
    return eInvalidInput;
  if (revolveOptions.draftAngle() != 0.0 || revolveOptions.twistAngle() != 0.0)
    return eNotSupported;
  const gp_Ax1 axis(odBrGpPoint(axisPnt), odBrGpDir(axisDir));
  gp_Trsf turn;
  turn.SetRotation(axis, startAngle);
  // The start angle is applied by turning the profile itself, so the revolution then covers only
  // revAngle from there.
  const TopoDS_Shape start = BRepBuilderAPI_Transform(face, turn, true).Shape();
  const double angle = std::fmin(revAngle, 2.0 * kPi);
  const int side = sideOfAxis(TopoDS::Face(start), axis);
  // A profile that reaches across the axis would sweep through itself, so it is refused before any
  // modeling.
  if (side == 0)
    return eGeneralModelingFailure;
  return keep(odBrBuildSolid([&](const Message_ProgressRange& range) {
    BRepPrimAPI_MakeRevol revol(start, axis, angle, true);
    revol.Build(range);
    // An empty shape is how the callback reports failure to odBrBuildSolid.
    if (!revol.IsDone())
      return TopoDS_Shape();
    // A profile on one side of the axis needs no further test. One in another plane (-1) has not
    // been settled by sideOfAxis, so its result passes through odBrUncrossed.
    return side == 1 ? revol.Shape() : odBrUncrossed(revol.Shape());
  }));
}

OdResult OdDb3dSolid::createSweptSolid(OdDbEntity* pSweepEnt, OdDbEntity* pPathEnt, OdDbSweepOptions& sweepOptions)
{
  TopoDS_Face face;
  TopoDS_Wire path;
  if (!profileFace(pSweepEnt, face) || !pathWire(pPathEnt, path))
    return eInvalidInput;
  if (sweepOptions.draftAngle() != 0.0 || !sweepOptions.alignStart())
    return eNotSupported;
  gp_Dir normal;
  odBrFaceNormal(face, normal);
  TopoDS_Shape profile = face;
  // Brings profile and path into position according to the align option, using the profile's
  // centroid and normal. The face is read back from profile afterwards, so the pipe uses the
  // aligned one.
  odDbAlignSweep(sweepOptions.align(), centroidOf(face), &normal, profile, path);
  face = TopoDS::Face(profile);
  return keep(odBrBuildSolid([&](const Message_ProgressRange& range) {
    BRepOffsetAPI_MakePipe pipe(path, face);
    pipe.Build(range);
    return pipe.IsDone() ? odBrUncrossed(pipe.Shape()) : TopoDS_Shape();
  }));
}

// Combines pSolid into this solid. On success pSolid is left without a body, its volume having
// been used up; on failure both solids keep theirs. A solid cannot be combined with itself.
OdResult OdDb3dSolid::booleanOper(OdDb::BoolOperType operation, OdDb3dSolid* pSolid)
{
  if (!pSolid || !pSolid->m_pBody || !m_pBody || pSolid == this)
    return eNotApplicable;
  const BOPAlgo_Operation kinds[] = {BOPAlgo_FUSE, BOPAlgo_COMMON, BOPAlgo_CUT};
  // Must precede the lookup in kinds, where operation serves directly as the index.
  if (operation < OdDb::kBoolUnite || operation > OdDb::kBoolSubtract)
    return eInvalidInput;
  TopTools_ListOfShape arguments, tools;
  // The order counts for subtraction: the argument is this solid and the tool is what gets cut
  // away from it.
  arguments.Append(m_pBody->shape());
  tools.Append(pSolid->m_pBody->shape());
  const OdResult status = keep(odBrBuildSolid([&](const Message_ProgressRange& range) {
    BRepAlgoAPI_BooleanOperation boolean;
    boolean.SetOperation(kinds[operation]);
    boolean.SetArguments(arguments);
    boolean.SetTools(tools);
    boolean.Build(range);
    return boolean.IsDone() && !boolean.HasErrors() ? unified(boolean.Shape()) : TopoDS_Shape();
  }));
  if (status == eOk)
  {
    pSolid->m_pBody.reset();
    pSolid->m_faceColors.clear();
  }
  return status;
}

OdResult OdDb3dSolid::offsetFaces(const OdArray<OdDbSubentId*>& faceSubentIds, double offsetDistance)
{
  if (!m_pBody)
    return eNotApplicable;
  if (!std::isfinite(offsetDistance))
    return eInvalidInput;
  // All ids are checked before any work, so one bad id rejects the call as a whole. Face indices
  // run from 1 to the face count.
  for (const OdDbSubentId* pId : faceSubentIds)
    if (!pId || pId->type() != OdDb::kFaceSubentType || pId->index() < 1 ||
        pId->index() > m_pBody->count(TopAbs_FACE))
      return eInvalidInput;
  // Returning here rather than rebuilding keeps the body, and with it the face colors that keep
  // would clear.
  if (faceSubentIds.isEmpty() || offsetDistance == 0.0)
    return eOk;
  const std::shared_ptr<const OdBrBody> pBody = m_pBody;
  return keep(odBrBuildSolid([&](const Message_ProgressRange& range) {
    BRepOffset_MakeOffset offset;
    // The general offset is 0, so faces not named below stay in their surfaces.
    // GeomAbs_Intersection extends neighboring faces until they meet instead of rounding the gap.
    offset.Initialize(pBody->shape(), 0.0, 1e-7, BRepOffset_Skin, true, false, GeomAbs_Intersection);
    for (const OdDbSubentId* pId : faceSubentIds)
      offset.SetOffsetOnFace(pBody->face(int(pId->index())), offsetDistance);
    offset.MakeOffsetShape(range);
    return offset.IsDone() ? unified(offset.Shape()) : TopoDS_Shape();
  }));
}

OdResult OdDb3dSolid::setSubentColor(const OdDbSubentId& subentId, const OdCmColor& color)
{
  if (!m_pBody || subentId.type() != OdDb::kFaceSubentType || subentId.index() < 1 ||
      subentId.index() > m_pBody->count(TopAbs_FACE))
    return eInvalidInput;
  // Replaces an earlier color for the same face. The entry lasts until keep installs another body.
  m_faceColors[subentId.index()] = color;
  return eOk;
}

OdResult OdDb3dSolid::getSubentColor(const OdDbSubentId& subentId, OdCmColor& color) const
{
  if (!m_pBody || subentId.type() != OdDb::kFaceSubentType || subentId.index() < 1 ||
      subentId.index() > m_pBody->count(TopAbs_FACE))
    return eInvalidInput;
  const auto it = m_faceColors.find(subentId.index());
  // A face without a color of its own shows the color of the entity.
  color = it == m_faceColors.end() ? this->color() : it->second;
  return eOk;
}

OdResult OdDb3dSolid::brep(OdBrBrep& brep) const
{
  // Assigned even without a body, so the caller's old brep is replaced in either case; the status
  // tells the two apart.
  brep = OdBrAccess::make<OdBrBrep>(m_pBody, 0);
  return m_pBody ? eOk : eNotApplicable;
}

// Density is taken as 1, so volume doubles as mass. Moments, products and radii of gyration are
// about the world origin and axes, while the principal moments and axes are about the centroid.
OdResult OdDb3dSolid::getMassProp(double& volume, OdGePoint3d& centroid, double momInertia[3], double prodInertia[3],
                                  double prinMoments[3], OdGeVector3d prinAxes[3], double radiiGyration[3],
                                  OdGeExtents3d& extents) const
{
  if (!m_pBody)
    return eNotApplicable;
  GProp_GProps props;
  BRepGProp::VolumeProperties(m_pBody->shape(), props, 1e-9, true);
  volume = props.Mass();
  const gp_Pnt c = props.CentreOfMass();
  centroid = odBrPointOf(c);
  // The tensor about the centroid moved to the origin.
  const gp_Mat tensor = props.MatrixOfInertia();
  const double at[3] = {c.X(), c.Y(), c.Z()};
  for (int i = 0; i < 3; ++i)
  {
    // Steps cyclically through the axes, so the products come out in the order xy, yz, zx.
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    // Parallel axis theorem. A 2×2×2 cube centered at (3,0,0) has volume 8 and about 5.33 on each
    // central axis; x stays 5.33, while y becomes 5.33 + 8·9 = 77.33.
    momInertia[i] = tensor(i + 1, i + 1) + volume * (at[j] * at[j] + at[k] * at[k]);
    // The off-diagonal entries of the tensor are the negated products, hence the change of sign
    // before the shift.
    prodInertia[i] = -tensor(i + 1, j + 1) + volume * at[i] * at[j];
    radiiGyration[i] = std::sqrt(momInertia[i] / volume);
  }
  const GProp_PrincipalProps principal = props.PrincipalProperties();
  principal.Moments(prinMoments[0], prinMoments[1], prinMoments[2]);
  prinAxes[0] = odBrVectorOf(gp_Dir(principal.FirstAxisOfInertia()));
  prinAxes[1] = odBrVectorOf(gp_Dir(principal.SecondAxisOfInertia()));
  prinAxes[2] = odBrVectorOf(gp_Dir(principal.ThirdAxisOfInertia()));
  odBrBoxOf(m_pBody->shape(), extents);
  return eOk;
}

OdResult OdDb3dSolid::getArea(double& area) const
{
  return odBrAreaOfBody(m_pBody, area);
}

OdResult OdDb3dSolid::getGeomExtents(OdGeExtents3d& extents) const
{
  return odBrExtentsOfBody(m_pBody, extents);
}

// Does not go through keep, so the face colors stay with their indices.
OdResult OdDb3dSolid::transformBy(const OdGeMatrix3d& xform)
{
  return odBrTransformBody(m_pBody, xform);
}
