#include "solids/WySolidsWall.h"

#include <cmath>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSweepOptions.h"
#include "solids/WyBBox.h"
#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
using Curves = OdArray<OdRxObjectPtr>;

// The first failure is the one reported; later steps do not hide it.
void keepFirstFailure(OdResult& result, OdResult code)
{
  if (result == eOk)
    result = code;
}

bool negligible(double value)
{
  return !std::isfinite(value) || std::fabs(value) <= 1e-10;
}

Curves offsetsOf(const OdDbCurve* pCurve, double distance)
{
  Curves curves;
  pCurve->getOffsetCurves(distance, curves);
  return curves;
}

// Whether outer's box holds inner's, within the global tolerance.
bool boxHolds(const Curves& outer, const Curves& inner)
{
  OdGeExtents3d outerBox, innerBox;
  getBoundingBox(outer, outerBox);
  getBoundingBox(inner, innerBox);
  const double tol = OdGeContext::gTol.equalPoint();
  const OdGePoint3d& lo = outerBox.minPoint();
  const OdGePoint3d& hi = outerBox.maxPoint();
  const OdGePoint3d& innerLo = innerBox.minPoint();
  const OdGePoint3d& innerHi = innerBox.maxPoint();
  return lo.x <= innerLo.x + tol && lo.y <= innerLo.y + tol && lo.z <= innerLo.z + tol && hi.x >= innerHi.x - tol &&
         hi.y >= innerHi.y - tol && hi.z >= innerHi.z - tol;
}

// The curve's pieces (a polyline's lines and arcs), or the curve itself.
// The modeler reads pieces in one pass; a long polyline asked point by
// point would cost its length at each point.
void appendPieces(const OdRxObjectPtr& pCurve, Curves& pieces)
{
  Curves parts;
  const OdDbCurve* p = OdDbCurve::cast(pCurve).get();
  if (p && (p->isKindOf(OdDbPolyline::desc()) || p->isKindOf(OdDb2dPolyline::desc()) ||
            p->isKindOf(OdDb3dPolyline::desc())) &&
      p->explode(parts) == eOk && !parts.isEmpty())
    pieces.append(parts);
  else
    pieces.append(pCurve);
}

// The region a closed polyline bounds, built from its pieces; any other
// profile as it is.
OdRxObjectPtr profileOf(const OdRxObjectPtr& pProfile)
{
  Curves pieces, regions;
  appendPieces(pProfile, pieces);
  if (pieces.length() < 2 || OdDbRegion::createFromCurves(pieces, regions) != eOk || regions.length() != 1)
    return pProfile;
  return regions[0];
}

// Each curve (or region) moved along vector into a solid of its own; those
// the modeler refused are left out, the last refusal's code in code.
std::vector<OdSmartPtr<OdDb3dSolid>> extruded(const Curves& profiles, const OdGeVector3d& vector, OdResult& code)
{
  std::vector<OdSmartPtr<OdDb3dSolid>> solids;
  OdDbSweepOptions options;
  for (const OdRxObjectPtr& pProfile : profiles)
  {
    const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
    code = pSolid->createExtrudedSolid(OdDbEntity::cast(profileOf(pProfile)), vector, options);
    if (code == eOk)
      solids.push_back(pSolid);
  }
  return solids;
}

OdRxObjectPtr lineBetween(const OdGePoint3d& start, const OdGePoint3d& end)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  return pLine;
}

// The region between two open curves that run the same way, closed at
// their ends.
OdDbRegionPtr bandBetween(const OdDbCurve* pFirst, const OdDbCurve* pSecond)
{
  OdGePoint3d firstStart, firstEnd, secondStart, secondEnd;
  pFirst->getStartPoint(firstStart);
  pFirst->getEndPoint(firstEnd);
  pSecond->getStartPoint(secondStart);
  pSecond->getEndPoint(secondEnd);
  Curves border, regions;
  appendPieces(OdRxObjectPtr(pFirst), border);
  appendPieces(OdRxObjectPtr(pSecond), border);
  border.append(lineBetween(firstStart, secondStart));
  border.append(lineBetween(firstEnd, secondEnd));
  if (OdDbRegion::createFromCurves(border, regions) != eOk || regions.length() != 1)
    return OdDbRegionPtr();
  return OdDbRegion::cast(regions[0]);
}

// The one curve at the distance, or the curve itself at distance 0.
OdDbCurvePtr sideOf(const OdDbCurvePtr& pCurve, double distance)
{
  if (distance == 0.0)
    return pCurve;
  const Curves curves = offsetsOf(pCurve, distance);
  return curves.length() == 1 ? OdDbCurve::cast(curves[0]) : OdDbCurvePtr();
}

