// Squares and discs as database regions, and the counts of a region's faces
// and loops, for the region algebra tests.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "br/BrBrep.h"
#include "br/BrFace.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbRegion.h"
#include "support/DbCurveBuilders.h"

namespace RegionShapes
{
// An axis-parallel box or a disc; the same data build the oracle's shape.
struct Shape
{
  bool disc;
  double a, b, c, d; // x0 y0 x1 y1, or centre x, y and radius
};

inline Shape box(double x0, double y0, double x1, double y1)
{
  return {false, x0, y0, x1, y1};
}

inline Shape disc(double x, double y, double r)
{
  return {true, x, y, r, 0.0};
}

inline OdDbRegionPtr regionOfCurve(const OdDbCurvePtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0]);
}

inline OdDbCurvePtr circleOf(double x, double y, double r)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(x, y, 0));
  p->setRadius(r);
  return OdDbCurvePtr(p);
}

inline OdDbRegionPtr regionOf(const Shape& s)
{
  if (s.disc)
    return regionOfCurve(circleOf(s.a, s.b, s.c));
  return regionOfCurve(DbTest::lightweight({{s.a, s.b, 0}, {s.c, s.b, 0}, {s.c, s.d, 0}, {s.a, s.d, 0}}, true));
}

inline double areaOf(const OdDbRegionPtr& region)
{
  double area = 0.0;
  if (region.isNull() || region->isNull() || region->getArea(area) != eOk)
    return 0.0;
  return area;
}

// Faces and loops of every face.
struct Loops
{
  int faces = 0;
  int loops = 0;
};

inline Loops loopsOf(const OdDbRegionPtr& region)
{
  Loops counts;
  OdBrBrep brep;
  if (region.isNull() || region->isNull() || region->brep(brep) != eOk)
    return counts;
  OdBrBrepFaceTraverser faces;
  if (faces.setBrep(brep) != odbrOK)
    return counts;
  for (; !faces.done(); faces.next())
  {
    ++counts.faces;
    OdBrFaceLoopTraverser loops;
    if (loops.setFace(faces.getFace()) != odbrOK)
      continue;
    for (; !loops.done(); loops.next())
      ++counts.loops;
  }
  return counts;
}
} // namespace RegionShapes
