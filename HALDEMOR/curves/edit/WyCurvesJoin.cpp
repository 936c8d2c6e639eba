// Joining polylines, the pair dispatcher and the list join.
#include "curves/edit/WyCurvesJoin.h"

#include <algorithm>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbVertex.h"

namespace WyCurvesHelper
{
namespace
{
enum class Joint
{
  kNone,
  kStartStart,
  kStartEnd,
  kEndStart,
  kEndEnd
};

Joint findJoint(const OdDbCurve& first, const OdDbCurve& second)
{
  OdGePoint3d S1, E1, S2, E2;
  first.getStartPoint(S1);
  first.getEndPoint(E1);
  second.getStartPoint(S2);
  second.getEndPoint(E2);
  const OdGeTol& tol = OdGeContext::gTol;
  if (S1.isEqualTo(S2, tol))
    return Joint::kStartStart;
  if (S1.isEqualTo(E2, tol))
    return Joint::kStartEnd;
  if (E1.isEqualTo(S2, tol))
    return Joint::kEndStart;
  if (E1.isEqualTo(E2, tol))
    return Joint::kEndEnd;
  return Joint::kNone;
}

bool reversesSecond(Joint joint) { return joint == Joint::kStartStart || joint == Joint::kEndEnd; }
bool secondGoesFirst(Joint joint) { return joint == Joint::kStartStart || joint == Joint::kStartEnd; }

// What a vertex says about the segment that leaves it.
struct SegmentData
{
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
};

// Run backwards, a segment is the same arc turned the other way with its
// widths exchanged, and it leaves the vertex that ended it before; the new
// last vertex leaves nothing and keeps the widths of the old last one.
std::vector<SegmentData> reversedSegments(const std::vector<SegmentData>& data)
{
  std::vector<SegmentData> out(data.size());
  const size_t n = data.size();
  for (size_t i = 0; i + 1 < n; ++i)
  {
    const SegmentData& leaving = data[n - 2 - i];
    out[i] = SegmentData{-leaving.bulge, leaving.endWidth, leaving.startWidth};
  }
  if (n > 0)
    out[n - 1] = SegmentData{0.0, data[n - 1].endWidth, data[n - 1].startWidth};
  return out;
}

// The vertices of one operand in the order the join takes them.
template <class Vertex>
struct VertexList
{
  std::vector<Vertex> vertices;
  std::vector<SegmentData> data;

  void Reverse()
  {
    if (vertices.size() < 2)
      return;
    std::reverse(vertices.begin(), vertices.end());
    data = reversedSegments(data);
  }
};

// Orders the two lists as the joint says; false when the ends do not meet.
template <class List>
bool orderForJoint(const OdDbCurve& first, const OdDbCurve& second, List& a, List& b)
{
  const Joint joint = findJoint(first, second);
  if (joint == Joint::kNone)
    return false;
  if (reversesSecond(joint))
    b.Reverse();
  if (secondGoesFirst(joint))
    std::swap(a, b);
  return true;
}

VertexList<OdGePoint2d> lightweightVertices(const OdDbPolyline& polyline)
{
  VertexList<OdGePoint2d> list;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    SegmentData data;
    data.bulge = polyline.getBulgeAt(i);
    polyline.getWidthsAt(i, data.startWidth, data.endWidth);
    list.vertices.push_back(point);
    list.data.push_back(data);
  }
  return list;
}

// The second operand's 2D vertices as copies, so that the operands keep
// their own.
VertexList<OdDb2dVertexPtr> vertexCopies(const OdDb2dPolyline& polyline)
{
  VertexList<OdDb2dVertexPtr> list;
  for (OdDbObjectIteratorPtr pIt = polyline.vertexIterator(); !pIt->done(); pIt->step())
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pIt->entity());
    if (pVertex.isNull())
      continue;
    list.vertices.push_back(OdDb2dVertexPtr(pVertex->clone()));
    list.data.push_back(SegmentData{pVertex->bulge(), pVertex->startWidth(), pVertex->endWidth()});
  }
  return list;
}

template <class Kind>
bool isA(const OdSmartPtr<OdDbObject>& pObject)
{
  return !Kind::cast(pObject.get()).isNull();
}

// The typed join; result becomes its entity, or empty when it failed.
template <class Kind>
bool joinAs(const OdSmartPtr<OdDbObject>& first, const OdSmartPtr<OdDbObject>& second,
            OdSmartPtr<OdDbObject>& result, int option, const OdGeTol& tol)
{
  OdSmartPtr<Kind> pJoined;
  const bool joined = JoinDbObjects(OdSmartPtr<Kind>(first), OdSmartPtr<Kind>(second), pJoined, option, tol);
  result.release();
  result = OdSmartPtr<OdDbObject>(pJoined.get());
  return joined;
}

