/*
 * Extends database curves past their ends, either to the whole extended curve with the added part
 * on request, or to the added part alone. The overloads for one class do the geometry; the general
 * ones cast the entity, try the classes in turn and pass the matching overload to a template that
 * stores its output in a base-class pointer. Both routes use the same helpers for the added arc or
 * ellipse, so their added parts agree. Backward extension turns the normal or direction round and
 * recomputes the angles for the reversed frame.
 */
#include "curves/closest/WyCurvesExtendDb.h"

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtAngle.h"
#include "ext/GeExtVector.h"

namespace WyCurvesHelper
{
namespace
{
using WyIntersect::ExtendPoint;

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// Used with kPi to mirror an angle without going below zero: angles from pi up to 2pi are taken
// from 3pi instead of pi.
constexpr double kThreePi = 9.42477796076938;

double normalized(double angle)
{
  return geNormalizeArcBound(angle, OdGeX::ArcRangeType(1), OdGeX::ArcRangeOrder(1), 0.0, nullptr);
}

bool hasBits(ExtendPoint mask, int bits)
{
  // All the asked bits must be set, not just one of them: for bits 3, a mask of 1 leaves 1 and the
  // test fails. This keeps a one-sided request from passing as a request for both ends.
  return (static_cast<int>(mask) & bits) == bits;
}

void setLine(OdDbUnboundedLine& line, const OdGePoint3d& base, const OdGeVector3d& direction)
{
  line.setBasePoint(base);
  line.setUnitDir(direction);
}

OdSmartPtr<OdDbRay> newRay(const OdGePoint3d& base, const OdGeVector3d& direction)
{
  OdSmartPtr<OdDbRay> pRay = OdDbRay::createObject();
  setLine(*pRay, base, direction);
  return pRay;
}

// The entity the pointer holds, or a new one in it.
template <class T>
T& held(OdSmartPtr<T>& p)
{
  // An entity the caller already holds is overwritten in place, so other holders of it see the
  // change. The ExtendDbObject overloads clear the pointer first and therefore get a new entity
  // here.
  if (p.isNull())
    p = T::createObject();
  return *p;
}

template <class T>
void giveRay(OdSmartPtr<T>* p, const OdGePoint3d& base, const OdGeVector3d& direction)
{
  // The pointer is given a new ray; a ray it held before is let go, not changed.
  if (p)
    *p = newRay(base, direction);
}

// The line's direction, false for a line of zero length.
bool directionOf(const OdDbLine* pLine, const OdGeTol& tol, OdGeVector3d& d)
{
  // The difference is written even when the answer is false, so callers must not use d then. It is
  // not normalised, and the tolerance is the caller's, not the global one.
  d = pLine->endPoint() - pLine->startPoint();
  return !d.isZeroLength(tol);
}

// The arc that completes an open arc to its circle. Backward it runs about
// the reversed normal, whose frame reverses the X axis and keeps the Y axis,
// so that an angle a of the same point becomes pi - a.
void setAddedArc(const OdDbArc* pArc, OdDbArc& added, bool forward)
{
  added.setCenter(pArc->center());
  added.setRadius(pArc->radius());
  if (forward)
  {
    // An arc from 30 to 90 degrees is completed from 90 to 390, the extra turn keeping the end
    // after the start.
    added.setNormal(pArc->normal());
    added.setStartAngle(pArc->endAngle());
    added.setEndAngle(pArc->startAngle() + kTwoPi);
    return;
  }
  const auto mirrored = [](double angle) {
    const double a = normalized(angle);
    // An angle of 30 degrees becomes 150 and one of 270 stays 270. The geometry arcs use 2pi - a
    // because they keep their reference vector; a database arc measures from an axis that follows
    // from its normal.
    return a < kPi ? kPi - a : kThreePi - a;
  };
  const double start = mirrored(pArc->startAngle());
  double end = mirrored(pArc->endAngle());
  // For an arc from 30 to 90 degrees the mirrored angles are 150 and 90, so the end becomes 450
  // and the added arc sweeps 300 degrees, from the arc's start round to its end.
  if (end < start)
    end += kTwoPi;
  added.setNormal(-pArc->normal());
  added.setStartAngle(start);
  added.setEndAngle(end);
}

// Backward, an ellipse about the reversed normal with the same major axis
// has the reversed minor axis: an angle a of the same point becomes 2pi - a.
void backwardAngles(const OdDbEllipse* pEllipse, double& start, double& end)
{
  start = kTwoPi - normalized(pEllipse->startAngle());
  end = kTwoPi - normalized(pEllipse->endAngle());
  // An ellipse from 30 to 90 degrees gives 330 and 270, and the end is raised to 630, so that the
  // added part covers the 300 degrees the ellipse lacks.
  if (end < start)
    end += kTwoPi;
}

void setEllipse(const OdDbEllipse* pSource, OdDbEllipse& target, bool forward, double start, double end)
{
  // The major axis is kept for both senses, so reversing the normal alone reverses the minor axis.
  // The angles given must already belong to the chosen sense: plain ones forward, those of
  // backwardAngles backward.
  target.set(pSource->center(), forward ? pSource->normal() : -pSource->normal(), pSource->majorAxis(),
             pSource->radiusRatio(), start, end);
}

void setAddedEllipse(const OdDbEllipse* pEllipse, OdDbEllipse& added, bool forward)
{
  if (forward)
  {
    setEllipse(pEllipse, added, true, pEllipse->endAngle(), pEllipse->startAngle() + kTwoPi);
    return;
  }
  double start = 0.0, end = 0.0;
  backwardAngles(pEllipse, start, end);
  setEllipse(pEllipse, added, false, start, end);
}

// The outcome of the by-mask overload: the added part always, the result
// only on success.
bool settle(bool ok, const OdSmartPtr<OdDbObject>& made, const OdSmartPtr<OdDbObject>& added,
            OdSmartPtr<OdDbObject>& result, OdSmartPtr<OdDbObject>* pAdded)
{
  // On failure the added pointer handed in is null, so the caller's one is cleared, while result
  // keeps what it held.
  if (pAdded)
    *pAdded = added;
  if (ok)
    result = made;
  return ok;
}

// A construction line or circle: itself (or an equal copy) with the end
// bit, reversed without it; no added part.
template <class T, class Reversed, class Copied>
bool unbounded(const T* pSource, OdSmartPtr<OdDbObject>& result, OdSmartPtr<OdDbObject>* pAdded, bool atEnd,
               bool copy, const Reversed& reversed, const Copied& copied)
{
  OdSmartPtr<OdDbObject> made;
  // The copy flag matters only with the end bit, since a reversed curve is a new entity anyway.
  // Without copy the result refers to the source entity itself, so a change made through it
  // changes the source.
  if (!atEnd)
    made = reversed();
  else if (copy)
    made = copied();
  else
    made = OdSmartPtr<OdDbObject>(static_cast<const OdDbObject*>(pSource));
  return settle(true, made, OdSmartPtr<OdDbObject>(), result, pAdded);
}

OdSmartPtr<OdDbObject> newXline(const OdDbXline* pSource, bool reversed)
{
  OdSmartPtr<OdDbXline> pXline = OdDbXline::createObject();
  // Only the base point and direction are carried over; other properties remain those of a newly
  // created entity. The same goes for newCircle with centre, radius and normal.
  setLine(*pXline, pSource->basePoint(), reversed ? -pSource->unitDir() : pSource->unitDir());
  return pXline;
}

OdSmartPtr<OdDbObject> newCircle(const OdDbCircle* pSource, bool reversed)
{
  OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::createObject();
  pCircle->setCenter(pSource->center());
  pCircle->setRadius(pSource->radius());
  pCircle->setNormal(reversed ? -pSource->normal() : pSource->normal());
  return pCircle;
}

// Runs a per-kind extension into a new entity of the result's class, with
// its added part in a pointer of the added part's class.
template <class Made, class Added, class Extend>
bool extendInto(OdSmartPtr<OdDbObject>& result, OdSmartPtr<OdDbObject>* pAdded, const Extend& extend)
{
  OdSmartPtr<Made> made = Made::createObject();
  OdSmartPtr<Added> added;
  // The extension works on typed pointers and receives null when no added part was asked for, so
  // none is built. The new entity reaches the caller only through settle, and only when the
  // extension succeeded.
  const bool ok = extend(*made, pAdded ? &added : nullptr);
  return settle(ok, made, added, result, pAdded);
}

template <class Added, class Create>
bool diffInto(OdSmartPtr<OdDbCurve>& added, const Create& create)
{
  // The typed pointer starts empty, so the creator makes a fresh entity instead of reusing one the
  // caller holds in added. That one is replaced only after success.
  OdSmartPtr<Added> made;
  if (!create(made))
    return false;
  added = made;
  return true;
}
} // namespace

bool ExtendDbObject(const OdDbLine* pLine, OdDbRay& ray, const OdGeTol& tol, OdSmartPtr<OdDbRay>* pAdded,
                    bool forward)
{
  // Cleared before the length test, so that after a failure the caller finds no ray from an
  // earlier call.
  if (pAdded)
    *pAdded = OdSmartPtr<OdDbRay>();
  OdGeVector3d d;
  if (!directionOf(pLine, tol, d))
    return false;
  const OdGePoint3d s = pLine->startPoint(), e = pLine->endPoint();
  // Backward, a line from (0,0,0) to (3,0,0) gives a ray based at (3,0,0) along (-3,0,0), and an
  // added ray from (0,0,0) in the same direction.
  setLine(ray, forward ? s : e, forward ? d : -d);
  giveRay(pAdded, forward ? e : s, forward ? d : -d);
  return true;
}

bool ExtendDbObject(const OdDbLine* pLine, OdDbXline& xline, const OdGeTol& tol, OdSmartPtr<OdDbRay>* pAhead,
                    OdSmartPtr<OdDbRay>* pBehind, bool keepDirection)
{
  for (OdSmartPtr<OdDbRay>* p : {pAhead, pBehind})
    if (p)
      *p = OdSmartPtr<OdDbRay>();
  OdGeVector3d d;
  if (!directionOf(pLine, tol, d))
    return false;
  // Ahead and behind refer to the direction of the new construction line, not of the source: with
  // keepDirection false the ray ahead leaves from the line's start point.
  const OdGePoint3d from = keepDirection ? pLine->startPoint() : pLine->endPoint();
  const OdGePoint3d to = keepDirection ? pLine->endPoint() : pLine->startPoint();
  const OdGeVector3d along = keepDirection ? d : -d;
  setLine(xline, from, along);
  giveRay(pAhead, to, along);
  giveRay(pBehind, from, -along);
  return true;
}

bool ExtendDbObject(const OdDbRay* pRay, OdDbXline& xline, OdSmartPtr<OdDbRay>* pAdded, bool keepDirection)
{
  const OdGeVector3d u = pRay->unitDir();
  setLine(xline, pRay->basePoint(), keepDirection ? u : -u);
  // The missing half lies behind the base point in either case, so keepDirection affects the
  // construction line alone.
  giveRay(pAdded, pRay->basePoint(), -u);
  return true;
}

bool ExtendDbObject(const OdDbArc* pArc, OdDbCircle& circle, OdSmartPtr<OdDbArc>* pAdded, bool forward)
{
  if (pAdded)
    *pAdded = OdSmartPtr<OdDbArc>();
  // A closed arc has nothing left to add: the answer is false, the circle stays unwritten and the
  // added pointer is null.
  if (pArc->isClosed())
    return false;
  circle.setCenter(pArc->center());
  circle.setRadius(pArc->radius());
  // A circle stores no start point, so the normal is all that records which way the arc was
  // extended.
  circle.setNormal(forward ? pArc->normal() : -pArc->normal());
  if (pAdded)
    setAddedArc(pArc, held(*pAdded), forward);
  return true;
}

bool ExtendDbObject(const OdDbEllipse* pEllipse, OdDbEllipse& full, OdSmartPtr<OdDbEllipse>* pAdded, bool forward)
{
  if (pAdded)
    *pAdded = OdSmartPtr<OdDbEllipse>();
  if (pEllipse->isClosed())
    return false;
  double start = pEllipse->startAngle(), end = 0.0;
  // Only the start is needed here, as the full ellipse ends one turn after it; the end filled in
  // by this call goes unused.
  if (!forward)
    backwardAngles(pEllipse, start, end);
  setEllipse(pEllipse, full, forward, start, start + kTwoPi);
  // The added part is worked out from pEllipse after full has been written, so full must be a
  // different entity.
  if (pAdded)
    setAddedEllipse(pEllipse, held(*pAdded), forward);
  return true;
}

bool ExtendDbObject(const OdDbObject* pObject, OdSmartPtr<OdDbObject>& result, const OdGeTol& tol,
                    OdSmartPtr<OdDbObject>* pAdded, WyIntersect::ExtendPoint mask, bool copy)
{
  // The start bit alone is never asked: without the end bit the curve is
  // extended backward.
  const bool atEnd = hasBits(mask, WyIntersect::kExtendEnd);
  if (const OdSmartPtr<OdDbLine> pLine = OdDbLine::cast(pObject))
  {
    // Tested before the one-sided case, since a mask with both bits also contains the end bit. The
    // added part is then just the ray past the line's end; the one behind the start is not
    // reported.
    if (hasBits(mask, WyIntersect::kExtendBoth))
      return extendInto<OdDbXline, OdDbRay>(result, pAdded, [&](OdDbXline& xline, OdSmartPtr<OdDbRay>* pAhead) {
        return ExtendDbObject(pLine.get(), xline, tol, pAhead, nullptr, true);
      });
    return extendInto<OdDbRay, OdDbRay>(result, pAdded, [&](OdDbRay& ray, OdSmartPtr<OdDbRay>* pRayAdded) {
      return ExtendDbObject(pLine.get(), ray, tol, pRayAdded, atEnd);
    });
  }
  if (const OdSmartPtr<OdDbRay> pRay = OdDbRay::cast(pObject))
    return extendInto<OdDbXline, OdDbRay>(result, pAdded, [&](OdDbXline& xline, OdSmartPtr<OdDbRay>* pRayAdded) {
      // A ray becomes a construction line whatever the mask holds; the end bit merely decides
      // whether that line keeps the ray's direction.
      return ExtendDbObject(pRay.get(), xline, pRayAdded, atEnd);
    });
  if (const OdSmartPtr<OdDbXline> pXline = OdDbXline::cast(pObject))
    return unbounded(
        pXline.get(), result, pAdded, atEnd, copy, [&] { return newXline(pXline.get(), true); },
        [&] { return newXline(pXline.get(), false); });
  if (const OdSmartPtr<OdDbCircle> pCircle = OdDbCircle::cast(pObject))
    return unbounded(
        pCircle.get(), result, pAdded, atEnd, copy, [&] { return newCircle(pCircle.get(), true); },
        [&] { return newCircle(pCircle.get(), false); });
  if (const OdSmartPtr<OdDbArc> pArc = OdDbArc::cast(pObject))
    return extendInto<OdDbCircle, OdDbArc>(result, pAdded, [&](OdDbCircle& circle, OdSmartPtr<OdDbArc>* pArcAdded) {
      return ExtendDbObject(pArc.get(), circle, pArcAdded, atEnd);
    });
  if (const OdSmartPtr<OdDbEllipse> pEllipse = OdDbEllipse::cast(pObject))
    return extendInto<OdDbEllipse, OdDbEllipse>(
        result, pAdded, [&](OdDbEllipse& full, OdSmartPtr<OdDbEllipse>* pEllipseAdded) {
          return ExtendDbObject(pEllipse.get(), full, pEllipseAdded, atEnd);
        });
  // For other classes, splines among them, both result and pAdded stay as they were, whereas a
  // failed line, arc or ellipse clears pAdded.
  return false;
}

bool CreateDbObjectExtensionDiff(const OdDbLine* pLine, OdSmartPtr<OdDbRay>& ray, const OdGeTol& tol, bool forward)
{
  OdGeVector3d d;
  if (!directionOf(pLine, tol, d))
    return false;
  // The held ray is fetched only after the length test, so a line of zero length neither creates a
  // ray nor changes the caller's.
  setLine(held(ray), forward ? pLine->endPoint() : pLine->startPoint(), forward ? d : -d);
  return true;
}

bool CreateDbObjectExtensionDiff(const OdDbRay* pRay, OdSmartPtr<OdDbRay>& ray, const OdGeTol&)
{
  // A ray is open at its base point only, so there is no side to choose, and no length to test
  // against the tolerance.
  setLine(held(ray), pRay->basePoint(), -pRay->unitDir());
  return true;
}

bool CreateDbObjectExtensionDiff(const OdDbArc* pArc, OdSmartPtr<OdDbArc>& arc, bool forward)
{
  if (pArc->isClosed())
    return false;
  setAddedArc(pArc, held(arc), forward);
  return true;
}

bool CreateDbObjectExtensionDiff(const OdDbEllipse* pEllipse, OdSmartPtr<OdDbEllipse>& ellipse, bool forward)
{
  if (pEllipse->isClosed())
    return false;
  setAddedEllipse(pEllipse, held(ellipse), forward);
  return true;
}

bool CreateDbObjectExtensionDiff(const OdDbSpline* pSpline, OdSmartPtr<OdDbRay>& ray, bool atEnd)
{
  OdGePoint3d point;
  double param = 0.0;
  OdGeVector3d deriv;
  // The order matters: the parameter must have been read before the derivative is taken at it, and
  // the chain stops at the first call that fails.
  if ((atEnd ? pSpline->getEndPoint(point) : pSpline->getStartPoint(point)) != eOk ||
      (atEnd ? pSpline->getEndParam(param) : pSpline->getStartParam(param)) != eOk ||
      pSpline->getFirstDeriv(param, deriv) != eOk)
    return false;
  // A vanishing tangent gives no direction: no ray rather than one along
  // whatever normalising a zero vector yields.
  OdGeVector3d direction;
  // At the start the tangent points into the curve, so it is reversed to lead away from it: a
  // start tangent along (1,0,0) gives a ray along (-1,0,0).
  if (!geNormalize(atEnd ? deriv : -deriv, direction, OdGeContext::gTol))
    return false;
  setLine(held(ray), point, direction);
  return true;
}

bool CreateDbObjectExtensionDiff(const OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& added, const OdGeTol& tol,
                                 bool forward)
{
  if (const OdSmartPtr<OdDbLine> pLine = OdDbLine::cast(pCurve))
    return diffInto<OdDbRay>(added, [&](OdSmartPtr<OdDbRay>& ray) {
      return CreateDbObjectExtensionDiff(pLine.get(), ray, tol, forward);
    });
  // The forward flag is dropped for a ray, and the tolerance counts for lines and rays only as an
  // argument; for a ray it has no effect.
  if (const OdSmartPtr<OdDbRay> pRay = OdDbRay::cast(pCurve))
    return diffInto<OdDbRay>(added,
                             [&](OdSmartPtr<OdDbRay>& ray) { return CreateDbObjectExtensionDiff(pRay.get(), ray, tol); });
  if (const OdSmartPtr<OdDbArc> pArc = OdDbArc::cast(pCurve))
    return diffInto<OdDbArc>(added,
                             [&](OdSmartPtr<OdDbArc>& arc) { return CreateDbObjectExtensionDiff(pArc.get(), arc, forward); });
  if (const OdSmartPtr<OdDbEllipse> pEllipse = OdDbEllipse::cast(pCurve))
    return diffInto<OdDbEllipse>(added, [&](OdSmartPtr<OdDbEllipse>& ellipse) {
      return CreateDbObjectExtensionDiff(pEllipse.get(), ellipse, forward);
    });
  if (const OdSmartPtr<OdDbSpline> pSpline = OdDbSpline::cast(pCurve))
    return diffInto<OdDbRay>(added, [&](OdSmartPtr<OdDbRay>& ray) {
      return CreateDbObjectExtensionDiff(pSpline.get(), ray, forward);
    });
  // Curves without an open end to complete, such as construction lines and circles, end up here,
  // with added left as it was.
  return false;
}
} // namespace WyCurvesHelper
