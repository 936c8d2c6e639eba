// Oriented bounding boxes of 2D and 3D point sets along the points'
// principal axes (the eigenvectors of their scatter matrix).
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

namespace WyBBox
{
// The box is m_center + sum s_i m_halfAxes[i] with every s_i in [-1, 1]; a
// half-axis is its unit axis times half the extent, zero when the points do
// not spread along it. A new box is all zero.
class HALDEMOR_EXPORT COBBox2
{
public:
  // The unit principal axes, in increasing order of spread, with the
  // solver's signs. An empty set, or one with a point that is not finite,
  // is refused: false, and the axes become X, Y.
  bool calcOrientation(std::vector<OdGePoint2d>& points, OdGeVector2d* axes);
  // The box of the points along the given unit, perpendicular axes; false,
  // and an all-zero box, for a refused set.
  bool calcSize(std::vector<OdGePoint2d>& points, const OdGeVector2d* axes);

  OdGePoint2d m_center;
  OdGeVector2d m_halfAxes[2];
};

class HALDEMOR_EXPORT COBBox3
{
public:
  // As for COBBox2, with the axes X, Y, Z for a refused set.
  bool calcOrientation(std::vector<OdGePoint3d>& points, OdGeVector3d* axes);
  bool calcSize(std::vector<OdGePoint3d>& points, const OdGeVector3d* axes);
  // A box solid covering the box: 0, or -1 when no solid could be made. A
  // side without extent is made 1e-4 thick; the frame of the axes without
  // length is completed square to the others.
  int makeSolid(OdSmartPtr<OdDb3dSolid>& solid) const;

  OdGePoint3d m_center;
  OdGeVector3d m_halfAxes[3];
};
} // namespace WyBBox
