// Evaluation of spline-library (SISL) curves for the rest of the toolkit:
// point and derivatives, parameter range, closedness, Frenet frames and the
// straightness of a control polygon. Each function checks the curve's
// dimension, calls one SISL routine and treats every status other than 0,
// warnings included, as failure. A null curve is a failure too.
#pragma once
#include "HaldemorExport.h"
#include "ge/Ge.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

struct SISLCurve;

namespace WyCurvesHelper
{
struct SplineFrenetFrame2d;
struct SplineFrenetFrame3d;

// True for a closed or periodic curve (SISL's open flag below 1).
HALDEMOR_EXPORT bool IsSislCurveClosed(const SISLCurve* pCurve);

HALDEMOR_EXPORT bool GetSplineParamsRange(SISLCurve* pCurve, double& start, double& end);

// The point at the parameter, evaluated from the right. Asks SISL for two
// derivatives when the second is wanted, for one when only the first is;
// the curvature and its radius (-1 for a straight piece) when either is.
// Dimension 3 (2 for the 2D form); outputs are written only on success.
HALDEMOR_EXPORT bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeVector3d* pFirstDeriv = nullptr,
                     OdGeVector3d* pSecondDeriv = nullptr, OdGeVector3d* pCurvature = nullptr,
                     double* pRadius = nullptr);
HALDEMOR_EXPORT bool GetPointByParam(SISLCurve* pCurve, double param, OdGePoint2d& point, OdGeVector2d* pFirstDeriv = nullptr,
                     OdGeVector2d* pSecondDeriv = nullptr, OdGeVector2d* pCurvature = nullptr,
                     double* pRadius = nullptr);
HALDEMOR_EXPORT bool GetSecondDeriv(SISLCurve* pCurve, double param, OdGeVector3d& secondDeriv,
                    OdGeVector3d* pFirstDeriv = nullptr, OdGePoint3d* pPoint = nullptr,
                    OdGeVector3d* pCurvature = nullptr, double* pRadius = nullptr);

// The Frenet frame at one parameter. SISL answers a planar curve with its
// frame in the plane z = 0, so these take curves of dimension 2 and 3.
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, OdGePoint3d& point, OdGeNormal3d& tangent,
                                 OdGeNormal3d& normal, OdGeNormal3d& binormal);
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, SplineFrenetFrame3d& frame);
// Frames at each parameter of a curve of dimension 3. On failure the plain
// arrays are cleared and the record array keeps what it held.
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params, OdArray<OdGePoint3d>& points,
                                 OdArray<OdGeNormal3d>& tangents, OdArray<OdGeNormal3d>& normals,
                                 OdArray<OdGeNormal3d>& binormals);
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params,
                                 OdArray<SplineFrenetFrame3d>& frames);

// The point and unit tangent of a planar curve. A tangent that cannot be
// normalised (the derivative vanishes there) is a failure.
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, OdGePoint2d& point, OdGeNormal2d& tangent);
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, double param, SplineFrenetFrame2d& frame);
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params, OdArray<OdGePoint2d>& points,
                                 OdArray<OdGeNormal2d>& tangents);
HALDEMOR_EXPORT bool GetSplineFrenetFrameByParam(SISLCurve* pCurve, const OdArray<double>& params,
                                 OdArray<SplineFrenetFrame2d>& frames);

// Whether the control polygon of a 3D curve is one straight line run
// forwards: every edge codirectional with the one before (vector tolerance),
// none of zero length (point tolerance). A zero-length edge, and a polygon
// of fewer than two vertices, set the error to kDegenerateGeometry; a bend or
// a reversal leaves it kOk.
HALDEMOR_EXPORT bool IsSislCurveSegmentLinear(const SISLCurve* pCurve, const OdGeTol& tol, OdGe::ErrorCondition* pError);
} // namespace WyCurvesHelper
