// Apparent intersection: both operands seen along the plane's normal, each
// meeting of their images lifted along the normal onto the first operand.
#include "curves/classify/WyCurvesClassify.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/closest/WyCurvesProject.h"
#include "db/entities/DbXline.h"
#include "intersect/WyIntersectContract.h"
#include "intersect/WyIntersectDbCurvesPrivate.h"
#include "intersect/WyIntersectEntity.h"
#include "intersect/WyIntersectEntityPrivate.h"

namespace WyIntersect
{
namespace
{
using namespace Entity;

// Curves and boxes are projected along this one direction, so that the box test judges the same
// images that are met later.
OdGeVector3d projectionDirection(const OdGePlane& plane)
{
  return -plane.normal();
}

// The image of the curve on the plane; null when it has none.
OdDbCurvePtr projected(const OdDbCurvePtr& pCurve, const OdGePlane& plane)
{
  OdDbCurvePtr pImage;
  // A null curve, which a piece that is no curve gives, ends here as having no image, so callers
  // need only test the result.
  if (pCurve.isNull() || pCurve->getProjectedCurve(plane, projectionDirection(plane), pImage) != eOk)
    return OdDbCurvePtr();
  return pImage;
}

// Points moved along the plane's normal onto one curve, through an xline
// placed at each point in turn.
class Lifter
{
public:
  // The tolerance is held by reference, so a Lifter must not outlive it; here each one lives for a
  // single call of lift().
  Lifter(const OdDbCurvePtr& pCurve, ExtendPoint extend, const OdGePlane& plane, const OdGeTol& tol,
         bool abortable)
    : m_pCurve(pCurve), m_pLine(OdDbXline::createObject()), m_extend(extend), m_tol(tol), m_abortable(abortable)
  {
    // The direction is the same for each point, so it is set once, as a unit vector; only the base
    // point moves.
    m_pLine->setUnitDir(plane.normal().normal());
  }

