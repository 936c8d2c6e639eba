/*
 * Reduces geometry primitives to polylines and polygons. The Proc methods sample curves within a
 * deviation and pass the points to polylineOut or polygonOut, which do nothing here and are there
 * for a derived class to override. Meshes and shells go face by face through faceOut, which sends
 * filled faces out at once and gathers edge keys for edgesOut to draw at the end. Faces, triangles
 * and edges travel as indices into m_pVertexList, which meshProc and shellProc set at their start
 * and reset at their end.
 */
#include "gi/GiGeometrySimplifier.h"

#include <algorithm>
#include <cmath>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiTriangulatorPrivate.h"
#include "root/OdError.h"

namespace
{
// A deviation this far below the curve's size would only multiply chords
// past what a display resolves (a circle gets some 2e5); one that is not
// finite is taken as it.
constexpr double kSmallestRelativeDeviation = 1e-10;

// A deviation that is zero or negative asks for infinitely many chords.
void checkDeviation(double deviation)
{
  // NaN and positive infinity pass this test; deviationFor turns them into the smallest deviation.
  if (deviation <= 0.0)
    throw OdError(eInvalidInput);
}

double deviationFor(double deviation, double size)
{
  checkDeviation(deviation);
  // For a radius of 1000 the floor is 1e-10 * 1000 = 1e-7; sizes below 1 count as 1 and get 1e-10.
  const double smallest = kSmallestRelativeDeviation * std::max(size, 1.0);
  return std::isfinite(deviation) && deviation > smallest ? deviation : smallest;
}

// The render modes of OdGsView::RenderMode the shells draw by.
constexpr OdInt32 kHiddenLine = 2;
constexpr OdInt32 kFlatShaded = 3;
constexpr OdInt32 kFlatShadedWithWireframe = 5;
constexpr OdInt32 kGouraudShadedWithWireframe = 6;

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The largest distance of a control point from the first one.
double sizeOf(const OdGeNurbCurve3d& curve)
{
  double size = 0.0;
  for (int i = 1; i < curve.numControlPoints(); ++i)
    size = std::max(size, curve.controlPointAt(0).distanceTo(curve.controlPointAt(i)));
  return size;
}
} // namespace

void OdGiGeometrySimplifier::setDeviation(const OdGeDoubleArray& deviations)
{
  // The values are indexed by OdGiDeviationType, so at most 4 + 1 = 5 are taken; a shorter array
  // leaves the remaining types as they were.
  const std::size_t n = std::min<std::size_t>(deviations.size(), kOdGiMaxDevForFacet + 1);
  // The values are checked before the first is copied, so a throw leaves the old deviations whole.
  std::for_each(deviations.begin(), deviations.begin() + n, checkDeviation);
  std::copy(deviations.begin(), deviations.begin() + n, m_deviations);
  // A deviation object would take precedence over the values just stored.
  m_pDeviation = nullptr;
}

void OdGiGeometrySimplifier::setDeviation(const OdGiDeviation* pDeviation)
{
  // The stored values stay beneath the object and count again once null is passed.
  m_pDeviation = pDeviation;
}

double OdGiGeometrySimplifier::deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const
{
  // What the object answers is checked at its use, by deviationFor, while the array was checked on
  // being set.
  return m_pDeviation ? m_pDeviation->deviation(deviationType, point) : m_deviations[deviationType];
}

double OdGiGeometrySimplifier::circleDeviation(const OdGePoint3d& center, double radius) const
{
  return deviationFor(deviation(kOdGiMaxDevForCircle, center), radius);
}

void OdGiGeometrySimplifier::setDrawContext(OdGiConveyorContext* pDrawContext)
{
  m_pDrawContext = pDrawContext;
  // Called after the context is stored, so that it already finds the new one.
  onSetDrawContext();
}

void OdGiGeometrySimplifier::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  arcOut(OdGeCircArc3d(center, normal, radius), circleDeviation(center, radius), kOdGiArcSimple, center);
}

void OdGiGeometrySimplifier::circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                        const OdGePoint3d& thirdPoint)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  OdGeCircArc3d arc(firstPoint, secondPoint, thirdPoint, status);
  // When the three points define no circle, the status says so and nothing is drawn.
  if (status != OdGe::kOk)
    return;
  // The whole circle, from the first point.
  arc.setAngles(arc.startAng(), arc.startAng() + 2.0 * M_PI);
  arcOut(arc, circleDeviation(arc.center(), arc.radius()), kOdGiArcSimple, arc.center());
}

