// Spline-library (SISL) curves made from database curves, SDK geometry
// curves and NURBS data, their closest parameters and their pieces.
//
// A creating function hands its curve out through a SISLCurve*& that the
// caller passes in null; whatever it holds afterwards, also after a failure,
// is the caller's to free, as a rule through CWySislCurveAutoPtr. Rational
// curves carry their control points as (w x, w y, w z, w).
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "ge/GeX.h"

struct SISLCurve;
class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdDbLine;
class OdDbSpline;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGeNurbCurve2d;
class OdGePoint2d;
class OdGePoint3d;

namespace WyCurvesHelper
{
struct SplineNurbsData;

// Closedness of an arc: given, it decides; empty, the arc's isClosed does.
typedef OdGeX::optional_value<bool const> OptionalClosed;

// Straight lines run over [0, 1] whatever the entity's own parameters.
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const OdDbLine* pLine, SISLCurve*& pCurve);
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeLineSeg2d& line, SISLCurve*& pCurve);
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeLineSeg3d& line, SISLCurve*& pCurve);

// The periodic rational circle. A failed periodic conversion still leaves
// the curve in pCurve.
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const OdDbCircle* pCircle, SISLCurve*& pCurve);

// Arcs and ellipses: the full ellipse, made periodic when closed, else its
// piece between the parameters of the arc's end points (from the end to the
// start for a clockwise 2D arc). A database arc counts as open.
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const OdDbArc* pArc, SISLCurve*& pCurve, const OdGeTol& tol);
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const OdDbEllipse* pEllipse, SISLCurve*& pCurve, const OdGeTol& tol);
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeCircArc2d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed = OptionalClosed());
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeCircArc3d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed = OptionalClosed());
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeEllipArc2d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed = OptionalClosed());
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeEllipArc3d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed = OptionalClosed());

// Splines. Reversed, the curve is the same point set run backwards over the
// same parameter range: control points and knots both mirrored.
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const OdDbSpline* pSpline, SISLCurve*& pCurve, bool reverse);
// Copy mode 0 lets the curve borrow the data's own arrays (unshared first,
// so that no other array sees them), which must then outlive it; a periodic
// curve, or knots that SISL would trim in place, are copied instead. Any
// other mode copies: SISL cannot free an OdArray's buffer. The data must be
// a B-spline: n >= degree + 1 control points, n + degree + 1 knots and no
// or n weights.
HALDEMOR_EXPORT bool CreateSislObjectFromDbObject(const SplineNurbsData& data, SISLCurve*& pCurve, bool reverse, int copyMode);
// False, and pCurve untouched, when the data is empty or no curve came back.
HALDEMOR_EXPORT bool CreateSislObjectFromGeObject(const OdGeNurbCurve2d& nurb, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed = OptionalClosed());

// The parameter of the curve's point closest to the given one (of the
// curve's dimension): the global search takes the first closest point
// SISL finds, the local one also accepts the ends of the curve. The
// closest point is written when asked for. The parameter is written only on
// success.
HALDEMOR_EXPORT bool GetClosestPointTo(SISLCurve* pCurve, const OdGePoint2d& point, double& param, const OdGeTol& tol,
                       bool global, OdGePoint2d* pClosest = nullptr);
HALDEMOR_EXPORT bool GetClosestPointTo(SISLCurve* pCurve, const OdGePoint3d& point, double& param, const OdGeTol& tol,
                       bool global, OdGePoint3d* pClosest = nullptr);

// The piece from t1 to t2 (swapped first when asked); on a closed curve
// t1 > t2 gives the piece across the seam.
HALDEMOR_EXPORT bool CreateSplineSegment(SISLCurve* pCurve, double t1, double t2, SISLCurve*& pPiece, bool swap);
} // namespace WyCurvesHelper
