// A solid of many faces for the B-rep benchmarks: an n-gon turned about the
// Y axis, with its body as the SDK keeps it and as Open CASCADE reads it.
#pragma once
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>
#include <sstream>

#include "br/BrBrep.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "support/GeConstants.h"
#include "support/SolidBodyText.h"

namespace BenchBodies
{
inline OdDb3dSolidPtr turnedPolygon(int sides)
{
  const auto corner = [&](int i) {
    return OdGePoint3d(20.0 + 5.0 * std::cos(kTwoPi * i / sides), 5.0 * std::sin(kTwoPi * i / sides), 0.0);
  };
  OdRxObjectPtrArray lines, regions;
  for (int i = 0; i < sides; ++i)
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(corner(i));
    pLine->setEndPoint(corner((i + 1) % sides));
    lines.append(OdRxObjectPtr(pLine));
  }
  OdDbRegion::createFromCurves(lines, regions);
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  OdDbRevolveOptions options;
  pSolid->createRevolvedSolid(OdDbRegion::cast(regions[0]).get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis,
                              kTwoPi, 0.0, options);
  return pSolid;
}

inline TopoDS_Shape shapeOf(const OdDb3dSolid& solid)
{
  std::istringstream stream(DbTest::bodyTextOf(solid));
  TopoDS_Shape shape;
  BRepTools::Read(shape, stream, BRep_Builder());
  return shape;
}

// The 10^4-gon turned: 10^4 faces; made once per benchmark program.
struct Body
{
  OdDb3dSolidPtr pSolid = turnedPolygon(10000);
  TopoDS_Shape shape = shapeOf(*pSolid);
  OdBrBrep brep;
  Body() { pSolid->brep(brep); }
};

inline const Body& body()
{
  static const Body s_body;
  return s_body;
}
} // namespace BenchBodies
