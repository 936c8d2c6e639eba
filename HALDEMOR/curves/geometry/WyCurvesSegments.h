// The records in which the curve toolkit hands curves between its functions:
// pieces of exploded curves as SDK geometry or as database curves (the
// latter in core/WyCurvesCore.h), holders of spline-library curves, the NURBS
// data of database splines, coefficient records, Frenet frames, and the
// degeneracy tests of pieces and curves.
#pragma once
#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "ge/GeArrays.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"

struct SISLCurve;
class OdDbArc;
class OdDbCircle;
class OdDbLine;
class OdDbSpline;

namespace WyCurvesHelper
{
// Kinds of a polyline piece.
enum
{
  kSegmentArc = 0,
  kSegmentLine = 1
};

// One line or circular-arc piece of a planar polyline or curve. Only the
// geometry that the kind selects is used; any kind other than arc and line
// is a piece without geometry.
struct HALDEMOR_EXPORT GePolylineSegment2d
{
  // Provided rather than defaulted: a value-initialised record is then not
  // zeroed first, before its members are set again.
  GePolylineSegment2d() {}
  GePolylineSegment2d(int index, const OdGeLineSeg2d& line, double bulge, double startWidth, double endWidth);
  GePolylineSegment2d(int index, const OdGeCircArc2d& arc, double bulge, double startWidth, double endWidth);

  OdGePoint2d StartPoint() const;
  OdGePoint2d EndPoint() const;
  // Unit directions of travel; zero for a piece without geometry.
  OdGeVector2d StartTangent() const;
  OdGeVector2d EndTangent() const;
  bool IsDegenerated(const OdGeTol& tol) const;

  // For a polyline, the vertex at which the piece starts.
  int m_index = 0;
  int m_kind = kSegmentLine;
  OdGeCircArc2d m_arc;
  OdGeLineSeg2d m_line;
  double m_bulge = 0.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
};

struct HALDEMOR_EXPORT GePolylineSegment3d
{
  GePolylineSegment3d() {}
  GePolylineSegment3d(int index, const OdGeLineSeg3d& line, double bulge, double startWidth, double endWidth);
  GePolylineSegment3d(int index, const OdGeCircArc3d& arc, double bulge, double startWidth, double endWidth);

  OdGePoint3d StartPoint() const;
  OdGePoint3d EndPoint() const;
  bool IsDegenerated(const OdGeTol& tol) const;

  int m_index = 0;
  int m_kind = kSegmentLine;
  OdGeCircArc3d m_arc;
  OdGeLineSeg3d m_line;
  double m_bulge = 0.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
};

// A spline-library curve that somebody else owns and frees.
template <int Dimension>
struct SislCurveSegment
{
  SislCurveSegment() = default;
  explicit SislCurveSegment(SISLCurve* pCurve) : m_pCurve(pCurve) {}
  // Forgets the curve without freeing it.
  void clear() { m_pCurve = nullptr; }
  void set(SISLCurve* pCurve) { m_pCurve = pCurve; }

  SISLCurve* m_pCurve = nullptr;
};
typedef SislCurveSegment<2> SislCurveSegment2d;
typedef SislCurveSegment<3> SislCurveSegment3d;

// The coefficients given to the spline library, a run of doubles each; the
// rational ones carry the point multiplied by the weight, then the weight.
struct SislNonRationalCoef2d
{
  double x, y;
};
struct SislNonRationalCoef3d
{
  double x, y, z;
};
struct SislRationalCoef2d
{
  double x, y, weight;
};
struct SislRationalCoef3d
{
  double x, y, z, weight;
};

// The NURBS data of a database spline, in the order of getNurbsData's
// arguments. The weights are empty for a polynomial spline.
struct HALDEMOR_EXPORT SplineNurbsData1
{
  int m_degree = 0;
  bool m_rational = false;
  bool m_closed = false;
  bool m_periodic = false;
  OdGePoint3dArray m_controlPoints;
  OdGeDoubleArray m_knots;
  OdGeDoubleArray m_weights;
  double m_controlPointTol = 0.0;
  double m_knotTol = 0.0;

  // The same spline within tol: flags and sizes exactly, control points,
  // knots and weights within their tolerances (defined by the intersection
  // engine, which tells equal splines apart with it).
  bool IsEqual(const SplineNurbsData1& other, const OdGeTol& tol) const;
};

// The spline's NURBS data as getNurbsData reports it.
HALDEMOR_EXPORT SplineNurbsData1 GetSplineNurbsData(const OdDbSpline& spline);

// NURBS data with the control points already in the spline library's form;
// of the flags only the periodic one is read.
struct SplineNurbsData2
{
  int m_degree = 0;
  bool m_rational = false;
  bool m_closed = false;
  bool m_periodic = false;
  OdArray<SislRationalCoef3d> m_controlPoints;
  OdGeDoubleArray m_knots;
};

// A view of either NURBS record; it owns nothing.
struct SplineNurbsData
{
  enum Kind : int
  {
    kData1 = 1,
    kData2 = 2
  };
  Kind m_kind = kData1;
  const void* m_pData = nullptr;
};

struct SplineFrenetFrame2d
{
  OdGePoint2d m_point;
  OdGeNormal2d m_tangent;
};

// In the order in which the spline library writes a Frenet frame.
struct SplineFrenetFrame3d
{
  OdGePoint3d m_point;
  OdGeNormal3d m_tangent;
  OdGeNormal3d m_normal;
  OdGeNormal3d m_binormal;
};

// How the direction tests compare two directions: 1 through their cross
// product and lengths, 2 the two vectors directly and symmetrically. The
// tests answer false for any other value.
enum VectorComposition : int
{
  kVectorCompositionCross = 1,
  kVectorCompositionDirect = 2
};

// Reasons of the arc test: 0 not degenerate, 1 the radius is within half the
// vector tolerance, 2 an arc of less than half a turn whose ends meet, -1 an
// exception left the test.
HALDEMOR_EXPORT bool IsGeObjectDegenerated(const OdGeLineSeg2d& line, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectDegenerated(const OdGeLineSeg3d& line, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsGeObjectDegenerated(const OdGeCircArc2d& arc, const OdGeTol& tol, int* pReason = nullptr);
HALDEMOR_EXPORT bool IsGeObjectDegenerated(const OdGeCircArc3d& arc, const OdGeTol& tol, int* pReason = nullptr);

// Lines whose ends meet and arcs and circles that fail the arc test; every
// other class is not degenerate.
HALDEMOR_EXPORT bool IsDbObjectDegenerated(const OdDbLine* pLine, const OdGeTol& tol);
HALDEMOR_EXPORT bool IsDbObjectDegenerated(const OdDbCurve* pCurve, const OdGeTol& tol);
} // namespace WyCurvesHelper
