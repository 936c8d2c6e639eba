// A region's border curves and faces as entities of their own, and the
// offset of its outline.
#include "db/entities/DbRegionOffset.h"

#include "br/BrModelPrivate.h"

#include <cmath>
#include <memory>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "br/BrModelerQueries.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCurveGe.h"
#include "ge/GeCurve3d.h"

namespace
{
// The face of the wire on the plane, turned to the normal.
TopoDS_Face faceOf(const TopoDS_Wire& wire, const gp_Pln& plane, const gp_Dir& normal)
{
  // The last argument asks for the bounded side of the wire, so a hole's wire, which runs the
  // other way round, also gives a filled face.
  BRepBuilderAPI_MakeFace maker(plane, wire, true);
  if (!maker.IsDone())
    return TopoDS_Face();
  TopoDS_Face face = maker.Face();
  gp_Dir faceNormal;
  // Outer loops and holes thus get faces of the same side, whatever way their wires run.
  if (odBrFaceNormal(face, faceNormal) && faceNormal.Dot(normal) < 0.0)
    face.Reverse();
  return face;
}

// The faces the offset outline bounds: one a closed wire, as an inward
// offset of a waisted outline falls apart into several.
TopoDS_Shape offsetFaces(const TopoDS_Face& face, double distance)
{
  gp_Dir normal;
  // DownCast gives a null handle for a surface that is not a Geom_Plane; such a face is refused.
  const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (surface.IsNull() || !odBrFaceNormal(face, normal))
    return TopoDS_Shape();
  // GeomAbs_Arc rounds the corners: a 10 by 10 square moved out by 1 gets the area 100 + 40 + pi,
  // and moved in by 1 it is 8 by 8.
  BRepOffsetAPI_MakeOffset offset(face, GeomAbs_Arc);
  offset.Perform(distance);
  if (!offset.IsDone() || offset.Shape().IsNull())
    return TopoDS_Shape();
  BRep_Builder builder;
  TopoDS_Compound faces;
  builder.MakeCompound(faces);
  int count = 0;
  for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next())
  {
    const TopoDS_Wire& wire = TopoDS::Wire(it.Current());
    const TopoDS_Face piece = BRep_Tool::IsClosed(wire) ? faceOf(wire, surface->Pln(), normal) : TopoDS_Face();
    if (piece.IsNull() || odBrAreaOf(piece) <= Precision::Confusion())
      continue;
    builder.Add(faces, piece);
    ++count;
  }
  // Callers get a null shape, not an empty compound, when no piece is left, so one IsNull test
  // covers failure and nothing left.
  return count ? TopoDS_Shape(faces) : TopoDS_Shape();
}

// The outer loop's face moved by distance, then each hole's face moved the
// other way, which the caller takes away. A hole that shrinks to nothing is
// gone; false when the outer loop leaves nothing or a hole cannot grow.
bool offsetLoops(const TopoDS_Face& face, double distance, std::vector<TopoDS_Shape>& loops)
{
  gp_Dir normal;
  const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (surface.IsNull() || !odBrFaceNormal(face, normal))
    return false;
  int wires = 0;
  for (TopoDS_Iterator it(face); it.More(); it.Next())
    wires += it.Value().ShapeType() == TopAbs_WIRE ? 1 : 0;
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  // With holes, the outer wire gets a face of its own, or the offset would move the holes' wires
  // along with it.
  const TopoDS_Face outerFace = wires == 1 ? face : faceOf(outer, surface->Pln(), normal);
  const TopoDS_Shape grown = outerFace.IsNull() ? TopoDS_Shape() : offsetFaces(outerFace, distance);
  if (grown.IsNull())
    return false;
  // The outer result must come first: odDbOffsetRegion starts from loops.front() and subtracts the
  // rest.
  loops.push_back(grown);
  for (TopoDS_Iterator it(face); it.More(); it.Next())
  {
    // IsSame ignores orientation, so the outer wire is recognised whichever way it runs.
    if (it.Value().ShapeType() != TopAbs_WIRE || it.Value().IsSame(outer))
      continue;
    const TopoDS_Face holeFace = faceOf(TopoDS::Wire(it.Value()), surface->Pln(), normal);
    // The hole is a filled face here, so the sign turns round. With distance 1 a 4 by 4 hole
    // becomes 2 by 2; with distance -1 it grows to 6 by 6 with rounded corners.
    const TopoDS_Shape hole = holeFace.IsNull() ? TopoDS_Shape() : offsetFaces(holeFace, -distance);
    if (!hole.IsNull())
      loops.push_back(hole);
    else if (distance < 0.0)
      return false;
  }
  return true;
}
} // namespace

