// Open CASCADE's prisms of a face loop of a segment's solid, to measure
// what the loops enclose and how the pieces of a path meet.
#pragma once
// Makes Open CASCADE's builder headers compile with Debian's files.
#include "br/BrOcctPrivate.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <vector>

#include "solids/SolidsSegmentTestUtil.h"

namespace SegmentTest
{
// The prism of the loop's polygon along the vector; a null shape when the
// loop makes no valid planar face.
inline TopoDS_Shape occtPrismOfLoop(const Wy::Db3dSolidFace& face, const OdGeVector3d& along)
{
  BRepBuilderAPI_MakePolygon polygon;
  for (const OdGePoint3d& p : loopPoints(face))
    polygon.Add(gp_Pnt(p.x, p.y, p.z));
  polygon.Close();
  if (!polygon.IsDone())
    return TopoDS_Shape();
  BRepBuilderAPI_MakeFace planar(polygon.Wire(), true);
  if (!planar.IsDone() || !BRepCheck_Analyzer(planar.Face()).IsValid())
    return TopoDS_Shape();
  return BRepPrimAPI_MakePrism(planar.Face(), gp_Vec(along.x, along.y, along.z)).Shape();
}

inline double occtVolume(const TopoDS_Shape& shape)
{
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

inline int occtSolidCount(const TopoDS_Shape& shape)
{
  TopTools_IndexedMapOfShape solids;
  TopExp::MapShapes(shape, TopAbs_SOLID, solids);
  return solids.Extent();
}
} // namespace SegmentTest
