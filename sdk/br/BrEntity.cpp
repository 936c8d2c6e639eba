/*
 * Answers the queries of the B-rep handles by looking up their numbered piece in the shared body
 * and turning the Open CASCADE result into Ge objects or further handles. New handles are made
 * through OdBrAccess with the same body pointer, which keeps the body alive and lets isEqualTo
 * compare pointers. Null handles are caught before the body is used, because the body's own
 * lookups expect a valid number.
 */
#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrFace.h"
#include "br/BrLoop.h"
#include "br/BrVertex.h"

#include <typeinfo>

#include <BRepClass_FaceClassifier.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <gp_Pln.hxx>

#include "br/BrBodyPrivate.h"
#include "br/BrSurfacePrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace
{
bool vertexOf(const OdBrBody* pBody, int edge, bool last, OdBrVertex& vertex,
              const std::shared_ptr<const OdBrBody>& pShared)
{
  if (!pBody)
    return false;
  // The body returns the edge forward, so first and last follow the curve's direction and not that
  // of a loop using the edge.
  const TopoDS_Edge theEdge = pBody->edge(edge);
  const TopoDS_Vertex end = last ? TopExp::LastVertex(theEdge) : TopExp::FirstVertex(theEdge);
  if (end.IsNull())
    return false;
  vertex = OdBrAccess::make<OdBrVertex>(pShared, pBody->indexOf(end));
  return true;
}
} // namespace

OdBrEntity::OdBrEntity(std::shared_ptr<const OdBrBody> pBody, int index) : m_pBody(std::move(pBody)), m_index(index)
{
}

OdBrEntity::~OdBrEntity() = default;

bool OdBrEntity::isNull() const
{
  return !m_pBody;
}

bool OdBrEntity::isEqualTo(const OdBrEntity* pOther) const
{
  return pOther && m_pBody && m_pBody == pOther->m_pBody && m_index == pOther->m_index &&
         typeid(*this) == typeid(*pOther);
}

bool OdBrEntity::getBrep(OdBrBrep& brep) const
{
  if (!m_pBody)
    return false;
  brep = OdBrAccess::make<OdBrBrep>(m_pBody, 0);
  return true;
}

bool OdBrBrep::getTransformation(OdGeMatrix3d& xform) const
{
  if (isNull())
    return false;
  xform = OdGeMatrix3d::kIdentity;
  return true;
}

OdBrErrorStatus OdBrBrep::getPointContainment(const OdGePoint3d& point, double tol,
                                              BrPointContainment& containment) const
{
  if (isNull())
    return odbrUninitialisedObject;
  containment = kOutside;
  for (int face = 1; face <= m_pBody->count(TopAbs_FACE); ++face)
  {
    const TopoDS_Face& theFace = m_pBody->face(face);
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(theFace));
    // Surfaces other than planes are skipped. The distance is tested first because the classifier
    // works within the face's surface: with tol 0.01, a point 0.02 above the plane must not count.
    if (plane.IsNull() || plane->Pln().Distance(odBrGpPoint(point)) > tol)
      continue;
    const BRepClass_FaceClassifier classifier(theFace, odBrGpPoint(point), tol);
    if (classifier.State() == TopAbs_IN)
    {
      containment = kInside;
      return odbrOK;
    }
    // The search goes on after a border hit, since a later face may hold the point inside, and
    // inside wins.
    if (classifier.State() == TopAbs_ON)
      containment = kOnBoundary;
  }
  return odbrOK;
}

OdGeSurface* OdBrFace::getSurface() const
{
  if (isNull())
    return nullptr;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(m_pBody->face(m_index));
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface);
  if (plane.IsNull())
    return surface.IsNull() ? nullptr : new OdBrSurface(surface);
  // The plane is that of the surface, without regard to the face's orientation; getOrientToSurface
  // tells whether the outward normal is opposite.
  const gp_Ax3 frame = plane->Position();
  return new OdGePlane(odBrPointOf(frame.Location()), odBrVectorOf(frame.XDirection()), odBrVectorOf(frame.YDirection()));
}

bool OdBrFace::getOrientToSurface() const
{
  return !isNull() && m_pBody->face(m_index).Orientation() != TopAbs_REVERSED;
}

bool OdBrLoop::getFace(OdBrFace& face) const
{
  // Covers both a null loop and a loop outside every face; the caller's face is then left
  // unchanged.
  const int index = isNull() ? 0 : m_pBody->faceOfLoop(m_index);
  if (index == 0)
    return false;
  face = OdBrAccess::make<OdBrFace>(m_pBody, index);
  return true;
}

bool OdBrEdge::getVertex1(OdBrVertex& vertex) const
{
  return vertexOf(m_pBody.get(), m_index, false, vertex, m_pBody);
}

bool OdBrEdge::getVertex2(OdBrVertex& vertex) const
{
  return vertexOf(m_pBody.get(), m_index, true, vertex, m_pBody);
}

OdGeCurve3d* OdBrEdge::getCurve() const
{
  return isNull() ? nullptr : odBrCurveOfEdge(m_pBody->edge(m_index));
}

OdGePoint3d OdBrVertex::getPoint() const
{
  // A null vertex gives the origin, which a real vertex may also have, so isNull is needed to tell
  // them apart.
  return isNull() ? OdGePoint3d::kOrigin : odBrPointOf(BRep_Tool::Pnt(m_pBody->vertex(m_index)));
}
