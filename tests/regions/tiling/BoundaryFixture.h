// What the boundary search tests share: the solid modeler installed, line
// work built from plain numbers, fresh tilings in curve and box mode, and
// the area and holes of a result region.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "../RegionShapes.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "regions/WyRegion.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/WyCurveEx.h"
#include "regions/tiling/WyTiling.h"
#include "root/OdArray.h"
#include "solids/SolidsTestUtil.h"
#include "support/DbCurveBuilders.h"

namespace BoundaryTest
{
struct Segment
{
  double x0, y0, x1, y1;
};

inline OdDbCurvePtr lineOf(const Segment& s)
{
  return OdDbCurvePtr(DbTest::line(OdGePoint3d(s.x0, s.y0, 0), OdGePoint3d(s.x1, s.y1, 0)));
}

// The four sides of the rectangle as separate lines, counter-clockwise.
inline std::vector<Segment> squareSides(double x0, double y0, double x1, double y1)
{
  return {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
}

inline std::vector<Segment> operator+(std::vector<Segment> a, const std::vector<Segment>& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline OdRxObjectPtrArray curvesOf(const std::vector<Segment>& segments)
{
  OdRxObjectPtrArray curves;
  for (const Segment& s : segments)
    curves.append(lineOf(s));
  return curves;
}

// A record of the closed chain of lines through the points, with its box.
inline WyRegion recordOf(const std::vector<OdGePoint3d>& corners)
{
  WyRegion record;
  for (std::size_t k = 0; k < corners.size(); ++k)
    record.outer.curves.push_back(DbTest::line(corners[k], corners[(k + 1) % corners.size()]));
  record.normal = record.outer.normal = OdGeVector3d::kZAxis;
  WyCurves::computeBox(record);
  return record;
}

inline WyRegion squareRecord(double x0, double y0, double x1, double y1)
{
  return recordOf({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

// The number of holes of every face together.
inline int holesOf(const OdDbRegionPtr& region)
{
  const RegionShapes::Loops counts = RegionShapes::loopsOf(region);
  return counts.loops - counts.faces;
}

// A tiling the way the application fills one, emptied of its graph when it
// goes.
class Tiling
{
public:
  Tiling() = default;
  Tiling(const Tiling&) = delete;
  Tiling& operator=(const Tiling&) = delete;
  ~Tiling() { tiling.m_curves.removeAll(); }

  // Curve mode over the curves and records, inside a box around them.
  int fill(OdRxObjectPtrArray curves, std::vector<WyRegion> records = {})
  {
    tiling.m_nMode = 1;
    OdGeExtents3d box(OdGePoint3d(-1e6, -1e6, -1), OdGePoint3d(1e6, 1e6, 1));
    return tiling.createSegments(box, records, curves, OdGeVector3d::kZAxis);
  }
  // Box mode over the records and curves; the records stay with the caller.
  int fillBoxes(std::vector<WyRegion>& records, OdRxObjectPtrArray curves)
  {
    tiling.m_nMode = 2;
    return tiling.createBoxes(records, curves);
  }
  int pick(double x, double y) { return tiling.createBoundary(OdGePoint3d(x, y, 0), OdGeVector3d::kZAxis); }
  double lastArea() const
  {
    return tiling.m_regions.empty() ? 0.0 : RegionShapes::areaOf(tiling.m_regions.back());
  }

  CWyTiling tiling;
};

// The solid modeler that the extrusion check and the region queries need.
class Search : public SolidsTest::ModelerTest
{
};
} // namespace BoundaryTest
