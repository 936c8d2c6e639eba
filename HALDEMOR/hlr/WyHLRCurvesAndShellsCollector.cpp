/*
 * Turns drawing calls into a tree of parent entities that hold shells and curves. pushEntity opens
 * a node and makes it current, popEntity steps back to its parent, and primitives that arrive with
 * no current entity are dropped. A shell, mesh or exact curve is first pushed as the entity's
 * active object; the base simplifier then breaks it down where needed, and its callbacks find the
 * active object and fill it with triangles or polylines. PopOnExit removes it afterwards. Curves
 * point to traits records shared in one set, so that set has to outlive them.
 */
#include "hlr/WyHLRCurvesAndShellsCollector.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbBody.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSurface.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiWorldDraw.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRParentSolid.h"
#include "hlr/WyHLRShell.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"

namespace WyHLR
{
namespace
{
// Marks as inner every side that two coplanar triangles of the shell share:
// a diagonal of a face's triangulation, not an edge between faces.
void markInnerSides(Shell& shell)
{
  struct Side
  {
    // The two end addresses in sorted order, so that a side matches whichever way each triangle
    // runs along it.
    std::pair<const OdGePoint3d*, const OdGePoint3d*> ends;
    std::size_t triangle;
    int side;
  };
  std::vector<Triangle>& triangles = shell.triangles();
  const auto normal = [&](std::size_t i) {
    return (*triangles[i].b() - *triangles[i].a()).crossProduct(*triangles[i].c() - *triangles[i].a());
  };
  std::vector<Side> sides;
  for (std::size_t i = 0; i < triangles.size(); ++i)
  {
    const OdGePoint3d* corners[3] = {triangles[i].a(), triangles[i].b(), triangles[i].c()};
    for (int k = 0; k < 3; ++k)
      sides.push_back({std::minmax(corners[k], corners[(k + 1) % 3]), i, k});
  }
  // Sorting brings equal sides next to each other, so comparing neighbours is enough. A quad p0 p1
  // p2 p3 cut into (p0, p1, p2) and (p0, p2, p3) gives p0-p2 twice, as side 2 of the first and
  // side 0 of the second.
  std::sort(sides.begin(), sides.end(), [](const Side& x, const Side& y) { return x.ends < y.ends; });
  for (std::size_t i = 0; i + 1 < sides.size(); ++i)
  {
    if (sides[i].ends != sides[i + 1].ends)
      continue;
    const OdGeVector3d n1 = normal(sides[i].triangle), n2 = normal(sides[i + 1].triangle);
    // The left side is the product of both lengths and the sine of the angle between the normals,
    // so the test does not depend on scale: sines up to 1e-9 count as coplanar, and so do opposite
    // normals.
    if (n1.crossProduct(n2).length() > 1e-9 * n1.length() * n2.length())
      continue;
    triangles[sides[i].triangle].markInnerSide(sides[i].side);
    triangles[sides[i + 1].triangle].markInnerSide(sides[i + 1].side);
  }
}

constexpr double kTwoPi = 6.283185307179586;
// Draw flag 4 of the effective traits, kept in the simplifier's flags.
constexpr OdUInt32 kTraitsDrawFlag4 = 4;

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void addFinite(OdGeExtents3d& extents, const OdGePoint3d& point)
{
  if (isFinite(point))
    extents.addPoint(point);
}

// Records that tie on all three members are one entry in the set, so a further member that should
// tell records apart has to be compared here too.
bool traitsLess(const OdGiHlrResults::Traits& a, const OdGiHlrResults::Traits& b)
{
  if (a.marker != b.marker)
    return a.marker < b.marker;
  if (a.color.color() != b.color.color())
    return a.color.color() < b.color.color();
  return a.lineweight < b.lineweight;
}

bool isModelerEntity(const OdGiDrawable& drawable)
{
  return drawable.isKindOf(OdDb3dSolid::desc()) || drawable.isKindOf(OdDbSurface::desc()) ||
         drawable.isKindOf(OdDbBody::desc()) || drawable.isKindOf(OdDbRegion::desc());
}

// A triangle whose corners lie on one line (within a relative 1e-12 of its
// sides) has no area and can hide nothing.
bool hasArea(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
  const OdGeVector3d u = b - a;
  const OdGeVector3d v = c - a;
  // Strictly greater, so coinciding corners fail as well: with b equal to a both sides are 0.
  // Corners at x = 0, 1 and 2 on one line give 0 against 2e-12 and are refused.
  return u.crossProduct(v).length() > 1e-12 * u.length() * v.length();
}

// Pops the entity's active object however the drawing ends.
class PopOnExit
{
public:
  explicit PopOnExit(ParentEntity& entity) : m_entity(entity) {}
  ~PopOnExit() { m_entity.Pop(); }
  PopOnExit(const PopOnExit&) = delete;
  PopOnExit& operator=(const PopOnExit&) = delete;

private:
  ParentEntity& m_entity;
};

// The fill and draw flags of a viewport draw, set for the modeler's faces
// and put back however the drawing ends.
class FaceTraitsScope
{
public:
  explicit FaceTraitsScope(OdGiSubEntityTraits& traits)
    : m_traits(traits), m_fill(traits.fillType()), m_flags(traits.drawFlags())
  {
    traits.setFillType(kOdGiFillAlways);
    traits.setDrawFlags(16);
  }
  ~FaceTraitsScope()
  {
    m_traits.setFillType(m_fill);
    m_traits.setDrawFlags(m_flags);
  }
  FaceTraitsScope(const FaceTraitsScope&) = delete;
  FaceTraitsScope& operator=(const FaceTraitsScope&) = delete;

private:
  OdGiSubEntityTraits& m_traits;
  OdGiFillType m_fill;
  OdUInt32 m_flags;
};
} // namespace

OdGeExtents3d GetMeshExtents(int n, const OdGePoint3d* points)
{
  OdGeExtents3d extents;
  for (int i = 0; i < n; ++i)
    addFinite(extents, points[i]);
  return extents;
}

OdGeExtents3d GetShellExtents(int nVertices, const OdGePoint3d* vertices, int faceListSize, const int* faceList)
{
  OdGeExtents3d extents;
  if (nVertices == 0 || faceListSize < 1)
    return extents;
  // Steps over a whole loop whatever its sign: {3, 0, 1, 2, -3, 4, 5, 6} is read at 0 and 4 and
  // ends at 8, and the -3 loop adds no points. The + 1 also moves past a count of 0.
  for (int at = 0; at < faceListSize; at += std::abs(faceList[at]) + 1)
  {
    const int count = faceList[at];
    for (int k = 1; k <= count && at + k < faceListSize; ++k)
    {
      const int index = faceList[at + k];
      if (index >= 0 && index < nVertices)
        addFinite(extents, vertices[index]);
    }
  }
  return extents;
}

CurvesAndShellsCollector::CurvesAndShellsCollector() : m_traits(&traitsLess)
{
  m_renderMode = kCollectRenderMode;
}

CurvesAndShellsCollector::~CurvesAndShellsCollector()
{
  // Only top-level entities are listed here; nested ones were given to their parents. m_traits is
  // a member and is destroyed after this body, so the traits pointers held by curves stay valid
  // during the deletion.
  for (ParentEntity* pEntity : m_entities)
    delete pEntity;
}

void CurvesAndShellsCollector::MergeFrom(CurvesAndShellsCollector& other)
{
  m_entities.insert(m_entities.end(), other.m_entities.begin(), other.m_entities.end());
  // The other collector must forget the moved entities, or both destructors would delete them.
  other.m_entities.clear();
}

void CurvesAndShellsCollector::SetIsZInverted(bool inverted)
{
  m_simplifierFlags = inverted ? m_simplifierFlags | kZInvertedFlag : m_simplifierFlags & ~kZInvertedFlag;
}

void CurvesAndShellsCollector::onSetDrawContext()
{
  m_renderMode = kCollectRenderMode;
}

// Looks the traits in force up in the set and adds them when new. Nodes of a std::set do not move
// on later inserts, so the pointer handed out stays good, and equal traits share one record.
// Without a draw context the record keeps its default values and the flag bit its last state.
OdGiHlrResults::Traits* CurvesAndShellsCollector::getTraits()
{
  OdGiHlrResults::Traits record;
  if (const OdGiConveyorContext* pContext = drawContext())
  {
    const OdGiSubEntityTraits& traits = pContext->effectiveTraits();
    if (const OdGiPathNode* pPath = pContext->currentGiPath())
      record.marker = pPath->selectionMarker();
    else if (const auto* pVectorizer = dynamic_cast<const OdGiBaseVectorizer*>(pContext))
      record.marker = pVectorizer->selectionMarker();
    else
      record.marker = traits.selectionMarker();
    record.color = traits.trueColor();
    record.lineweight = traits.lineWeight();
    const bool flag4 = (traits.drawFlags() & kTraitsDrawFlag4) != 0;
    m_simplifierFlags = flag4 ? m_simplifierFlags | kDrawFlag4 : m_simplifierFlags & ~kDrawFlag4;
  }
  // The members that order a record are never changed through the pointer.
  return const_cast<OdGiHlrResults::Traits*>(&*m_traits.insert(record).first);
}

// A ParentSolid is made exactly when the drawable is a modeler entity, which the cast in
// drawByModeler relies on. The node becomes current before the modeler is called. A null drawable
// still opens a node, to pair with its popEntity.
bool CurvesAndShellsCollector::pushEntity(const OdGiDrawable* pDrawable, OdGiViewportDraw* pViewportDraw)
{
  OdDbObjectId id;
  OdDbEntityPtr pEntity;
  const bool modeled = pDrawable && isModelerEntity(*pDrawable);
  if (pDrawable)
  {
    if (const OdDbObjectPtr pObject = OdDbObject::cast(pDrawable); !pObject.isNull())
      id = pObject->objectId();
    pEntity = OdDbEntity::cast(pDrawable);
  }
  ParentEntity* pNew = modeled ? new ParentSolid(m_pCurrent, id, pEntity) : new ParentEntity(m_pCurrent, id, pEntity);
  if (m_pCurrent)
    m_pCurrent->AppendChildEntity(pNew);
  else
    m_entities.push_back(pNew);
  m_pCurrent = pNew;
  return modeled && drawByModeler(pViewportDraw, pEntity);
}

// Each of the three modeler calls runs even when an earlier one returned non-zero, and only three
// zeros give true: 0, 1 and 0 give false, which leaves the drawable to be drawn further.
bool CurvesAndShellsCollector::drawByModeler(OdGiViewportDraw* pViewportDraw, const OdDbEntityPtr& pEntity)
{
  const CWyModelerExtension* pModeler = GetWyModelerExtension();
  if (!pModeler || !pViewportDraw)
    return false;
  int faces = 0;
  {
    const FaceTraitsScope scope(pViewportDraw->subEntityTraits());
    faces = pModeler->DrawFaces(pViewportDraw, pEntity);
  }
  // FaceTraitsScope has already ended, so edges and silhouettes are drawn with the caller's fill
  // and flags.
  const int edges = pModeler->DrawEdges(pViewportDraw, pEntity);
  auto* pSolid = static_cast<ParentSolid*>(m_pCurrent);
  const PopOnExit pop(*pSolid);
  SilhouetteParentCurve* pSilhouettes = pSolid->PushSilhouettes(getTraits());
  const int silhouettes = pModeler->DrawSilhouettes(pViewportDraw, pEntity, pSilhouettes);
  return faces == 0 && edges == 0 && silhouettes == 0;
}

void CurvesAndShellsCollector::popEntity(const OdGiDrawable*)
{
  if (m_pCurrent)
    m_pCurrent = m_pCurrent->GetParentEntity();
}

Shell* CurvesAndShellsCollector::currentShell() const
{
  return m_pCurrent ? dynamic_cast<Shell*>(m_pCurrent->GetActiveObject()) : nullptr;
}

Shell* CurvesAndShellsCollector::pushShell(OdInt32 numVertices, const OdGePoint3d* vertexList,
                                           const OdGeExtents3d& extents)
{
  // Called for its side effects: it records the traits in force and refreshes the draw flag 4 bit.
  getTraits();
  Shell* pShell = IsZInverted() ? new ShellZInv(m_pCurrent) : new Shell(m_pCurrent);
  m_pCurrent->PushShell(pShell);
  pShell->set(numVertices, vertexList);
  pShell->setExtents(extents);
  return pShell;
}

void CurvesAndShellsCollector::shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                                         const OdInt32* faceList)
{
  if (!m_pCurrent)
    return;
  Shell* pShell = pushShell(numVertices, vertexList, GetShellExtents(numVertices, vertexList, faceListSize, faceList));
  const PopOnExit pop(*m_pCurrent);
  // The base class calls back into the overrides below, which look for the shell as the active
  // object, so the push has to come first. Inner sides are marked last, since a shared side shows
  // only once both triangles exist.
  OdGiGeometrySimplifier::shellProc(numVertices, vertexList, faceListSize, faceList);
  if (pShell)
    markInnerSides(*pShell);
}

