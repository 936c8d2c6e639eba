// Points of a region's plane frame in the world, for tests of planar
// queries that answer in that frame.
#pragma once
#include <gtest/gtest.h>

#include "db/entities/DbRegion.h"
#include "ge/GePlane.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"

namespace DbTest
{
// A point given in the frame of the region's plane (its getPlane origin and
// normalised axes), in the world.
inline OdGePoint3d worldOfPlanePoint(const OdDbRegion& region, const OdGePoint2d& point)
{
  OdGePlane plane;
  OdDb::Planarity planarity;
  EXPECT_EQ(region.getPlane(plane, planarity), eOk);
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  return origin + u.normal() * point.x + v.normal() * point.y;
}
} // namespace DbTest
