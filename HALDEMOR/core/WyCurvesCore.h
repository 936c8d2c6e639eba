// The share of the curve toolkit that the value types use: the record of a
// polyline piece, which object references index, and the conversions between
// circular and elliptical arcs, which sub-entity transforms need. The curve
// toolkit builds on these; they live here so that the value types do not
// reach up to it.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdGeCircArc3d;
class OdGeEllipArc3d;

namespace WyCurvesHelper
{
// One piece of an exploded polyline or curve as a database curve (a line or
// an arc when it comes from a polyline), with the polyline data of the piece.
// The record holds one reference to the curve.
struct HALDEMOR_EXPORT DbCurveSegment
{
  DbCurveSegment() = default;
  DbCurveSegment(int index, OdDbCurve* pCurve, double bulge, double startWidth, double endWidth);

  // Replaces the curve only when it is another one.
  void Set(int index, OdDbCurve* pCurve, double bulge, double startWidth, double endWidth);

  // Position of the piece in its source; -1 in a default record.
  int m_index = -1;
  OdSmartPtr<OdDbCurve> m_pCurve;
  double m_bulge = 0.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
};

// The element of the arrays that polyline and spline explosion produce.
struct HALDEMOR_EXPORT DbPolylineSegment : DbCurveSegment
{
  using DbCurveSegment::DbCurveSegment;

  // The curve's end points; the origin for no curve or a failed query.
  OdGePoint3d StartPoint() const;
  OdGePoint3d EndPoint() const;
  // The curve toolkit's degeneracy test of the curve (curves/geometry/WyCurvesSegments).
  bool IsDegenerated(const OdGeTol& tol) const;
};

// The elliptical arc of a database ellipse: centre, unit axes, radii and the
// start and end parameters. False for a null ellipse or one whose parameters
// cannot be read.
[[nodiscard]] HALDEMOR_EXPORT bool ConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc);

// An elliptical arc whose radii differ by no more than the tolerance's vector
// value (bounds included) becomes the circular arc with the same centre,
// normal and angles, measured from the major axis, and the major radius: 1.
// Otherwise 0, and the circle is left alone.
[[nodiscard]] HALDEMOR_EXPORT int ConvertToGeObject(const OdGeEllipArc3d& ellipse, OdGeCircArc3d& circle, const OdGeTol& tol);

// A new database circle (2) for an arc closed within the tolerance, else a
// new database arc (1) with the same points: its angles are measured in the
// arbitrary-axis frame of the normal, not from the arc's reference vector.
// The new entity replaces the pointer of its kind; the other is untouched.
[[nodiscard]] HALDEMOR_EXPORT int ConvertToDbObject(const OdGeCircArc3d& arc, OdSmartPtr<OdDbArc>& pDbArc,
                                    OdSmartPtr<OdDbCircle>& pDbCircle, const OdGeTol& tol);

// Centre, normal and radius of the arc; its angles are ignored. The circle
// must not be null.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeCircArc3d& arc, OdDbCircle* pCircle);
} // namespace WyCurvesHelper
