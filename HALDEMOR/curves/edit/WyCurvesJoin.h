// Joining curves that meet end to end into one curve of the same kind:
// lightweight polylines, 2D polylines and splines, a pair of any objects of
// those kinds, and a list that joins as many as it can. The operands are
// only read; a polyline join makes a new entity of no database.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "root/OdList.h"
#include "root/SmartPtr.h"

class OdDb2dPolyline;
class OdDbObject;
class OdDbPolyline;
class OdDbSpline;

namespace WyCurvesHelper
{
// Bits of the spline join's option.
enum JoinOption : int
{
  // The two joint control points become one.
  kJoinMergeJoint = 1,
  // With kJoinMergeJoint, differing joint weights become their power mean.
  kJoinMeanWeight = 2
};

// The joint is found on world end points under gTol: start-start, start-end,
// end-start, end-end, the first that holds; the second operand is reversed
// where its start or end faces away. A reversed operand keeps each arc and
// width on its own segment, and the joint vertex carries the segment that
// leaves it. The result gets the first operand's plane, properties and
// thickness and is never closed. The option and tolerance are not used.
HALDEMOR_EXPORT bool JoinDbObjects(const OdSmartPtr<OdDbPolyline>& first, const OdSmartPtr<OdDbPolyline>& second,
                   OdSmartPtr<OdDbPolyline>& result, int option, const OdGeTol& tol);
// Copies of the operands' vertices, of every kind; the joint appears once.
HALDEMOR_EXPORT bool JoinDbObjects(const OdSmartPtr<OdDb2dPolyline>& first, const OdSmartPtr<OdDb2dPolyline>& second,
                   OdSmartPtr<OdDb2dPolyline>& result, int option, const OdGeTol& tol);
// Splines of one degree of which one ends where the other starts (closer
// than the point tolerance): the second piece's knots follow the first's,
// so that the result runs through the first piece and then the second, each
// over its own parameter length. Written into the spline that result holds,
// or a new one.
HALDEMOR_EXPORT bool JoinDbObjects(const OdSmartPtr<OdDbSpline>& first, const OdSmartPtr<OdDbSpline>& second,
                   OdSmartPtr<OdDbSpline>& result, int option, const OdGeTol& tol);
// Like kinds only; false with result untouched for unlike ones, else result
// is the typed join's result (empty when it failed).
HALDEMOR_EXPORT bool JoinDbObjects(const OdSmartPtr<OdDbObject>& first, const OdSmartPtr<OdDbObject>& second,
                   OdSmartPtr<OdDbObject>& result, int option, const OdGeTol& tol);
// Joins greedily until nothing more meets, with the tolerance 1e-10: every
// final curve is appended to output, input ends empty.
HALDEMOR_EXPORT void JoinDbObjects(OdList<OdSmartPtr<OdDbObject>>& input, OdList<OdSmartPtr<OdDbObject>>& output, int option,
                   const OdGeTol& tol);
} // namespace WyCurvesHelper