void OdGiGeometrySimplifier::circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                             const OdGeVector3d& startVector, double sweepAngle,
                                             OdGiArcType arcType)
{
  arcOut(odGiArcOfSweep(center, radius, normal, startVector, sweepAngle), circleDeviation(center, radius), arcType,
         center);
}

void OdGiGeometrySimplifier::circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                             const OdGePoint3d& thirdPoint, OdGiArcType arcType)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  const OdGeCircArc3d arc(firstPoint, secondPoint, thirdPoint, status);
  if (status == OdGe::kOk)
    arcOut(arc, circleDeviation(arc.center(), arc.radius()), arcType, arc.center());
}

void OdGiGeometrySimplifier::polylineProc(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                                          OdInt64)
{
  // The normal and the marker are dropped, since polylineOut takes points alone.
  polylineOut(numVertices, vertexList);
}

void OdGiGeometrySimplifier::polygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList)
{
  polygonOut(numVertices, vertexList);
}

void OdGiGeometrySimplifier::plineProc(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs)
{
  const OdGiPlineSegments segments(polyline, fromIndex, numSegs);
  if (segments.isEmpty())
    return;
  // One list serves all segments, so they leave as a single polyline. With A to B straight and B
  // to C an arc, it holds A, then A, B, and then the arc's samples replace B and end exactly at C.
  OdGePoint3dArray points;
  points.append(segments.start());
  segments.forEach([&](const OdGePoint3d&, const OdGePoint3d& to, const OdGeCircArc3d* pArc) {
    if (!pArc)
    {
      points.append(to);
      return;
    }
    // The arc's samples in place of its start, which the points hold, and
    // the vertex itself in place of the arc's rounding of it.
    points.resize(points.size() - 1);
    pArc->appendSamplePoints(pArc->startAng(), pArc->endAng(), circleDeviation(pArc->center(), pArc->radius()),
                             points);
    points.last() = to;
  });
  polylineOut(OdInt32(points.size()), points.getPtr());
}

void OdGiGeometrySimplifier::nurbsProc(const OdGeNurbCurve3d& nurbsCurve)
{
  // The calls below read control point 0, so an empty curve must not get past here.
  if (nurbsCurve.numControlPoints() < 2)
    return;
  OdGeInterval interval;
  nurbsCurve.getInterval(interval);
  OdGePoint3dArray points;
  // One deviation, asked for at the first control point, serves the whole curve, even where the
  // view's resolution varies along it.
  nurbsCurve.getSamplePoints(&interval,
                             deviationFor(deviation(kOdGiMaxDevForCurve, nurbsCurve.controlPointAt(0)),
                                          sizeOf(nurbsCurve)),
                             points);
  polylineOut(OdInt32(points.size()), points.getPtr());
}

void OdGiGeometrySimplifier::ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                                          OdGiArcType arcType)
{
  arcOut(ellipArc, deviationFor(deviation(kOdGiMaxDevForCurve, ellipArc.center()), ellipArc.majorRadius()), arcType,
         ellipArc.center(), endPointsOverrides);
}

void OdGiGeometrySimplifier::meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList)
{
  m_pVertexList = vertexList;
  // Rows and columns of vertices make one fewer of cells, so a mesh with less than two of either
  // draws nothing.
  for (OdInt32 row = 0; row + 1 < numRows; ++row)
    for (OdInt32 column = 0; column + 1 < numColumns; ++column)
    {
      const OdInt32 first = row * numColumns + column;
      // The corners go round the cell: with 4 columns, row 1 and column 2 give first = 6 and the
      // corners 6, 7, 11, 10.
      const OdInt32 cell[5] = {4, first, first + 1, first + numColumns + 1, first + numColumns};
      faceOut(5, cell, true);
    }
  // Neighbouring cells share edges, so the edges wait until the last cell has added its own.
  edgesOut();
  m_pVertexList = nullptr;
}

