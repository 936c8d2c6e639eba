#include "regions/curves/WyCurvesIntersect.h"

#include <exception>
#include <utility>
#include <vector>

#include "ext/WyModelerExtension.h"
#include "ge/GeLine3d.h"
#include "ge/GePlane.h"
#include "regions/curves/WyCurvesPrivate.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
// The arrays the modeler fills, kept by each thread between calls, so that
// the many calls of the tiling make them once.
struct ModelerAnswer
{
  std::vector<OdGePoint3d> points;
  std::vector<CWyCurveIntersection> records;

  static ModelerAnswer& emptied()
  {
    thread_local ModelerAnswer answer;
    answer.points.clear();
    answer.records.clear();
    return answer;
  }
};

OdUInt32 flagsOf(const CWyCurveIntersection& record)
{
  typedef WyCurves::IntersectionPoint P;
  OdUInt32 flags = 0;
  if (record.code1 == 1)
    flags |= P::kStartOfFirst;
  else if (record.code1 != 0)
    flags |= P::kEndOfFirst;
  if (record.code2 == 1)
    flags |= P::kStartOfSecond;
  else if (record.code2 != 0)
    flags |= P::kEndOfSecond;
  return flags;
}
} // namespace

WyCurves::IntersectionPoint::IntersectionPoint(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2)
  : m_pCurve1(std::move(curve1)), m_pCurve2(std::move(curve2))
{
}

WyCurves::IntersectionPoint::IntersectionPoint(OdSmartPtr<OdDbCurve> curve1, int index1, OdSmartPtr<OdDbCurve> curve2,
                                               int index2)
  : m_nIndex1(index1), m_nIndex2(index2), m_pCurve1(std::move(curve1)), m_pCurve2(std::move(curve2))
{
}

int WyCurves::intersectCurves(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                              std::vector<IntersectionPoint>& points, bool append, double /*tol*/, int index1,
                              int index2)
{
  if (!append)
    points.clear();
  if (curve1.isNull() || curve2.isNull())
    return int(points.size());
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!GetWyModelerExtension() || !pModeler)
    return 0;
  const std::size_t before = points.size();
  try
  {
    ModelerAnswer& answer = ModelerAnswer::emptied();
    pModeler->CurveIntersections(curve1, curve2, answer.points, answer.records);
    if (answer.records.size() < answer.points.size())
      return 0;
    for (std::size_t i = 0; i < answer.points.size(); ++i)
    {
      IntersectionPoint& meeting = points.emplace_back(curve1, curve2);
      meeting.m_point = answer.points[i];
      meeting.m_nIndex1 = index1;
      meeting.m_nIndex2 = index2;
      meeting.m_dParam1 = answer.records[i].param1;
      meeting.m_dParam2 = answer.records[i].param2;
      meeting.m_nFlags = flagsOf(answer.records[i]);
    }
  }
  catch (const std::exception&)
  {
    points.resize(before);
    return 0;
  }
  return int(points.size());
}

bool WyCurves::doIntersectCurves(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2, double /*tol*/)
{
  if (curve1.isNull() || curve2.isNull())
    return false;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  if (!pModeler)
    return false;
  try
  {
    ModelerAnswer& answer = ModelerAnswer::emptied();
    pModeler->CurveIntersections(curve1, curve2, answer.points, answer.records);
    return !answer.points.empty();
  }
  catch (const std::exception&)
  {
    return false;
  }
}

bool WyCurves::getSelfIntersection(OdSmartPtr<OdDbObject> /*object*/, std::vector<OdGePoint3d>& points)
{
  points.clear();
  return false;
}

int WyCurves::WyIntersect(OdSmartPtr<OdDbEntity> entity1, OdSmartPtr<OdDbEntity> entity2,
                          std::vector<OdGePoint3d>& points)
{
  points.clear();
  if (entity1.isNull() || entity2.isNull())
    return -1;
  OdGePoint3dArray found;
  entity1->intersectWith(entity2.get(), OdDb::kOnBothOperands, found, 0, 0);
  points.assign(found.begin(), found.end());
  return int(points.size());
}

bool WyCurves::intersectLineWithObjectplane(OdSmartPtr<OdDbObject> object, const OdGePoint3d& point,
                                            const OdGeVector3d& direction, OdGePoint3d& result, double tol)
{
  result = point;
  const OdDbEntityPtr pEntity = OdDbEntity::cast(object.get());
  if (pEntity.isNull())
    return false;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  pEntity->getPlane(plane, planarity);
  OdGePoint3d meeting;
  if (!OdGeLine3d(point, direction).intersectWith(plane, meeting, OdGeTol(tol, tol)) ||
      !WyCurvesPrivate::isFinite(meeting))
    return false;
  result = meeting;
  return true;
}
