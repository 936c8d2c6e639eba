// Small numbers that the offset, the constructions and the solid builders
// share: the sign of offset distances, the configured gap type, distance
// ratios, unit tangents, the sagitta vector of a bulge and the centre and
// middle points of arcs.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class OdDbObject;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeLinearEnt2d;
class OdGeLinearEnt3d;

namespace WyCurvesHelper
{
// How the offset closes the gaps between its segments; it treats other
// values like extending.
enum GapType : int
{
  kGapTypeExtend = 0,
  kGapTypeFillet = 1,
  kGapTypeChamfer = 2
};

// Lines, xlines and rays keep the distance; every other object offsets the
// other way.
HALDEMOR_EXPORT double GetOffsetDistanceByObjectType(const OdDbObject* pObject, double distance);
// The host application's offset gap type; extending without services.
HALDEMOR_EXPORT GapType OffsetGapType();
// |AC| / |AB|, unsigned; 0 when A and B are within the global point
// tolerance.
HALDEMOR_EXPORT double GetRatio(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c);

// Unit tangents, against the curve's sense when reverse is set; the tangent
// is written only when it could be found. The arc forms take the tangent at
// the point's angle (status and the distance test as the SDK edition's).
HALDEMOR_EXPORT bool GetTangent(const OdGeLinearEnt2d& line, OdGeNormal2d& tangent, bool reverse);
HALDEMOR_EXPORT bool GetTangent(const OdGeLinearEnt3d& line, OdGeNormal3d& tangent, bool reverse);
HALDEMOR_EXPORT bool GetTangent(const OdGeCircArc2d& arc, const OdGePoint2d& point, OdGeNormal2d& tangent, bool reverse,
                double tol, int* pStatus);
HALDEMOR_EXPORT bool GetTangent(const OdGeCircArc3d& arc, const OdGePoint3d& point, OdGeNormal3d& tangent, bool reverse,
                double tol, int* pStatus);

// The vector from the midpoint of the chord from a to b to the middle of the
// arc of that bulge (positive counter-clockwise); false and the vector
// untouched when a and b coincide.
HALDEMOR_EXPORT bool ConvertArcAngleBulgeTo(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, OdGeVector2d& sagitta);

// The centre and the middle point of the arc from start to end of the
// bulge, as the SDK edition computes them.
HALDEMOR_EXPORT bool CalculateArcCenterPoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                             OdGePoint2d& center, bool bulgeIsAngle, int* pStatus);
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, const OdGeTol& tol,
                             OdGePoint2d& middle, bool bulgeIsAngle, int* pStatus);
// The middle point of the arc around the centre from the start vector to the
// end vector (each from the centre), leaving the start along the direction.
// Status 0 on success, 1 for a radius within the vector tolerance or a
// direction that cannot be found, -1 for radii that differ by more than it.
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGePoint2d& center, const OdGeVector2d& startVector,
                             const OdGeVector2d& endVector, const OdGeNormal2d& startDirection, const OdGeTol& tol,
                             OdGePoint2d& middle, int* pStatus);
HALDEMOR_EXPORT bool CalculateArcMiddlePoint(const OdGePoint3d& center, const OdGeVector3d& startVector,
                             const OdGeVector3d& endVector, const OdGeNormal3d& startDirection, const OdGeTol& tol,
                             OdGePoint3d& middle, int* pStatus);
} // namespace WyCurvesHelper