OdDbCurvePtr odDbCurveOfEdge(const OdBrEdge& edge, const OdGeVector3d& normal)
{
  // The unique_ptr deletes the curve after the conversion.
  const std::unique_ptr<OdGeCurve3d> pGe(edge.getCurve());
  return pGe ? odDbCurveFromGe(*pGe, normal) : OdDbCurvePtr();
}

bool odDbFaceEdgeCurves(const OdBrFace& face, const OdGeVector3d& normal, OdRxObjectPtrArray& curves)
{
  OdBrFaceLoopTraverser loops;
  // Collected apart, so curves gets nothing when a later edge fails.
  OdRxObjectPtrArray made;
  bool ok = loops.setFace(face) == odbrOK;
  for (; ok && !loops.done(); loops.next())
  {
    OdBrLoopEdgeTraverser edges;
    ok = edges.setLoop(loops.getLoop()) == odbrOK;
    for (; ok && !edges.done(); edges.next())
    {
      const OdDbCurvePtr pCurve = odDbCurveOfEdge(edges.getEdge(), normal);
      // One edge that gives no curve ends both loops and fails the whole face.
      ok = !pCurve.isNull();
      made.append(OdRxObjectPtr(pCurve));
    }
  }
  if (ok)
    curves.append(made);
  return ok;
}

OdResult OdDbRegion::explode(OdRxObjectPtrArray& entitySet) const
{
  OdBrBrep brep;
  OdGeVector3d normal;
  if (this->brep(brep) != eOk || getNormal(normal) != eOk)
    return eNotApplicable;
  const int faces = m_pBody->count(TopAbs_FACE);
  OdRxObjectPtrArray pieces;
  if (faces == 1 && !odDbFaceEdgeCurves(odBrFaceAt(brep, 1), normal, pieces))
    return eNotApplicable;
  // The cast holds because pieces has only curves at this point; the regions are appended below
  // and take their properties there.
  for (const OdRxObjectPtr& pCurve : pieces)
    static_cast<OdDbEntity*>(pCurve.get())->setPropertiesFrom(this);
  // The test faces > 1 keeps a region of one face from also yielding a copy of itself. Faces count
  // from 1.
  for (int i = 1; faces > 1 && i <= faces; ++i)
  {
    OdDbRegionPtr pRegion = OdDbRegion::createObject();
    pRegion->setPropertiesFrom(this);
    pRegion->m_pBody = std::make_shared<const OdBrBody>(m_pBody->face(i));
    pieces.append(OdRxObjectPtr(pRegion));
  }
  // Appended last: a failure above leaves entitySet as it was, and entries already in it stay.
  entitySet.append(pieces);
  return eOk;
}

OdResult odDbOffsetRegion(const OdDbRegion& region, double distance, OdDbRegionPtr& result)
{
  if (!std::isfinite(distance))
    return eInvalidInput;
  const std::shared_ptr<const OdBrBody>& pBody = region.m_pBody;
  if (!pBody || pBody->count(TopAbs_FACE) != 1)
    return eNotApplicable;
  std::vector<TopoDS_Shape> loops;
  try
  {
    // No offset is run for 0: the face goes in whole, holes included, so there is nothing to
    // subtract below.
    if (distance == 0.0)
      loops.push_back(pBody->face(1));
    else if (!offsetLoops(pBody->face(1), distance, loops))
      return eGeneralModelingFailure;
  }
  catch (const Standard_Failure&)
  {
    return eGeneralModelingFailure;
  }
  OdDbRegionPtr pRegion = OdDbRegion::createObject();
  pRegion->setPropertiesFrom(&region);
  pRegion->m_pBody = std::make_shared<const OdBrBody>(loops.front());
  for (std::size_t i = 1; i < loops.size(); ++i)
  {
    // Subtracting the holes as regions also settles grown holes that meet each other or cross the
    // outer border. pHole is a temporary, as booleanOper empties it.
    OdDbRegionPtr pHole = OdDbRegion::createObject();
    pHole->m_pBody = std::make_shared<const OdBrBody>(loops[i]);
    if (pRegion->booleanOper(OdDb::kBoolSubtract, pHole.get()) != eOk)
      return eGeneralModelingFailure;
  }
  // The holes may have taken everything: a 10 by 10 square with a centred 4 by 4 hole, moved in by
  // 2, has a 6 by 6 outer face inside a rounded 8 by 8 hole.
  double area = 0.0;
  if (pRegion->getArea(area) != eOk || area <= Precision::Confusion())
    return eGeneralModelingFailure;
  // Set only here, so each failure above leaves the caller's result alone.
  result = pRegion;
  return eOk;
}