void OdGiGeometrySimplifier::shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                                       const OdInt32* faceList)
{
  m_pVertexList = vertexList;
  // A face runs to the next loop of positive count; indices outside the
  // vertices end the list.
  const auto fits = [&](OdInt32 at) {
    const OdInt32 count = std::abs(faceList[at]);
    // The loop's last index sits at at + count, so a loop cut short by the end of the list does
    // not fit.
    if (at + count >= faceListSize)
      return false;
    for (OdInt32 k = 1; k <= count; ++k)
      if (faceList[at + k] < 0 || faceList[at + k] >= numVertices)
        return false;
    return true;
  };
  OdInt32 at = 0;
  while (at < faceListSize && fits(at))
  {
    // The list 4, 0, 1, 2, 3, -3, 4, 5, 6, 3, 7, 8, 9 gives a first face of 9 entries, the square
    // with its hole, and a second that starts at entry 9.
    const OdInt32 face = at;
    at += std::abs(faceList[at]) + 1;
    while (at < faceListSize && faceList[at] < 0 && fits(at))
      at += -faceList[at] + 1;
    // A zero count is stepped over together with the holes after it, and so is a hole that opens
    // the list.
    if (faceList[face] > 0)
      faceOut(at - face, faceList + face, false);
  }
  edgesOut();
  m_pVertexList = nullptr;
}

bool OdGiGeometrySimplifier::drawsFaces() const
{
  return m_renderMode != kHiddenLine;
}

bool OdGiGeometrySimplifier::drawsEdges() const
{
  return m_renderMode == kHiddenLine || m_renderMode == kFlatShadedWithWireframe ||
         m_renderMode == kGouraudShadedWithWireframe;
}

bool OdGiGeometrySimplifier::triangulates() const
{
  // Takes in modes 3 to 6; in other modes that draw faces, shellFaceOut passes the loops on as
  // polygons.
  return m_renderMode >= kFlatShaded && m_renderMode <= kGouraudShadedWithWireframe;
}

void OdGiGeometrySimplifier::faceOut(OdInt32 faceListSize, const OdInt32* faceList, bool meshCell)
{
  // One vertex that is NaN or infinite drops the whole face, edges included, before any of it is
  // sent out.
  for (OdInt32 at = 0; at < faceListSize; at += std::abs(faceList[at]) + 1)
    for (OdInt32 k = 1; k <= std::abs(faceList[at]); ++k)
      if (!isFinite(m_pVertexList[faceList[at + k]]))
        return;
  if (drawsFaces())
  {
    // meshFaceOut takes the four indices without the count in front of them.
    if (meshCell)
      meshFaceOut(faceList + 1);
    else
      shellFaceOut(faceListSize, faceList);
  }
  if (!drawsEdges())
    return;
  for (OdInt32 at = 0; at < faceListSize; at += std::abs(faceList[at]) + 1)
  {
    const OdInt32 count = std::abs(faceList[at]);
    for (OdInt32 k = 1; k <= count; ++k)
    {
      // The last vertex joins back to the first: with a count of 4, k = 4 gives 4 % 4 + 1 = 1.
      const OdUInt64 a = OdUInt32(faceList[at + k]), b = OdUInt32(faceList[at + k % count + 1]);
      // The smaller index takes the high 32 bits, so 3 to 7 and 7 to 3 make the same key and
      // edgesOut can drop the second. A vertex repeated in a row makes no edge.
      if (a != b)
        m_edgeKeys.push_back(std::min(a, b) << 32 | std::max(a, b));
    }
  }
}

void OdGiGeometrySimplifier::edgesOut()
{
  // Each edge once, where it first came.
  std::vector<std::pair<OdUInt64, std::size_t>> edges(m_edgeKeys.size());
  for (std::size_t i = 0; i < m_edgeKeys.size(); ++i)
    edges[i] = {m_edgeKeys[i], i};
  // Cleared before anything is sent out, so the next mesh or shell starts without these keys even
  // if an output method throws.
  m_edgeKeys.clear();
  // Equal keys sort by position, so unique keeps the earliest. Keys 5, 2, 5 become (2, 1), (5, 0),
  // (5, 2); the last is dropped, and sorting by position gives 5, 2 again.
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              edges.end());
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (const auto& edge : edges)
  {
    const OdInt32 ends[2] = {OdInt32(edge.first >> 32), OdInt32(edge.first & 0xffffffffu)};
    polylineOut(2, ends);
  }
}

void OdGiGeometrySimplifier::polylineOut(OdInt32, const OdGePoint3d*) {}

void OdGiGeometrySimplifier::polygonOut(OdInt32, const OdGePoint3d*) {}

