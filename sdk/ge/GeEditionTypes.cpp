// Constants and the few members of the SDK edition's value types and records.
#include <cfloat>

#include "ge/GeLcsExtents2d.h"
#include "ge/GeLcsExtents3d.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GePolyline2d.h"
#include "ge/GePolyline3d.h"
#include "ge/GeSphere.h"
#include "ge/GeVectorCross3d.h"

const OdGeNormal3d OdGeNormal3d::kIdentity;
const OdGeNormal3d OdGeNormal3d::kXAxis(1.0, 0.0, 0.0);
const OdGeNormal3d OdGeNormal3d::kYAxis(0.0, 1.0, 0.0);
const OdGeNormal3d OdGeNormal3d::kZAxis(0.0, 0.0, 1.0);
const OdGeNormal2d OdGeNormal2d::kIdentity;
const OdGeNormal2d OdGeNormal2d::kXAxis(1.0, 0.0);
const OdGeNormal2d OdGeNormal2d::kYAxis(0.0, 1.0);

// Every component is DBL_MAX, which is a finite number, so a test for infinity does not recognise
// these undefined values.
const OdGeLcsExtents3d OdGeLcsExtents3d::kUndefinedLcsValue(OdGePoint3d(DBL_MAX, DBL_MAX, DBL_MAX),
                                                            OdGeVector3d(DBL_MAX, DBL_MAX, DBL_MAX));
const OdGeExtents3d OdGeLcsExtents3d::kUndefinedWcsValue(OdGePoint3d(DBL_MAX, DBL_MAX, DBL_MAX),
                                                         OdGePoint3d(DBL_MAX, DBL_MAX, DBL_MAX));
const OdGeLcsExtents2d OdGeLcsExtents2d::kUndefinedLcsValue(OdGePoint2d(DBL_MAX, DBL_MAX),
                                                            OdGeVector2d(DBL_MAX, DBL_MAX));
const OdGeExtents2d OdGeLcsExtents2d::kUndefinedWcsValue(OdGePoint2d(DBL_MAX, DBL_MAX),
                                                         OdGePoint2d(DBL_MAX, DBL_MAX));

// The single tolerance fills both parts of OdGeTol. The base class does the work and reports
// through status; returning *this keeps the derived type for chained calls.
OdGeVectorCross3d& OdGeVectorCross3d::normalize(double tol, OdGe::ErrorCondition& status)
{
  OdGeVector3d::normalize(OdGeTol(tol, tol), status);
  return *this;
}

// The status is dropped, so a caller that must know about a failure needs the other overload.
OdGeVectorCross3d& OdGeVectorCross3d::normalize(double tol)
{
  OdGe::ErrorCondition unused;
  return normalize(tol, unused);
}

// The radius is stored as given, without a check for zero or negative values.
OdGeSphere& OdGeSphere::set(double radius, const OdGePoint3d& center)
{
  m_radius = radius;
  m_center = center;
  return *this;
}

// Replaces the extents and does not grow them. Radius 2 around (1,0,0) gives (-1,-2,-2) to
// (3,2,2).
void OdGeSphere::getGeomExtents(OdGeExtents3d& extents) const
{
  const OdGeVector3d r(m_radius, m_radius, m_radius);
  extents.set(m_center - r, m_center + r);
}