template <class Polyline>
void copySetUp(const Polyline& from, Polyline& to)
{
  to.setNormal(from.normal());
  to.setElevation(from.elevation());
  to.setPropertiesFrom(&from, true);
  to.setThickness(from.thickness());
}
} // namespace

bool JoinDbObjects(const OdSmartPtr<OdDbPolyline>& first, const OdSmartPtr<OdDbPolyline>& second,
                   OdSmartPtr<OdDbPolyline>& result, int, const OdGeTol&)
{
  VertexList<OdGePoint2d> a = lightweightVertices(*first), b = lightweightVertices(*second);
  if (!orderForJoint(*first, *second, a, b))
    return false;
  // Of a run of equal points only the last goes in: it carries the segment
  // that leaves the run, so the joint takes the second list's first record.
  a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
  a.data.insert(a.data.end(), b.data.begin(), b.data.end());
  result = OdDbPolyline::createObject();
  unsigned int k = 0;
  for (size_t i = 0; i < a.vertices.size(); ++i)
  {
    if (i + 1 < a.vertices.size() && a.vertices[i].isEqualTo(a.vertices[i + 1], OdGeContext::gTol))
      continue;
    const SegmentData& data = a.data[i];
    result->addVertexAt(k++, a.vertices[i], data.bulge, data.startWidth, data.endWidth);
  }
  copySetUp(*first, *result);
  return true;
}

bool JoinDbObjects(const OdSmartPtr<OdDb2dPolyline>& first, const OdSmartPtr<OdDb2dPolyline>& second,
                   OdSmartPtr<OdDb2dPolyline>& result, int, const OdGeTol&)
{
  VertexList<OdDb2dVertexPtr> a = vertexCopies(*first), b = vertexCopies(*second);
  if (!orderForJoint(*first, *second, a, b))
    return false;
  result = OdDb2dPolyline::createObject();
  auto append = [&](const VertexList<OdDb2dVertexPtr>& list, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
    {
      const OdDb2dVertexPtr& pVertex = list.vertices[i];
      pVertex->setBulge(list.data[i].bulge);
      pVertex->setStartWidth(list.data[i].startWidth);
      pVertex->setEndWidth(list.data[i].endWidth);
      result->appendVertex(pVertex.get());
    }
  };
  // The joint appears once, as the second list's vertex, which carries the
  // segment that leaves it.
  const bool shared = !a.vertices.empty() && !b.vertices.empty() &&
                      a.vertices.back()->position().isEqualTo(b.vertices.front()->position(), OdGeContext::gTol);
  append(a, 0, a.vertices.size() - (shared ? 1 : 0));
  append(b, 0, b.vertices.size());
  copySetUp(*first, *result);
  return true;
}

bool JoinDbObjects(const OdSmartPtr<OdDbObject>& first, const OdSmartPtr<OdDbObject>& second,
                   OdSmartPtr<OdDbObject>& result, int option, const OdGeTol& tol)
{
  if (isA<OdDbSpline>(first))
    return isA<OdDbSpline>(second) && joinAs<OdDbSpline>(first, second, result, option, tol);
  if (isA<OdDb2dPolyline>(first) && isA<OdDb2dPolyline>(second))
    return joinAs<OdDb2dPolyline>(first, second, result, option, tol);
  if (isA<OdDbPolyline>(first) && isA<OdDbPolyline>(second))
    return joinAs<OdDbPolyline>(first, second, result, option, tol);
  return false;
}

void JoinDbObjects(OdList<OdSmartPtr<OdDbObject>>& input, OdList<OdSmartPtr<OdDbObject>>& output, int option,
                   const OdGeTol&)
{
  const OdGeTol pairTol(1e-10, 1e-10);
  auto current = input.begin();
  while (!input.empty())
  {
    if (current == input.end())
      current = input.begin();
    bool joined = false;
    for (auto partner = std::next(current); partner != input.end(); ++partner)
    {
      OdSmartPtr<OdDbObject> pJoined;
      if (!JoinDbObjects(*current, *partner, pJoined, option, pairTol))
        continue;
      input.push_back(pJoined);
      input.erase(partner);
      current = input.erase(current);
      joined = true;
      break;
    }
    if (joined)
      continue;
    output.push_back(*current);
    current = input.erase(current);
  }
}
} // namespace WyCurvesHelper
