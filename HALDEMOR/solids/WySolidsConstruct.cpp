/*
 * Builds new solids by extruding, sweeping or revolving a region or a closed curve. The functions
 * check their input, create an empty solid, let it shape itself and pass its code back through
 * result. Callers must read that code, because a solid can come back even when the shaping failed.
 * Revolving a region takes a longer path: a region of several faces is split, its parts are turned
 * one by one and joined with uniteSolids.
 */
#include "solids/WySolidsConstruct.h"

#include <cmath>
#include <vector>

#include "curves/geometry/WyCurvesRegions.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
bool finite(std::initializer_list<double> values)
{
  // Infinities fail here as well as NaN.
  for (const double value : values)
    if (!std::isfinite(value))
      return false;
  return true;
}

OdDbSweepOptions draftOptions(double angle)
{
  // The swept extrusion takes no angle of its own, so the taper travels in the options; the other
  // settings keep their defaults.
  OdDbSweepOptions options;
  options.setDraftAngle(angle);
  return options;
}

OdSmartPtr<OdDb3dSolid> revolved(OdDbEntity* pProfile, const OdGePoint3d& axisPoint, const OdGeVector3d& axisDirection,
                                 double revolutionAngle, double startAngle, OdDbRevolveOptions& options,
                                 OdResult& result)
{
  const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  result = pSolid->createRevolvedSolid(pProfile, axisPoint, axisDirection, revolutionAngle, startAngle, options);
  return pSolid;
}
} // namespace

OdSmartPtr<OdDb3dSolid> MakeSolidExtrude(OdSmartPtr<OdDbRegion> region, const OdGePlane& plane, double height,
                                         const OdGeVector3d& direction, double angle, OdResult& result, bool sweep)
{
  if (region.isNull())
    return OdSmartPtr<OdDb3dSolid>();
  if (!finite({height, angle}))
  {
    result = kUnsuitableInput;
    return OdSmartPtr<OdDb3dSolid>();
  }
  const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  const OdGeVector3d normal = profileNormal(region, plane);
  // Both branches use this one signed value: a height of 5 against the normal becomes -5, which is
  // either the height given to extrude or the factor of the normal in the sweep vector.
  const double signedValue = signedHeight(normal, direction, height);
  if (!sweep)
  {
    result = pSolid->extrude(region, signedValue, angle);
    return pSolid;
  }
  OdDbSweepOptions options = draftOptions(angle);
  result = pSolid->createExtrudedSolid(region, normal * signedValue, options);
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakeSolidExtrude(OdSmartPtr<OdDbCurve> curve, const OdGePlane&, double height,
                                         const OdGeVector3d& direction, double angle, OdResult& result, bool sweep)
{
  if (curve.isNull() || !curve->isClosed())
    return OdSmartPtr<OdDb3dSolid>();
  // Set ahead of the remaining checks, so that a non-finite value and a curve that converts to no
  // region both report unsuitable input without a modeler code.
  result = kUnsuitableInput;
  if (!finite({height, angle}))
    return OdSmartPtr<OdDb3dSolid>();
  const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  if (sweep)
  {
    OdDbSweepOptions options = draftOptions(angle);
    // The length of direction counts: a height of 3 along a vector of length 2 sweeps a distance
    // of 6.
    result = pSolid->createExtrudedSolid(curve, direction * height, options);
    return pSolid;
  }
  std::vector<OdSmartPtr<OdDbRegion>> regions;
  // front() relies on a true answer meaning at least one region. Only the first one is extruded,
  // and direction plays no part in this branch.
  if (WyCurves::ConvertToRegions(curve, regions, OdGeVector3d::kZAxis))
    result = pSolid->extrude(regions.front(), height, angle);
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakeSolidSwept(OdSmartPtr<OdDbEntity> profile, OdSmartPtr<OdDbCurve>& path,
                                       OdDbSweepOptions& options, OdResult& result)
{
  result = kUnsuitableInput;
  if (profile.isNull())
    return OdSmartPtr<OdDb3dSolid>();
  const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  // A null profile gives null, but a missing path or a profile of another kind gives an empty
  // solid; in each case the preset code stands.
  if (path.isNull() || !(profile->isKindOf(OdDbCurve::desc()) || profile->isKindOf(OdDbRegion::desc())))
    return pSolid;
  result = pSolid->createSweptSolid(profile, path, options);
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakeSolidRevolve(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& axisPoint,
                                         const OdGeVector3d& axisDirection, double revolutionAngle, double startAngle,
                                         OdDbRevolveOptions& options, OdResult& result)
{
  result = kUnsuitableInput;
  // Tested before the input, so a missing modeler is reported as such even when the region is
  // null.
  if (!GetWyOstrelModelerExtension())
  {
    result = kNoModeler;
    return OdSmartPtr<OdDb3dSolid>();
  }
  if (region.isNull() || !finite({revolutionAngle, startAngle}))
    return OdSmartPtr<OdDb3dSolid>();
  // The modeler turns a face with its holes at once: the same solid as its
  // outline turned minus its turned holes. Separate faces are turned one by
  // one and united.
  OdRxObjectPtrArray parts;
  // A region of several faces explodes into regions and a single face into its curves, so the
  // first part tells the two apart. A failed or empty explosion also falls back to turning the
  // region whole.
  if (region->explode(parts) != eOk || parts.isEmpty() || !parts[0]->isKindOf(OdDbRegion::desc()))
    return revolved(region, axisPoint, axisDirection, revolutionAngle, startAngle, options, result);
  result = eOk;
  // Null until a first part succeeds. If the second of three parts fails, the total is the first
  // united with the third, and result holds the second's code.
  OdSmartPtr<OdDb3dSolid> pTotal;
  for (const OdRxObjectPtr& pPart : parts)
  {
    OdResult code = eOk;
    const OdSmartPtr<OdDb3dSolid> pSolid =
      revolved(OdDbEntity::cast(pPart), axisPoint, axisDirection, revolutionAngle, startAngle, options, code);
    // uniteSolids writes its own outcome into code, so a failed union is reported just like a
    // failed turn.
    if (code == eOk && !pTotal.isNull())
      pTotal = uniteSolids(pTotal, pSolid, code);
    else if (code == eOk)
      pTotal = pSolid;
    // The first failure is the one reported.
    if (result == eOk)
      result = code;
  }
  return pTotal;
}

OdSmartPtr<OdDb3dSolid> MakeSolidRevolve(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& axisPoint,
                                         const OdGeVector3d& axisDirection, double revolutionAngle, double startAngle,
                                         OdDbRevolveOptions& options, OdResult& result)
{
  result = kUnsuitableInput;
  if (curve.isNull() || !curve->isClosed() || !finite({revolutionAngle, startAngle}))
    return OdSmartPtr<OdDb3dSolid>();
  return revolved(curve, axisPoint, axisDirection, revolutionAngle, startAngle, options, result);
}
} // namespace WySolids
