// Geometry curves and spline-library curves handed back to the drawing as
// database entities, and three small families in the same conventions: local
// extents as world extents, the reversal of an arc's sense and the concentric
// offset of an arc.
//
// A 2D object given with a normal and an elevation lies in the plane of
// OdGeMatrix3d::planeToWorld(normal) at that elevation; the entity built from
// it gets the normal. Database arc angles are measured in the arc's own
// frame (worldToPlane of its normal), geometry arc angles from their
// reference vector.
#pragma once
#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

struct SISLCurve;
class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdDbLine;
class OdDbRay;
class OdDbSpline;
class OdDbXline;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeExtents2d;
class OdGeExtents3d;
class OdGeLcsExtents2d;
class OdGeLcsExtents3d;
class OdGeLine3d;
class OdGeLinearEnt3d;
class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGeNurbCurve2d;
class OdGeNurbCurve3d;
class OdGeRay3d;
class OdGeVector3d;
class OdGeWcsExtents2d;
class OdGeWcsExtents3d;

namespace WyCurvesHelper
{
// Results of the arc-or-circle conversions.
enum ArcOrCircle
{
  kConvertedNothing = 0,
  kConvertedArc = 1,
  kConvertedCircle = 2
};

HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeRay3d& ray, OdDbRay* pRay);
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeLineSeg2d& segment, const OdGeVector3d& normal, OdDbLine* pLine, double elevation);
// The line's normal becomes the Z axis.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeLineSeg3d& segment, OdDbLine* pLine);
// The base point is set first; false, with it set, for a direction of zero
// length within 1e-10.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeLine3d& line, OdDbXline* pXline);
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeLinearEnt3d& line, OdDbXline* pXline);

// The 2D arc lifted, then as the 3D form of core/WyCurvesCore.h: a new
// circle (closed within tol, 2) or arc (1); 0 when it cannot be lifted.
[[nodiscard]] HALDEMOR_EXPORT int ConvertToDbObject(const OdGeCircArc2d& arc, const OdGeVector3d& normal,
                                    OdSmartPtr<OdDbArc>& pArc, OdSmartPtr<OdDbCircle>& pCircle,
                                    const OdGeTol& tol, double elevation);

// Elliptical arcs: the parameters become the database ellipse's geometric
// angles; a closed arc becomes the full ellipse.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeEllipArc2d& arc, const OdGeVector3d& normal, OdDbEllipse* pEllipse,
                       double elevation);
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeEllipArc3d& arc, OdDbEllipse* pEllipse);
HALDEMOR_EXPORT bool ConvertToDbObject(const OdDbArc* pArc, OdDbEllipse* pEllipse);
// False when the circle cannot give its parameters.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdDbCircle* pCircle, OdDbEllipse* pEllipse);

// A 3D spline-library curve into the spline the smart pointer holds; false,
// the spline untouched, for another dimension or a periodic curve whose
// range cannot be picked as an open curve. Reversed, the spline is the same
// point set run backwards over the same range. A periodic curve is stored
// in its open form as a closed spline, not marked periodic.
HALDEMOR_EXPORT bool ConvertToDbObject(SISLCurve* pCurve, OdSmartPtr<OdDbSpline>& pSpline, bool reverse, double controlPtTol);
// Fit data when the curve has it, else its definition data. Always true.
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeNurbCurve2d& curve, OdDbSpline* pSpline);
HALDEMOR_EXPORT bool ConvertToDbObject(const OdGeNurbCurve3d& curve, OdDbSpline* pSpline);

// Minimum = centre - half-size and maximum = centre + half-size.
HALDEMOR_EXPORT void ConvertToWcsExtents(const OdGeLcsExtents2d& local, OdGeWcsExtents2d& world);
HALDEMOR_EXPORT void ConvertToWcsExtents(const OdGeLcsExtents3d& local, OdGeWcsExtents3d& world);
HALDEMOR_EXPORT bool ConvertToSymmetricWcsExtents(const OdGeExtents2d& extents, OdGeWcsExtents2d& symmetric);
HALDEMOR_EXPORT bool ConvertToSymmetricWcsExtents(const OdGeExtents3d& extents, OdGeWcsExtents3d& symmetric);

// The arc's sense reversed in place, each angle a becoming 2pi - a (swapped
// when asked): a 2D arc turns its clockwise flag, a 3D arc its normal. A
// database arc keeps its normal and only normalises (and swaps) its angles.
// Always true.
HALDEMOR_EXPORT bool InverseArcRotation(OdGeCircArc2d& arc, bool swap);
HALDEMOR_EXPORT bool InverseArcRotation(OdGeCircArc3d& arc, bool swap);
HALDEMOR_EXPORT bool InverseArcRotation(OdDbArc* pArc, bool swap);

// The arc with its radius grown by the offset; a radius that comes out
// negative carries the arc through the centre (the reference reversed,
// flipped true). The status gets the result's degeneracy kind (0, 1 the
// diameter within the vector tolerance, 2 a zero-length arc). Always true.
HALDEMOR_EXPORT bool ProjectArcByCenter(const OdGeCircArc2d& arc, double offset, OdGeCircArc2d& result, const OdGeTol& tol,
                        bool* pFlipped, int* pStatus);
HALDEMOR_EXPORT bool ProjectArcByCenter(const OdGeCircArc3d& arc, double offset, OdGeCircArc3d& result, const OdGeTol& tol,
                        bool* pFlipped, int* pStatus);
} // namespace WyCurvesHelper
