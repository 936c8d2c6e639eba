/*
 * Holds the vertices, triangles and curves of one surface and answers depth-aware box and cover
 * tests for it. Shell takes a larger z as nearer to the eye; ShellZInv passes the opposite choice
 * to the same internal tests and shifts its vertices the other way. The box given to the index is
 * stored apart from the vertices, so a shift leaves it unchanged.
 */
#include "hlr/WyHLRShell.h"

#include <algorithm>

#include "ge/GeExtents2d.h"
#include "ge/GeVector3d.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRGeometryPrivate.h"

namespace WyHLR
{
namespace
{
// Whether v lies in the triangle's plan, the three edge values all negative
// or all not negative after rounding.
bool insideInPlan(const OdGePoint3d& v, const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2)
{
  const bool n0 = negativeAsFloat((p0.y - p1.y) * (v.x - p1.x) - (p0.x - p1.x) * (v.y - p1.y));
  const bool n1 = negativeAsFloat((p1.y - p2.y) * (v.x - p2.x) - (p1.x - p2.x) * (v.y - p2.y));
  const bool n2 = negativeAsFloat((v.x - p0.x) * (p2.y - p0.y) - (v.y - p0.y) * (p2.x - p0.x));
  // Only agreement of the signs counts, so both windings are accepted.
  return n0 == n1 && n1 == n2;
}

// e widens the test towards the eye: a vertex in front of the plane by less than e along the
// normal still counts as behind.
bool behindTriangle(const OdGePoint3d& v, const Triangle& triangle, const OdGeVector3d& normal, double e)
{
  return (v - *triangle.a()).dotProduct(normal) + e > 0.0 &&
         insideInPlan(v, *triangle.a(), *triangle.b(), *triangle.c());
}
} // namespace

Shell::Shell(ParentEntity* pParent) : EntityChild(pParent) {}

Shell::~Shell()
{
  for (Curve* pCurve : m_curves)
    delete pCurve;
}

bool Shell::extents(OdGeExtents3d& extents) const
{
  extents = m_extents;
  return true;
}

// The destructor deletes the curve, so it must come from new and be appended once, to one shell.
void Shell::AppendCurve(Curve* pCurve)
{
  m_curves.push_back(pCurve);
}

void Shell::AdjustTrianglesByZCoordinate(double dz)
{
  for (OdGePoint3d& vertex : m_vertices)
    vertex.z -= dz;
}

bool Shell::contains(const OdGeExtents3d&, bool, const OdGeTol&) const
{
  return false;
}

bool Shell::intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const
{
  return intersectsInternal(extents, planar, false, tol);
}

bool Shell::overlap(const Shell* pOther, const OdGeTol& tol) const
{
  return pOther != this && overlapInternal(pOther, false, tol);
}

bool Shell::intersectsInternal(const OdGeExtents3d& box, bool, bool zInverted, const OdGeTol&) const
{
  if (!m_extents.isValidExtents())
    return false;
  // A shell wholly farther away than the box cannot hide anything in it: one with depths up to 4
  // is rejected for a box starting at 5.
  if (zInverted ? m_extents.minPoint().z > box.maxPoint().z : box.minPoint().z > m_extents.maxPoint().z)
    return false;
  return m_extents.convert2d().intersectWith(box.convert2d()) != OdGeExtents2d::kIntersectNot;
}

bool Shell::overlapInternal(const Shell* pOther, bool zInverted, const OdGeTol& tol) const
{
  if (pOther->m_vertices.empty())
    return true;
  if (m_triangles.empty())
    return false;
  // Normals are computed once, not again for each vertex; a triangle without a usable one covers
  // nothing.
  std::vector<OdGeVector3d> normals(m_triangles.size());
  std::vector<bool> usable(m_triangles.size());
  for (std::size_t i = 0; i < m_triangles.size(); ++i)
  {
    const Triangle& t = m_triangles[i];
    usable[i] = awayNormal(*t.a(), *t.b(), *t.c(), zInverted, normals[i]);
  }
  const double e = tol.equalPoint();
  for (const OdGePoint3d& v : pOther->m_vertices)
  {
    bool covered = false;
    // Different triangles may cover different vertices, but one uncovered vertex settles the
    // answer.
    for (std::size_t i = 0; i < m_triangles.size() && !covered; ++i)
      covered = usable[i] && behindTriangle(v, m_triangles[i], normals[i], e);
    if (!covered)
      return false;
  }
  return true;
}

void Shell::set(int count, const OdGePoint3d* pPoints)
{
  m_vertices.assign(pPoints, pPoints + std::max(count, 0));
}

// Each count is limited on its own, so two negative counts cannot multiply to a positive one.
void Shell::set(int rows, int columns, const OdGePoint3d* pPoints)
{
  set(std::max(rows, 0) * std::max(columns, 0), pPoints);
}

const OdGePoint3d* Shell::vertices() const
{
  return m_vertices.empty() ? nullptr : m_vertices.data();
}

void Shell::setCompleteIndex(OdSiSpatialIndexPtr pIndex)
{
  m_pIndex = std::move(pIndex);
  // Stored last and with release order, so a thread that loads the pointer with acquire order sees
  // the finished index.
  m_pComplete.store(m_pIndex.get(), std::memory_order_release);
}

void Shell::raiseLargestFaceDiagonal(double diagonal)
{
  m_largestFaceDiagonal = std::max(m_largestFaceDiagonal, diagonal);
}

ShellZInv::~ShellZInv() = default;

// Adds where Shell subtracts, because away from the eye means a larger z here.
void ShellZInv::AdjustTrianglesByZCoordinate(double dz)
{
  for (OdGePoint3d& vertex : vertexCopy())
    vertex.z += dz;
}

bool ShellZInv::intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const
{
  return intersectsInternal(extents, planar, true, tol);
}

bool ShellZInv::overlap(const Shell* pOther, const OdGeTol& tol) const
{
  return pOther != this && overlapInternal(pOther, true, tol);
}
} // namespace WyHLR
