#include "db/entities/DbFace.h"

#include <cmath>

#include "db/entities/DbCornersPrivate.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

ODDB_DEFINE_MEMBERS(OdDbFace, OdDbEntity, L"3DFACE")

OdResult OdDbFace::getVertexAt(OdUInt16 index, OdGePoint3d& point) const
{
  return odDbGetCorner(m_corners, index, point);
}

OdResult OdDbFace::setVertexAt(OdUInt16 index, const OdGePoint3d& point)
{
  return odDbSetCorner(m_corners, index, point);
}

OdResult OdDbFace::isEdgeVisibleAt(OdUInt16 index, bool& visible) const
{
  if (index >= kOdDbCorners)
    return eInvalidIndex;
  visible = (m_hiddenEdges & (1u << index)) == 0;
  return eOk;
}

OdResult OdDbFace::makeEdgeVisibleAt(OdUInt16 index)
{
  if (index >= kOdDbCorners)
    return eInvalidIndex;
  m_hiddenEdges = OdUInt16(m_hiddenEdges & ~(1u << index));
  return eOk;
}

OdResult OdDbFace::makeEdgeInvisibleAt(OdUInt16 index)
{
  if (index >= kOdDbCorners)
    return eInvalidIndex;
  m_hiddenEdges = OdUInt16(m_hiddenEdges | (1u << index));
  return eOk;
}

OdResult OdDbFace::transformBy(const OdGeMatrix3d& xform)
{
  for (OdGePoint3d& corner : m_corners)
    corner = xform * corner;
  return eOk;
}

OdResult OdDbFace::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  const OdGePoint3d& origin = m_corners[0];
  const double tol = OdGeContext::gTol.equalPoint();
  OdGeVector3d along;
  for (const OdGePoint3d& corner : m_corners)
    if ((corner - origin).length() > along.length())
      along = corner - origin;
  // The diagonals give the normal unless they run parallel; then the
  // farthest corner and the one farthest off that line do.
  OdGeVector3d normal = (m_corners[2] - origin).crossProduct(m_corners[3] - m_corners[1]);
  for (const OdGePoint3d& corner : m_corners)
    if (normal.length() <= tol * along.length())
      normal = along.crossProduct(corner - origin);
  if (along.length() <= tol || normal.length() <= tol * along.length())
  {
    // The plane through the line whose normal is the line's arbitrary-axis
    // X; the XY plane for a face that is a point.
    plane.set(origin, along.length() > tol ? along.perpVector() : OdGeVector3d::kZAxis);
    planarity = OdDb::kLinear;
    return eOk;
  }
  plane.set(origin, normal);
  planarity = OdDb::kPlanar;
  for (const OdGePoint3d& corner : m_corners)
    if (std::fabs(plane.signedDistanceTo(corner)) > tol)
      planarity = OdDb::kNonPlanar;
  return eOk;
}
