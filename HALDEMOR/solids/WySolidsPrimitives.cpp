#include "solids/WySolidsPrimitives.h"

#include <cmath>

#include "db/entities/DbPolyline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "ge/GeMatrix2d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsConstruct.h"
#include "solids/WySolidsPrivate.h"

namespace WySolids
{
namespace
{
// The frame of the axis: x its perpendicular, y = axis x x, z the axis.
OdGeMatrix3d frameOf(const OdGePoint3d& origin, const OdGeVector3d& axis)
{
  const OdGeVector3d x = axis.perpVector();
  return OdGeMatrix3d().setCoordSystem(origin, x, axis.crossProduct(x), axis);
}

// A side of at most 1e-6 is made 1e-4 thick.
double thickSide(double side)
{
  return std::fabs(side) <= 1e-6 ? 1e-4 : side;
}

bool isPositive(double value)
{
  return std::isfinite(value) && value > 0.0;
}

// The cylinder of the radius about the z axis, its height symmetric about
// the origin; null when the modeler refuses it.
OdSmartPtr<OdDb3dSolid> centredCylinder(double radius, double height)
{
  OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  return pSolid->createFrustum(height, radius, radius, radius) == eOk ? pSolid : OdSmartPtr<OdDb3dSolid>();
}

bool isUsableAxis(const OdGePoint3d& base, const OdGeVector3d& axis, double height)
{
  return isFinite(base) && isFinite(axis) && !axis.isZeroLength() && isPositive(height);
}
} // namespace

OdSmartPtr<OdDb3dSolid> MakeBox(const OdGePoint3d& p, const OdGePoint3d& q)
{
  if (!isFinite(p) || !isFinite(q) || p.x - 1e-6 > q.x || p.y - 1e-6 > q.y || p.z - 1e-6 > q.z)
    return OdSmartPtr<OdDb3dSolid>();
  const OdGePoint3d centre = p + (q - p) / 2.0;
  OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  pSolid->createBox(thickSide(q.x - p.x), thickSide(q.y - p.y), thickSide(q.z - p.z));
  pSolid->transformBy(OdGeMatrix3d().setCoordSystem(centre, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis,
                                                    OdGeVector3d::kZAxis));
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakeCylinder(const OdGePoint3d& base, const OdGeVector3d& axis, double radius, double height)
{
  if (!isUsableAxis(base, axis, height) || !isPositive(radius))
    return OdSmartPtr<OdDb3dSolid>();
  OdSmartPtr<OdDb3dSolid> pSolid = centredCylinder(radius, height);
  if (!pSolid.isNull())
    pSolid->transformBy(frameOf(base + axis * (height / 2.0), axis));
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakePipe(const OdGePoint3d& base, const OdGeVector3d& axis, double outerRadius,
                                 double innerRadius, double height)
{
  // An inner radius that leaves no wall would give an empty solid.
  if (!isUsableAxis(base, axis, height) || !isPositive(innerRadius) || !isPositive(outerRadius) ||
      !(innerRadius < outerRadius))
    return OdSmartPtr<OdDb3dSolid>();
  const OdSmartPtr<OdDb3dSolid> pOuter = centredCylinder(outerRadius, height);
  const OdSmartPtr<OdDb3dSolid> pInner = centredCylinder(innerRadius, height);
  OdResult result = eOk;
  OdSmartPtr<OdDb3dSolid> pPipe = subtractSolids(pOuter, pInner, result);
  if (pPipe.isNull() || result != eOk)
    return OdSmartPtr<OdDb3dSolid>();
  pPipe->transformBy(frameOf(base + axis * (height / 2.0), axis));
  return pPipe;
}

OdSmartPtr<OdDb3dSolid> MakeSphere(const OdGePoint3d& center, double radius)
{
  if (!isFinite(center) || !isPositive(radius))
    return OdSmartPtr<OdDb3dSolid>();
  OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  if (pSolid->createSphere(radius) != eOk)
    return OdSmartPtr<OdDb3dSolid>();
  pSolid->transformBy(OdGeMatrix3d::translation(center.asVector()));
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> MakeNgon(const OdGePoint3d& base, const OdGeVector3d& axis, double radius, double height,
                                 int sides)
{
  if (!(radius > 1e-6) || !(height > 1e-6) || sides < 3 || !std::isfinite(radius) || !std::isfinite(height) ||
      !isFinite(base) || !isFinite(axis) || axis.isZeroLength())
    return OdSmartPtr<OdDb3dSolid>();
  const OdDbPolylinePtr pOutline = OdDbPolyline::createObject();
  OdGePoint2d corner(radius, 0.0);
  const OdGeMatrix2d turn = OdGeMatrix2d::rotation(2.0 * M_PI / sides);
  for (int k = 0; k < sides; ++k)
  {
    pOutline->addVertexAt(static_cast<unsigned int>(k), corner, 0.0, -1.0, -1.0);
    corner.transformBy(turn);
  }
  pOutline->setClosed(true);
  OdResult result = eOk;
  OdSmartPtr<OdDb3dSolid> pSolid =
    MakeSolidExtrude(OdDbCurvePtr(pOutline), OdGePlane(), height, OdGeVector3d::kZAxis, 0.0, result, true);
  if (!pSolid.isNull())
    pSolid->transformBy(frameOf(base, axis));
  return pSolid;
}

OdSmartPtr<OdDb3dSolid> extrudeRegion(OdSmartPtr<OdDbRegion> region, double height, const OdGeVector3d&, double taper,
                                      OdResult& result)
{
  OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::createObject();
  result = region.isNull() ? kUnsuitableInput : pSolid->extrude(region.get(), height, taper);
  return pSolid;
}

OdResult offsetFaces(OdSmartPtr<OdDb3dSolid> solid, OdArray<OdDbSubentId>& faces, double distance)
{
  if (solid.isNull() || faces.isEmpty())
    return kUnsuitableInput;
  OdArray<OdDbSubentId*> pointers;
  pointers.reserve(faces.size());
  for (OdDbSubentId& face : faces)
    pointers.append(&face);
  solid->upgradeOpen();
  return solid->offsetFaces(pointers, distance);
}

OdResult getAllSolids(const OdDbObjectId& block, OdArray<OdSmartPtr<OdDb3dSolid>>& solids)
{
  solids.clear();
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(block.openObject(OdDb::kForRead));
  if (pBlock.isNull())
    return kUnsuitableInput;
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(true, true, false); !pIt->done(); pIt->step())
  {
    const OdSmartPtr<OdDb3dSolid> pSolid = OdDb3dSolid::cast(pIt->entity());
    if (!pSolid.isNull())
      solids.append(pSolid);
  }
  return eOk;
}
} // namespace WySolids