// An open curve's wall: the band between its sides moved along vector; the
// width reaches to one side, or with a centred wall to each.
OdSmartPtr<OdDb3dSolid> openWall(const OdDbCurvePtr& pCurve, const OdGeVector3d& vector, double width,
                                 int justification, OdResult& result)
{
  const double low = justification == 2 ? 0.0 : -width;
  const double high = justification == 0 ? 0.0 : width;
  const OdDbCurvePtr pLow = sideOf(pCurve, low);
  const OdDbCurvePtr pHigh = sideOf(pCurve, high);
  const OdDbRegionPtr pBand = pLow.isNull() || pHigh.isNull() ? OdDbRegionPtr() : bandBetween(pLow, pHigh);
  if (pBand.isNull())
  {
    result = kUnsuitableInput;
    return OdDb3dSolid::createObject();
  }
  Curves profiles;
  profiles.append(pBand);
  const std::vector<OdSmartPtr<OdDb3dSolid>> solids = extruded(profiles, vector, result);
  return solids.empty() ? OdDb3dSolid::createObject() : solids.front();
}

// A closed curve's wall: its outer outline moved along vector, minus the
// inner one.
OdSmartPtr<OdDb3dSolid> closedWall(const OdDbCurvePtr& pCurve, const OdGeVector3d& vector, double width,
                                   int justification, OdResult& result)
{
  const double distance = justification == 1 ? width / 2.0 : width;
  Curves negative = offsetsOf(pCurve, -distance);
  Curves positive = offsetsOf(pCurve, distance);
  // The outlines are told apart by their boxes, not by the offset's sign.
  const bool positiveOuter = boxHolds(positive, negative);
  const Curves* pOuter = positiveOuter ? &positive : &negative;
  const Curves* pInner = positiveOuter ? &negative : &positive;
  Curves itself;
  itself.append(OdRxObjectPtr(pCurve.get()));
  if (justification == 0)
    positive = itself;
  else if (justification == 2)
    negative = itself;
  if (pOuter->isEmpty() || pInner->isEmpty())
  {
    result = kUnsuitableInput;
    return OdDb3dSolid::createObject();
  }
  const std::vector<OdSmartPtr<OdDb3dSolid>> outer = extruded(*pOuter, vector, result);
  if (outer.empty())
    return OdDb3dSolid::createObject();
  const std::vector<OdSmartPtr<OdDb3dSolid>> inner = extruded(*pInner, vector, result);
  if (inner.empty())
    return OdDb3dSolid::createObject();
  result = eOk;
  const OdSmartPtr<OdDb3dSolid>& pWall = outer.front();
  for (size_t i = 1; i < outer.size(); ++i)
    keepFirstFailure(result, pWall->booleanOper(OdDb::kBoolUnite, outer[i]));
  for (const OdSmartPtr<OdDb3dSolid>& pHole : inner)
    keepFirstFailure(result, pWall->booleanOper(OdDb::kBoolSubtract, pHole));
  return pWall;
}
} // namespace

OdSmartPtr<OdDb3dSolid> MakeWall(OdSmartPtr<OdDbCurve> curve, const OdGePlane& plane, double height,
                                 const OdGeVector3d& direction, double width, int justification, OdResult& result,
                                 bool)
{
  if (curve.isNull() || negligible(width) || !std::isfinite(height))
  {
    result = kUnsuitableInput;
    return OdDb3dSolid::createObject();
  }
  // The wall works on a copy: the caller's curve keeps its sense.
  const OdDbCurvePtr pCurve = OdDbCurve::cast(curve->clone());
  if (justification == 0 && (pCurve->isKindOf(OdDbArc::desc()) || pCurve->isKindOf(OdDbEllipse::desc())))
    pCurve->reverseCurve();
  const OdGeVector3d normal = profileNormal(pCurve, plane);
  const double along = signedHeight(normal, direction, height);
  if (negligible(along))
  {
    result = kUnsuitableInput;
    return OdDb3dSolid::createObject();
  }
  const OdGeVector3d vector = normal * along;
  return pCurve->isClosed() ? closedWall(pCurve, vector, width, justification, result)
                            : openWall(pCurve, vector, width, justification, result);
}

OdResult MakeWall(OdSmartPtr<OdDbRegion> region, const OdGePlane&, double height, const OdGeVector3d&,
                  double thickness, int, bool, std::vector<OdSmartPtr<OdDb3dSolid>>& solids)
{
  solids.clear();
  if (region.isNull() || negligible(height) || negligible(thickness))
    return kUnsuitableInput;
  // Building nothing must not read as success.
  return eNotSupported;
}
} // namespace WySolids
