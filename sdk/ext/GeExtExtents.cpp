/*
 * Works on axis-aligned boxes: scales tolerances by a box's size, measures its diagonal, cuts it
 * at a point, centres it on the origin and finds the box of a database entity. The exported
 * functions at the end are thin wrappers that hand the number of axes, 2 or 3, to templates shared
 * by both box types. Entity boxes take another path: geGetObjectExtents lets entityBox choose a
 * routine by the entity's kind, and the finished box goes through store into the caller's extents.
 */
#include "ext/GeExtExtents.h"

#include <algorithm>
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtPrivate.h"
#include "ge/GeCurveExtentsPrivate.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeMatrix3d.h"

using OdGeCurveExtents::conicBox;
using OdGeCurveExtents::store;
using OdGeExt::kTwoPi;

namespace
{
// dims bounds the index into the corner points, so it must match the point type. Corners (0, 0)
// and (3, 4) give 9 + 16 = 25. Validity is left to the callers.
template <class Extents>
double diagonalSquared(const Extents& extents, int dims)
{
  double sum = 0.0;
  for (int i = 0; i < dims; ++i)
  {
    const double d = extents.maxPoint()[i] - extents.minPoint()[i];
    sum += d * d;
  }
  return sum;
}

double squareLength(const OdGeExtents2d& extents) { return diagonalSquared(extents, 2); }
double squareLength(const OdGeExtents3d& extents) { return diagonalSquared(extents, 3); }

// Distance from the origin counts here, not extent: a box from (100, 100) to (101, 101) gives 101,
// though its diagonal is only about 1.41.
template <class Extents>
double largestCoordinate(const Extents& extents, int dims)
{
  double largest = 0.0;
  for (int i = 0; i < dims; ++i)
    largest = std::max({largest, std::fabs(extents.minPoint()[i]), std::fabs(extents.maxPoint()[i])});
  return largest;
}

// The factor never drops below 1, so a box smaller than one unit does not tighten the tolerance.
// For tol 0.001 and a box from (0, 0) to (30, 40), mode 0 gives 0.05 from the diagonal 50, and
// another mode gives 0.04 from the coordinate 40.
template <class Extents>
double scaledTolerance(double tol, const Extents& extents, int dims, int sizeMode)
{
  if (!extents.isValidExtents())
    return tol;
  const double size =
    sizeMode == 0 ? std::sqrt(diagonalSquared(extents, dims)) : largestCoordinate(extents, dims);
  return tol * std::max(1.0, size);
}

template <class Extents>
OdGeTol scaledTolerance(const OdGeTol& tol, const Extents& extents, int dims)
{
  return {scaledTolerance(tol.equalVector(), extents, dims, 0), scaledTolerance(tol.equalPoint(), extents, dims, 0)};
}

// Cuts the boxes in parts along one axis at the coordinate when it lies in
// the open range of that axis.
template <class Extents, class Point>
void splitAlong(OdArray<Extents>& parts, int axis, double at)
{
  // The pieces go to a separate array, because appending to parts would make the loop visit them
  // again and could invalidate the reference it reads from.
  OdArray<Extents> cut;
  for (unsigned int i = 0; i < parts.size(); ++i)
  {
    const Extents& part = parts[i];
    // Negating two strict comparisons keeps the box whole when the coordinate lies on a face,
    // which would otherwise yield a flat piece, and also when it is NaN.
    if (!(at > part.minPoint()[axis] && at < part.maxPoint()[axis]))
    {
      cut.append(part);
      continue;
    }
    // Both pieces keep the cut as a common face: a range of 0 to 10 cut at 4 becomes 0 to 4 and 4
    // to 10.
    Point lowMax = part.maxPoint();
    Point highMin = part.minPoint();
    lowMax[axis] = at;
    highMin[axis] = at;
    cut.append(Extents(part.minPoint(), lowMax));
    cut.append(Extents(highMin, part.maxPoint()));
  }
  parts = cut;
}

template <class Extents, class Point>
void splitByPoint(const Extents& extents, const Point& point, OdArray<Extents>& parts, int dims)
{
  parts.clear();
  if (!extents.isValidExtents())
    return;
  parts.append(extents);
  // Each pass cuts the pieces left by the one before, so the count at most doubles per axis. A box
  // from (0, 0) to (10, 10) with the point (4, 20) is cut on x only and gives two boxes.
  for (int axis = 0; axis < dims; ++axis)
    splitAlong<Extents, Point>(parts, axis, point[axis]);
}

// On each axis the larger absolute corner coordinate becomes the half size, so -2 to 5 turns into
// -5 to 5. Point occurs in no parameter, so callers have to name the template arguments.
template <class Extents, class Point>
bool symmetricOf(const Extents& extents, Extents& symmetric, int dims)
{
  if (!extents.isValidExtents())
    return false;
  Point high;
  for (int i = 0; i < dims; ++i)
    high[i] = std::max(std::fabs(extents.minPoint()[i]), std::fabs(extents.maxPoint()[i]));
  Point low;
  for (int i = 0; i < dims; ++i)
    low[i] = -high[i];
  symmetric.set(low, high);
  return true;
}

// The box of an arc or elliptical arc, or of the whole curve it lies on.
template <class Arc>
OdGeExtents3d arcBox(Arc arc, bool bExact)
{
  // arc was passed by value, so widening it to a full turn leaves the caller's object as it was.
  if (!bExact)
    arc.setAngles(0.0, kTwoPi);
  return conicBox(arc);
}

// Adds each vertex, and for each curved segment the box of its arc. A straight segment needs
// nothing more, since its ends are vertices. With no vertices the box is returned as constructed.
OdGeExtents3d polylineBox(const OdDbPolyline& pline)
{
  OdGeExtents3d box;
  const unsigned int n = pline.numVerts();
  // The rightmost matrix acts first: the elevation shifts points along the polyline's own normal
  // before the plane is turned into world space. Swapping the factors would shift along world z
  // instead.
  const OdGeMatrix3d toWorld =
    OdGeMatrix3d::planeToWorld(pline.normal()) * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, pline.elevation()));
  const auto lift = [&](const OdGePoint2d& p) { return toWorld * OdGePoint3d(p.x, p.y, 0.0); };
  for (unsigned int i = 0; i < n; ++i)
  {
    OdGePoint2d start;
    pline.getPointAt(i, start);
    box.addPoint(lift(start));
    // The last vertex of an open polyline starts no segment; on a closed one the modulo below
    // leads back to vertex 0.
    if (i + 1 == n && !pline.isClosed())
      break;
    OdGePoint2d end;
    pline.getPointAt((i + 1) % n, end);
    OdGePoint2d middle;
    if (geCalculateArcMiddlePoint(start, end, pline.getBulgeAt(i), OdGeContext::gTol, middle))
      box.addExt(conicBox(OdGeCircArc3d(lift(start), lift(middle), lift(end))));
  }
  return box;
}