void OdGiGeometrySimplifier::polylineOut(OdInt32 numPoints, const OdInt32* vertexIndices)
{
  OdGePoint3dArray points;
  // Without a vertex list no index is read, and a polyline of 0 points goes out.
  for (OdInt32 i = 0; m_pVertexList && i < numPoints; ++i)
    points.append(m_pVertexList[vertexIndices[i]]);
  polylineOut(OdInt32(points.size()), points.getPtr());
}

void OdGiGeometrySimplifier::shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList)
{
  if (triangulates())
  {
    // The loops lose their counts but keep their order, the outer one first and its holes after
    // it, as one face for the triangulator.
    OdGiFaceLoops face;
    for (OdInt32 at = 0; at < faceListSize; at += std::abs(faceList[at]) + 1)
      face.loops.emplace_back(faceList + at + 1, faceList + at + 1 + std::abs(faceList[at]));
    for (const auto& triangle : odGiTriangulateFace(m_pVertexList, face))
      triangleOut(triangle.data(), nullptr);
    return;
  }
  // Untriangulated, a hole leaves as a polygon like the outer loop: a square with one hole gives
  // two polygons.
  for (OdInt32 at = 0; at < faceListSize; at += std::abs(faceList[at]) + 1)
  {
    OdGePoint3dArray points;
    for (OdInt32 k = 1; k <= std::abs(faceList[at]); ++k)
      points.append(m_pVertexList[faceList[at + k]]);
    polygonOut(OdInt32(points.size()), points.getPtr());
  }
}

void OdGiGeometrySimplifier::meshFaceOut(const OdInt32* faceList)
{
  // Puts the count back in front, the form in which shellFaceOut reads a loop.
  const OdInt32 face[5] = {4, faceList[0], faceList[1], faceList[2], faceList[3]};
  shellFaceOut(5, face);
}

void OdGiGeometrySimplifier::triangleOut(const OdInt32* vertexIndices, const OdGeVector3d*)
{
  // Reads the vertex list without a null check, so this must run while a mesh or shell is being
  // processed.
  const OdGePoint3d corners[3] = {m_pVertexList[vertexIndices[0]], m_pVertexList[vertexIndices[1]],
                                  m_pVertexList[vertexIndices[2]]};
  polygonOut(3, corners);
}

void OdGiGeometrySimplifier::arcOut(const OdGeCurve3d& arc, double deviation, OdGiArcType arcType,
                                    const OdGePoint3d& center, const OdGePoint3d* endPointsOverrides)
{
  OdGeInterval interval;
  arc.getInterval(interval);
  OdGePoint3dArray points;
  // With the centre as its first point, the polygon of a sector closes through it; that of a chord
  // closes straight from end to start.
  if (arcType == kOdGiArcSector)
    points.append(center);
  // This is 1 for a sector and 0 otherwise, so an override of the start replaces the first sample
  // and not the centre.
  const unsigned int first = points.size();
  arc.appendSamplePoints(interval.lowerBound(), interval.upperBound(), deviation, points);
  if (endPointsOverrides)
  {
    points[first] = endPointsOverrides[0];
    points.last() = endPointsOverrides[1];
  }
  pointsOut(OdInt32(points.size()), points.getPtr(), arcType != kOdGiArcSimple);
}

void OdGiGeometrySimplifier::pointsOut(OdInt32 numPoints, const OdGePoint3d* pointList, bool polygon)
{
  if (polygon)
    polygonOut(numPoints, pointList);
  else
    polylineOut(numPoints, pointList);
}

void OdGiRecordingSimplifier::polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList)
{
  add(numPoints, pointList, false);
}

void OdGiRecordingSimplifier::polygonOut(OdInt32 numPoints, const OdGePoint3d* pointList)
{
  add(numPoints, pointList, true);
}

void OdGiRecordingSimplifier::add(OdInt32 numPoints, const OdGePoint3d* pointList, bool polygon)
{
  // A piece is added for each call, even one without points, so the record keeps the order and
  // number of the outputs.
  m_pieces.push_back({polygon, OdGePoint3dArray()});
  // The points are copied because callers such as arcOut pass a local array that ends with the
  // call.
  for (OdInt32 i = 0; i < numPoints; ++i)
    m_pieces.back().points.append(pointList[i]);
}
