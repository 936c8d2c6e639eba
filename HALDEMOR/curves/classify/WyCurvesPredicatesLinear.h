// Whether points, vectors, linear entities and circular arcs lie on one line
// or in one plane, with a status that tells the degenerate cases apart (-1
// a linear entity that makes no segment; 0, 1 and 2 per test), and for two
// linear entities where their lines meet. Also the point at a fraction
// between two points and how far a segment's ends stray from a line.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeCircArc3d;
class OdGeCurve3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;
class OdGeWcsExtents2d;
class OdGeWcsExtents3d;
struct OdGePlane3d;

namespace WyCurvesHelper
{
// A + (B - A) k / n; false and the output untouched for n = 0. Nothing is
// clamped: fractions outside [0, 1] extrapolate.
HALDEMOR_EXPORT bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, int k, unsigned int n);
HALDEMOR_EXPORT bool CalculatePointOnLine(const OdGePoint3d& a, const OdGePoint3d& b, OdGePoint3d& point, int k, unsigned int n);
HALDEMOR_EXPORT bool CalculatePointOnLine(const OdGePoint2d& a, const OdGePoint2d& b, OdGePoint2d& point, double t);
HALDEMOR_EXPORT bool CalculatePointOnLine(const OdGePoint3d& a, const OdGePoint3d& b, OdGePoint3d& point, double t);

// A point on the entity's line: status 1 when point and entity are one
// point, else 0.
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGePoint3d& point, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGePoint2d& point, const OdGeLinearEnt2d& line, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGeLinearEnt3d& line, const OdGePoint3d& point, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGeLinearEnt2d& line, const OdGePoint2d& point, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr);
// Two linear entities on one line (status 1 when all their ends are one
// point). Lines that cross instead give false with count 1, the crossing
// and its parameter on each entity. The extents receive the box of both.
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr, int* pCount = nullptr,
                       OdGePoint3d* pPoint = nullptr, double* pParamA = nullptr, double* pParamB = nullptr,
                       OdGeWcsExtents3d* pExtents = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnLine(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b, const OdGeTol& tol,
                       VectorComposition composition, int* pStatus = nullptr, int* pCount = nullptr,
                       OdGePoint2d* pPoint = nullptr, double* pParamA = nullptr, double* pParamB = nullptr,
                       OdGeWcsExtents2d* pExtents = nullptr);

// Orientation tests against circular arcs and linear entities: a point in
// the arc's plane (status 2 point and arc both at one place, 1 a degenerate
// arc), a vector along the arc's plane or square to the entity, an entity
// along the arc's plane, two arcs in parallel planes. Heights are not
// compared.
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGePoint3d& point, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeVector3d& vector, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeVector3d& vector, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& line, const OdGeCircArc3d& arc, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeCircArc3d& a, const OdGeCircArc3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGeVector3d& vector, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& line, const OdGeVector3d& vector, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
// Arcs and linear entities in any order; any other curve gives false and
// leaves the status alone.
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeCurve3d& a, const OdGeCurve3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr);
// Two linear entities in one plane (status 1 when they lie on one line);
// crossing lines give count 1, the crossing, the parameters and the plane
// through the crossing; parallel lines the plane through the first start.
// normalise makes the plane's normal a unit vector.
HALDEMOR_EXPORT bool IsGeObjectsOnPlane(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, const OdGeTol& tol,
                        VectorComposition composition, int* pStatus = nullptr, int* pCount = nullptr,
                        OdGePoint3d* pPoint = nullptr, double* pParamA = nullptr, double* pParamB = nullptr,
                        OdGeWcsExtents3d* pExtents = nullptr, OdGePlane3d* pPlane = nullptr, bool normalise = false);

// The larger distance of a's ends from b's line; false, the deviation
// untouched, when either entity makes no segment or b has no direction
// longer than the tolerance.
HALDEMOR_EXPORT bool GetGeObjectMaximalDeviationFromLinearObject(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b,
                                                 double& deviation, double tol);
HALDEMOR_EXPORT bool GetGeObjectMaximalDeviationFromLinearObject(const OdGeLinearEnt2d& a, const OdGeLinearEnt2d& b,
                                                 double& deviation, double tol);
} // namespace WyCurvesHelper