void CurvesAndShellsCollector::meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList)
{
  if (!m_pCurrent)
    return;
  // Checks each factor, because two negative counts would multiply to a positive one: -2 by -3
  // would give 6.
  const OdInt32 count = numRows > 0 && numColumns > 0 ? numRows * numColumns : 0;
  Shell* pShell = pushShell(count, vertexList, GetMeshExtents(count, vertexList));
  const PopOnExit pop(*m_pCurrent);
  OdGiGeometrySimplifier::meshProc(numRows, numColumns, vertexList);
  if (pShell)
    markInnerSides(*pShell);
}

void CurvesAndShellsCollector::shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList)
{
  if (Shell* pShell = currentShell())
  {
    const OdGeExtents3d face =
      GetShellExtents(int(pShell->verticesCount()), vertexDataList(), faceListSize, faceList);
    if (face.isValidExtents())
    {
      // Only x and y count: a face with the box (0, 0, 0) to (3, 4, 9) offers 5. A face without a
      // valid box is skipped, since its reversed limits would give a huge length.
      const OdGeExtents2d plan = face.convert2d();
      pShell->raiseLargestFaceDiagonal((plan.maxPoint() - plan.minPoint()).length());
    }
  }
  OdGiGeometrySimplifier::shellFaceOut(faceListSize, faceList);
}