// Gives null for another kind, which lets entityBox test and cast within one condition. Classes
// derived from T are accepted too.
template <class T>
const T* kindOf(const OdDbEntity& entity)
{
  return entity.isKindOf(T::desc()) ? static_cast<const T*>(&entity) : nullptr;
}

// The box by the entity's kind; unbounded kinds have none.
bool entityBox(const OdDbEntity& entity, OdGeExtents3d& box, bool bExact)
{
  OdGeCircArc3d arc;
  if (const OdDbArc* pArc = kindOf<OdDbArc>(entity))
  {
    geConvertToGeObject(pArc, arc);
    box = arcBox(arc, bExact);
  }
  else if (const OdDbCircle* pCircle = kindOf<OdDbCircle>(entity))
  {
    geConvertToGeObject(pCircle, arc);
    // A circle is already whole, so bExact makes no difference here.
    box = conicBox(arc);
  }
  else if (const OdDbEllipse* pEllipse = kindOf<OdDbEllipse>(entity))
  {
    OdGeEllipArc3d ellipse;
    geConvertToGeObject(pEllipse, ellipse);
    box = arcBox(ellipse, bExact);
  }
  else if (const OdDbPolyline* pPline = kindOf<OdDbPolyline>(entity))
    box = polylineBox(*pPline);
  else if (kindOf<OdDbRay>(entity) || kindOf<OdDbXline>(entity))
    return false;
  else
    return entity.getGeomExtents(box) == eOk;
  return true;
}
} // namespace

double geNormalizeGeometricTolerance(double tol, const OdGeExtents2d& extents, int sizeMode)
{
  return scaledTolerance(tol, extents, 2, sizeMode);
}

double geNormalizeGeometricTolerance(double tol, const OdGeExtents3d& extents, int sizeMode)
{
  return scaledTolerance(tol, extents, 3, sizeMode);
}

OdGeTol geNormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents2d& extents)
{
  return scaledTolerance(tol, extents, 2);
}

OdGeTol geNormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& extents)
{
  return scaledTolerance(tol, extents, 3);
}

double geGetExtentsLength(const OdGeExtents2d& extents, bool bValidOnly)
{
  return std::sqrt(geGetExtentsSquareLength(extents, bValidOnly));
}

double geGetExtentsLength(const OdGeExtents3d& extents, bool bValidOnly)
{
  return std::sqrt(geGetExtentsSquareLength(extents, bValidOnly));
}

double geGetExtentsSquareLength(const OdGeExtents2d& extents, bool bValidOnly)
{
  return bValidOnly && !extents.isValidExtents() ? 0.0 : squareLength(extents);
}

double geGetExtentsSquareLength(const OdGeExtents3d& extents, bool bValidOnly)
{
  return bValidOnly && !extents.isValidExtents() ? 0.0 : squareLength(extents);
}

void geSplitExtentsByPoint(const OdGeExtents2d& extents, const OdGePoint2d& point, OdArray<OdGeExtents2d>& parts)
{
  splitByPoint(extents, point, parts, 2);
}

void geSplitExtentsByPoint(const OdGeExtents3d& extents, const OdGePoint3d& point, OdArray<OdGeExtents3d>& parts)
{
  splitByPoint(extents, point, parts, 3);
}

bool geConvertToSymmetricExtents(const OdGeExtents2d& extents, OdGeWcsExtents2d& symmetric)
{
  return symmetricOf<OdGeExtents2d, OdGePoint2d>(extents, symmetric, 2);
}

bool geConvertToSymmetricExtents(const OdGeExtents3d& extents, OdGeWcsExtents3d& symmetric)
{
  return symmetricOf<OdGeExtents3d, OdGePoint3d>(extents, symmetric, 3);
}

bool geGetObjectExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bAppend, bool bExact)
{
  // The box is built in a local and the conditions run left to right, so a null entity or a kind
  // without a box stops before store and leaves extents untouched.
  OdGeExtents3d box;
  return pEntity && entityBox(*pEntity, box, bExact) && store(box, extents, bAppend);
}