  // Appends the lifted images of the points; true when any point lifted.
  bool lift(const OdGePoint3dArray& from, OdGePoint3dArray& to)
  {
    bool any = false;
    // An xline has no ends, so only the curve is extended: a meeting on the extended part of an
    // image has its lift on the extended part of the curve and would be lost without the mask. One
    // point can yield several lifts: a circle standing upright on the plane is met twice by a line
    // through the inside of its image.
    for (const OdGePoint3d& p : from)
    {
      m_pLine->setBasePoint(p);
      if (intersectCurveCurve(m_pCurve, OdDbCurvePtr(m_pLine.get()), m_extend, kExtendNone, nullptr, &m_lifted,
                              nullptr, nullptr, nullptr, m_tol, m_abortable, false, true))
      {
        to.append(m_lifted);
        any = true;
      }
    }
    return any;
  }

private:
  OdDbCurvePtr m_pCurve;
  OdDbXlinePtr m_pLine;
  ExtendPoint m_extend;
  const OdGeTol& m_tol;
  bool m_abortable;
  OdGePoint3dArray m_lifted;
};

// The SDK met an unsupported second entity with the first; the points it
// appended are replaced by their lifts onto the first curve when any lifts.
// The caller's own points stay as they were.
int liftSdkPoints(const OdDbEntity* pFirst, const OdDbEntity* pSecond, OdDb::Intersect extension,
                  const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable)
{
  const unsigned int entryLength = points.size();
  // The second entity makes the call, so the request is turned round: extending the first operand
  // (1) becomes extending the argument (2).
  const OdDb::Intersect mirrored = swapIntTypes(extension);
  if (const OdResult r = pSecond->intersectWith(pFirst, mirrored, plane, points, 0, 0); r != eOk)
    return r;
  const OdDbCurvePtr pCurve(pFirst);
  // A first entity that is no curve gives nothing to lift onto, so the SDK's points stay as they
  // came.
  if (pCurve.isNull())
    return 0;
  ExtendPoint e1 = kExtendNone, e2 = kExtendNone;
  if (!convertToExtendPoint(extension, e1, e2))
    return kUnknownRequest;
  OdGePoint3dArray found;
  // Only the points from entryLength on are the SDK's; they are copied because the array is cut
  // back below.
  for (unsigned int i = entryLength; i < points.size(); ++i)
    found.append(points[i]);
  OdGePoint3dArray lifted;
  // The cut waits for a successful lift: with 2 points on entry, 3 from the SDK and 4 lifts, the
  // array goes from 5 to 2 to 6; with no lift it stays at 5.
  if (Lifter(pCurve, e1, plane, tol, abortable).lift(found, lifted))
  {
    points.resize(entryLength);
    points.append(lifted);
  }
  return 0;
}

// The boxes are compared after projection because curves far apart along the normal can still meet
// as seen: two lines crossing in plan at heights 0 and 50 have distant boxes but overlapping
// images. A box that cannot be had or projected gives false, so the pair goes on to the full
// search.
bool projectedBoxesApart(const OdDbEntity* pFirst, const OdDbEntity* pSecond, const OdGePlane& plane,
                         const OdGeTol& tol)
{
  OdGeExtents3d a, b, pa, pb;
  if (!WyCurvesHelper::GetDbObjectExtents(pFirst, a) || !WyCurvesHelper::GetDbObjectExtents(pSecond, b))
    return false;
  const OdGeVector3d direction = projectionDirection(plane);
  return WyCurvesHelper::ProjectGeObject(a, plane, direction, pa) &&
         WyCurvesHelper::ProjectGeObject(b, plane, direction, pb) && extentsApart(pa, pb, tol);
}

// The images of c1 and c2 met, the meetings lifted onto c1.
void meetImages(const OdDbCurvePtr& c1, const OdDbCurvePtr& image1, const OdDbCurvePtr& image2, ExtendPoint e1,
                ExtendPoint e2, const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol,
                bool abortable, int& status)
{
  // The meetings of the images go to a local array because they lie on the plane; the caller's
  // array receives only their lifts. The status is only raised here, so one pair that lifts a
  // point decides it for a whole walk.
  OdGePoint3dArray pair;
  if (pairInto(image1, image2, e1, e2, pair, tol, abortable) &&
      Lifter(c1, e1, plane, tol, abortable).lift(pair, points))
    status = 1;
}

// The operands are met whole, as one pair. An operand without an image gives kWalkEmpty, which
// intersectWith answers with kNothingAdded.
int direct(const OdDbEntity* pFirst, const OdDbEntity* pSecond, ExtendPoint e1, ExtendPoint e2,
           const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol, bool abortable, int& status)
{
  const OdDbCurvePtr c1(pFirst), c2(pSecond);
  const OdDbCurvePtr image1 = projected(c1, plane);
  if (image1.isNull())
    return kWalkEmpty;
  const OdDbCurvePtr image2 = pFirst == pSecond ? image1 : projected(c2, plane);
  if (image2.isNull())
    return kWalkEmpty;
  meetImages(c1, image1, image2, e1, e2, plane, points, tol, abortable, status);
  return kWalkDone;
}

// Every outer piece is projected once; the diagonal of a self-intersection
// reuses the outer image.
int decomposedOnPlane(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int flags, ExtendPoint e1,
                      ExtendPoint e2, const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol,
                      bool abortable, int& status)
{
  Pieces first, second;
  const int collected = collectBoth(pFirst, pSecond, flags, tol, abortable, first, second, points);
  if (collected != kWalkDone)
    return collected;
  const bool same = pFirst == pSecond;
  // collectBoth leaves the second list empty when both operands are one object, so the first
  // serves as both.
  const Pieces& other = same ? first : second;
  for (unsigned int i = 0; i < first.size(); ++i)
  {
    if (aborted(abortable))
      return kWalkAborted;
    const OdDbCurvePtr c1 = first.curveAt(i);
    const OdDbCurvePtr image1 = projected(c1, plane);
    // A piece without an image is passed over and the walk goes on, where direct() gives up.
    if (image1.isNull())
      continue;
    // In a self-intersection the pairs (0,1) and (1,0) are both walked, since each lifts onto its
    // own first piece: where pieces 0 and 1 cross in plan at heights 0 and 5, the two lifts are
    // different points.
    for (unsigned int j = 0; j < other.size(); ++j)
    {
      if (aborted(abortable))
        return kWalkAborted;
      const OdDbCurvePtr image2 = same && i == j ? image1 : projected(other.curveAt(j), plane);
      if (!image2.isNull())
        meetImages(c1, image1, image2, e1, e2, plane, points, tol, abortable, status);
    }
  }
  return kWalkDone;
}
} // namespace

int intersectWith(const OdDbEntity* pFirst, const OdDbEntity* pSecond, int decompositionFlags,
                  OdDb::Intersect extension, const OdGePlane& plane, OdGePoint3dArray& points, const OdGeTol& tol,
                  bool abortable, bool decompose, int* pStatus)
{
  if (!pFirst || !pSecond)
    return kNothingAdded;
  // An unsupported first entity makes the SDK call itself, so the extension is passed as it stands
  // and nothing is lifted here.
  if (!WyCurvesHelper::IsIntersectionSupported(pFirst))
    return pFirst->intersectWith(pSecond, extension, plane, points, 0, 0);
  if (!WyCurvesHelper::IsIntersectionSupported(pSecond))
    return liftSdkPoints(pFirst, pSecond, extension, plane, points, tol, abortable);
  StatusOut status(pStatus);
  Operands operands;
  // The box test is passed as a callable because only some pairs need it. An answer other than
  // kReadOn is final and comes before any point is looked for.
  if (const int answer = readOperands(
        pFirst, pSecond, extension, [&] { return projectedBoxesApart(pFirst, pSecond, plane, tol); }, operands);
      answer != kReadOn)
    return answer;
  // Taken before the search, this marks where the new points begin, which keeps the caller's own
  // out of the check for repeats.
  const unsigned int entryLength = points.size();
  const ExtendPoint e1 = operands.e1, e2 = operands.e2;
  int s = 0;
  const int walk = !decompose || operands.simple
                     ? direct(pFirst, pSecond, e1, e2, plane, points, tol, abortable, s)
                     : decomposedOnPlane(pFirst, pSecond, decompositionFlags, e1, e2, plane, points, tol, abortable, s);
  status.set(s);
  // The way the walk ended overrides what its pairs reported: an abort sets 2 even after points
  // were found, and those stay in the array.
  if (walk == kWalkAborted)
    return status.set(2), 0;
  if (walk == kWalkEmpty)
    return status.set(0), kNothingAdded;
  return newPointsAnswer(points, entryLength, tol);
}
} // namespace WyIntersect