void CurvesAndShellsCollector::meshFaceOut(const OdInt32* faceList)
{
  // Triangulated as the simplifier does, without raising the diagonal.
  const OdInt32 face[5] = {4, faceList[0], faceList[1], faceList[2], faceList[3]};
  // The qualified call goes round this class's own shellFaceOut, where the diagonal is raised.
  OdGiGeometrySimplifier::shellFaceOut(5, face);
}

void CurvesAndShellsCollector::triangleOut(const OdInt32* vertexIndices, const OdGeVector3d*)
{
  Shell* pShell = currentShell();
  if (!pShell)
    return;
  const OdGePoint3d* pVertices = pShell->vertices();
  const OdInt32 count = OdInt32(pShell->verticesCount());
  // The indices are checked before any vertex is read, and one bad corner drops the whole
  // triangle.
  for (int k = 0; k < 3; ++k)
    if (vertexIndices[k] < 0 || vertexIndices[k] >= count || !isFinite(pVertices[vertexIndices[k]]))
      return;
  const OdGePoint3d& a = pVertices[vertexIndices[0]];
  const OdGePoint3d& b = pVertices[vertexIndices[1]];
  const OdGePoint3d& c = pVertices[vertexIndices[2]];
  if (!hasArea(a, b, c))
    return;
  pShell->triangles().emplace_back();
  // Passes addresses inside the shell's own vertex array, which is what lets markInnerSides match
  // shared corners by pointer.
  pShell->triangles().back().set(&a, &b, &c);
}

