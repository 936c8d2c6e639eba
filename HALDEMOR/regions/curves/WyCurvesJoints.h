// Whether two curves or two B-rep edges meet at their ends, and whether
// they meet with one tangent line.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeCurve3d.h"

class OdBrEdge;

namespace WyCurves
{
// Joint codes: 1 first start with second start, 2 first start with second
// end, 3 first end with second start, 4 first end with second end, 0 none.
// An edge starts at its first vertex and ends at its second.
enum Joint
{
  kNoJoint = 0,
  kStartStart = 1,
  kStartEnd = 2,
  kEndStart = 3,
  kEndEnd = 4,
  kFindJoint = -1,
};

// The first joint in code order whose points are equal at the global
// tolerance; 0 when none is or an edge is empty.
HALDEMOR_EXPORT int edgesAreConnected(OdBrEdge& edge1, OdBrEdge& edge2);
// Whether the first derivatives at the joint's points are parallel, either
// way round. The joint is the code given (1 to 4, whether or not its points
// meet) or, for -1, the first in code order whose points meet. False for an
// empty curve, a curve without both ends, another code, and no joint.
HALDEMOR_EXPORT bool connectSmooth(OdGeCurve3d* curve1, OdGeCurve3d* curve2, int joint);
// The same for the edges' curves, the joint found again from them; false
// when the edges do not meet.
HALDEMOR_EXPORT bool connectSmooth(OdBrEdge& edge1, OdBrEdge& edge2);
} // namespace WyCurves
