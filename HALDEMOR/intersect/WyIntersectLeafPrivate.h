// The pair call contract as the analytic leaves carry it out: the running
// count, clearing, parameters on the working curves, operand boxes and the
// appending of the points. Internal to the intersection engine.
#pragma once
#include <algorithm>

#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesQueries.h"
#include "ge/GeArrays.h"
#include "ge/GeWcsExtents2d.h"
#include "ge/GeWcsExtents3d.h"
#include "intersect/WyIntersectCountPrivate.h"

namespace WyIntersect
{
namespace Leaf
{
// At most two meeting points, in the order they are reported.
template <class Point>
struct Meeting
{
  int count = 0;
  Point points[2];

  void add(const Point& point) { points[count++] = point; }
};

template <class Point, class Extents>
class Call
{
public:
  typedef OdArray<Point, OdMemoryAllocator<Point>> Points;

  // The starting count, then the outputs cleared when the
  // call starts afresh, before anything can fail.
  Call(int* pCount, Points* pPoints, OdGeDoubleArray* pParams1, OdGeDoubleArray* pParams2, Extents* pExtents,
       const OdGeTol& tol, bool append, bool extentsFlag)
    : m_count(pCount, append), m_pPoints(pPoints), m_pParams1(pParams1), m_pParams2(pParams2),
      m_pExtents(pExtents), m_tol(tol), m_extentsFlag(extentsFlag)
  {
    clearUnlessAppending(append, pPoints, pParams1, pParams2, pExtents);
  }

  const OdGeTol& tol() const { return m_tol; }

  // Whether the working curves must be built: for the parameters on them
  // and for their boxes.
  bool needsCurves() const { return m_pParams1 || m_pParams2 || m_pExtents; }

  // The parameters, boxes and points of what the working curves met in.
  template <class Curve1, class Curve2>
  bool finish(const Curve1& curve1, const Curve2& curve2, const Meeting<Point>& meeting)
  {
    double params1[2] = {0.0, 0.0}, params2[2] = {0.0, 0.0};
    if (!paramsOn(curve1, meeting, m_pParams1, params1) || !paramsOn(curve2, meeting, m_pParams2, params2))
      return false;
    addBox(curve1);
    addBox(curve2);
    return add(meeting, params1, params2);
  }

  // The same when only points and the count are asked for.
  bool finish(const Meeting<Point>& meeting)
  {
    const double none[2] = {0.0, 0.0};
    return add(meeting, none, none);
  }

private:
  bool add(const Meeting<Point>& meeting, const double* params1, const double* params2)
  {
    if (meeting.count == 0)
      return false;
    reserve(meeting.count);
    for (int i = 0; i < meeting.count; ++i)
    {
      if (m_pPoints)
        m_pPoints->append(meeting.points[i]);
      if (m_pParams1)
        m_pParams1->append(params1[i]);
      if (m_pParams2)
        m_pParams2->append(params2[i]);
      if (m_pExtents)
        m_pExtents->addPoint(meeting.points[i]);
    }
    m_count.n += meeting.count;
    return true;
  }

  // Only the parameters asked for are looked up; a point the on-curve test
  // does not place on the curve fails the call.
  template <class Curve>
  bool paramsOn(const Curve& curve, const Meeting<Point>& meeting, const OdGeDoubleArray* pArray,
                double* params) const
  {
    if (!pArray)
      return true;
    for (int i = 0; i < meeting.count; ++i)
      if (!WyCurvesHelper::GetGeObjectParamByPoint(curve, meeting.points[i], params[i], m_tol))
        return false;
    return true;
  }

  template <class Curve>
  void addBox(const Curve& curve)
  {
    if (!m_pExtents)
      return;
    Extents box;
    if (WyCurvesHelper::GetGeObjectExtents(curve, box, m_extentsFlag))
      m_pExtents->addExt(box);
  }

  // Room for the new entries at once; the SDK's reserve sets the capacity
  // exactly, so a growing array is given twice its room to keep appending
  // over many calls linear.
  template <class Array>
  static void reserve(Array* pArray, int more)
  {
    if (!pArray)
      return;
    const auto needed = pArray->size() + static_cast<unsigned>(more);
    if (pArray->physicalLength() < needed)
      pArray->reserve(std::max(needed, 2 * pArray->physicalLength()));
  }

  void reserve(int more)
  {
    reserve(m_pPoints, more);
    reserve(m_pParams1, more);
    reserve(m_pParams2, more);
  }

  RunningCount m_count;
  Points* m_pPoints;
  OdGeDoubleArray* m_pParams1;
  OdGeDoubleArray* m_pParams2;
  Extents* m_pExtents;
  const OdGeTol& m_tol;
  bool m_extentsFlag;
};

typedef Call<OdGePoint2d, OdGeWcsExtents2d> Call2d;
typedef Call<OdGePoint3d, OdGeWcsExtents3d> Call3d;
} // namespace Leaf
} // namespace WyIntersect