void CurvesAndShellsCollector::polylineOut(OdInt32 numPoints, const OdInt32* vertexIndices)
{
  Shell* pShell = currentShell();
  if (!pShell || !m_pCurrent->NeedDrawFacetEdges())
    return;
  Curve* pCurve = new Curve(m_pCurrent->NeedSkipSelfVisibilityChecking() ? m_pCurrent : nullptr);
  pCurve->set(++m_curveCounter, numPoints, vertexIndices, pShell->vertices(), getTraits());
  pShell->AppendCurve(pCurve);
}

void CurvesAndShellsCollector::polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList)
{
  if (!m_pCurrent)
    return;
  // A point that is not finite cuts the polyline; each finite run is a
  // curve of its own.
  for (OdInt32 start = 0; start < numPoints;)
  {
    // With six points of which the third is not finite, the runs are points 0-1 and 3-5, giving
    // curves of 2 and 3 points.
    OdInt32 end = start;
    while (end < numPoints && isFinite(pointList[end]))
      ++end;
    if (end > start)
    {
      Curve* pCurve = new Curve(m_pCurrent->NeedSkipSelfVisibilityChecking() ? m_pCurrent : nullptr);
      OdGiHlrResults::Traits* pTraits = getTraits();
      pCurve->set(++m_curveCounter, end - start, pointList + start, pTraits);
      m_pCurrent->GetActiveParentObject(pTraits)->AppendCurve(pCurve);
    }
    start = end + 1;
  }
}

