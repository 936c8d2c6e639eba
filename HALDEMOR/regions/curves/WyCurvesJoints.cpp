#include "regions/curves/WyCurvesJoints.h"

#include <memory>

#include "br/BrEdge.h"
#include "br/BrVertex.h"

namespace
{
// The first joint in code order whose points are equal at the global
// tolerance.
int jointOf(const OdGePoint3d& start1, const OdGePoint3d& end1, const OdGePoint3d& start2, const OdGePoint3d& end2)
{
  if (start1.isEqualTo(start2))
    return WyCurves::kStartStart;
  if (start1.isEqualTo(end2))
    return WyCurves::kStartEnd;
  if (end1.isEqualTo(start2))
    return WyCurves::kEndStart;
  return end1.isEqualTo(end2) ? WyCurves::kEndEnd : WyCurves::kNoJoint;
}

OdGeVector3d derivativeAt(const OdGeCurve3d& curve, const OdGePoint3d& point)
{
  OdGeVector3dArray derivatives;
  curve.evalPoint(curve.paramOf(point, OdGeContext::gTol), 1, derivatives);
  return derivatives.isEmpty() ? OdGeVector3d() : derivatives[0];
}
} // namespace

int WyCurves::edgesAreConnected(OdBrEdge& edge1, OdBrEdge& edge2)
{
  OdBrVertex a1, a2, b1, b2;
  if (!edge1.getVertex1(a1) || !edge1.getVertex2(a2) || !edge2.getVertex1(b1) || !edge2.getVertex2(b2))
    return kNoJoint;
  return jointOf(a1.getPoint(), a2.getPoint(), b1.getPoint(), b2.getPoint());
}

bool WyCurves::connectSmooth(OdGeCurve3d* curve1, OdGeCurve3d* curve2, int joint)
{
  OdGePoint3d start1, end1, start2, end2;
  if (!curve1 || !curve2 || !curve1->hasStartPoint(start1) || !curve1->hasEndPoint(end1) ||
      !curve2->hasStartPoint(start2) || !curve2->hasEndPoint(end2))
    return false;
  if (joint == kFindJoint)
    joint = jointOf(start1, end1, start2, end2);
  if (joint < kStartStart || joint > kEndEnd)
    return false;
  const bool atStart1 = joint == kStartStart || joint == kStartEnd;
  const bool atStart2 = joint == kStartStart || joint == kEndStart;
  const OdGeVector3d d1 = derivativeAt(*curve1, atStart1 ? start1 : end1);
  const OdGeVector3d d2 = derivativeAt(*curve2, atStart2 ? start2 : end2);
  return d1.isCodirectionalTo(d2) || d1.isCodirectionalTo(-d2);
}

bool WyCurves::connectSmooth(OdBrEdge& edge1, OdBrEdge& edge2)
{
  if (edgesAreConnected(edge1, edge2) == kNoJoint)
    return false;
  const std::unique_ptr<OdGeCurve3d> pCurve1(edge1.getCurve()), pCurve2(edge2.getCurve());
  return connectSmooth(pCurve1.get(), pCurve2.get(), kFindJoint);
}
