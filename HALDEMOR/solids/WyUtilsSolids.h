// CWyUtilsSolids: the family of CWyUtils that the solid toolkit defines,
// the face-and-frame picture of one wide or thick segment of a path.
// CWyUtils inherits it, so callers write CWyUtils::....
#pragma once
#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "ge/GePlane.h"
#include "ge/GeTol.h"
#include "solids/Wy3dSolid.h"

class CWyView;

class HALDEMOR_EXPORT CWyUtilsSolids
{
public:
  // Fills solid (cleared first) with the faces and frames of the segment's
  // line, arc or circle lying in plane, with the segment's start and end
  // widths and the thickness along the plane's normal (against it when
  // negative). Arcs and circles are cut into chords at the view's deviation
  // about their centre, never finer than a millionth of the radius; a
  // circle whose radius does not exceed the deviation has no chords. Wide
  // lines are mitred to a neighbouring wide line or arc where the corner
  // stays within two widths of the joint. True with status 0 when built;
  // otherwise false and the solid has no faces or frames: -1 a point
  // tolerance that is not positive, an arc whose ends, extents or tangents
  // cannot be had, a circle with width, or no view for an arc or circle;
  // 1 a degenerate curve or one whose directions cannot be made unit; 2 a
  // curve off the plane; 3 no line, arc or circle; 5 a width or thickness
  // that is not finite. status may be null.
  static bool CreateSolidByCurveSegment(const CWyView* view, const WyCurvesHelper::DbCurveSegment& segment,
                                        const WyCurvesHelper::DbCurveSegment* previous,
                                        const WyCurvesHelper::DbCurveSegment* next, const OdGePlane& plane,
                                        Wy::Db3dSolid& solid, double thickness, const OdGeTol& tol, int* status);
};