template <class Draw>
void CurvesAndShellsCollector::pushCurve(const OdGeCurve3d& curve, Draw draw)
{
  if (!m_pCurrent)
    return;
  // The exact curve becomes active first, so that the polylines made by draw can be appended under
  // it in polylineOut; without simplification only the exact curve is recorded.
  m_pCurrent->PushCurve(getTraits(), &curve);
  const PopOnExit pop(*m_pCurrent);
  if (m_pCurrent->NeedCurveSimplification())
    draw();
}

void CurvesAndShellsCollector::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  pushCurve(OdGeCircArc3d(center, normal, radius),
            [&] { OdGiGeometrySimplifier::circleProc(center, radius, normal); });
}

void CurvesAndShellsCollector::circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                          const OdGePoint3d& thirdPoint)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  OdGeCircArc3d circle(firstPoint, secondPoint, thirdPoint, status);
  // Three points define an arc from the first to the third; the full angle range turns it into the
  // whole circle.
  circle.setAngles(0.0, kTwoPi);
  pushCurve(circle, [&] { OdGiGeometrySimplifier::circleProc(firstPoint, secondPoint, thirdPoint); });
}

void CurvesAndShellsCollector::circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                               const OdGeVector3d& startVector, double sweepAngle,
                                               OdGiArcType arcType)
{
  // Angles are measured from startVector, so the arc runs from 0 to sweepAngle; arcType goes to
  // the simplifier only.
  pushCurve(OdGeCircArc3d(center, normal, startVector, radius, 0.0, sweepAngle), [&] {
    OdGiGeometrySimplifier::circularArcProc(center, radius, normal, startVector, sweepAngle, arcType);
  });
}

void CurvesAndShellsCollector::circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                               const OdGePoint3d& thirdPoint, OdGiArcType arcType)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  pushCurve(OdGeCircArc3d(firstPoint, secondPoint, thirdPoint, status), [&] {
    OdGiGeometrySimplifier::circularArcProc(firstPoint, secondPoint, thirdPoint, arcType);
  });
}

void CurvesAndShellsCollector::ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                                            OdGiArcType arcType)
{
  pushCurve(ellipArc, [&] { OdGiGeometrySimplifier::ellipArcProc(ellipArc, endPointsOverrides, arcType); });
}

void CurvesAndShellsCollector::nurbsProc(const OdGeNurbCurve3d& nurbsCurve)
{
  pushCurve(nurbsCurve, [&] { OdGiGeometrySimplifier::nurbsProc(nurbsCurve); });
}
} // namespace WyHLR
