// One faceted surface of an entity in view space (x, y in the view plane, z
// along the view direction, a larger z nearer to the viewer; ShellZInv for
// the depth-inverted view): its own copy of the vertices, its triangles, box
// and edge curves. Shells are what hides segments, points and other shells.
#pragma once
#include <atomic>
#include <limits>
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "hlr/WyHLREntityChild.h"
#include "hlr/WyHLRTriangle.h"
#include "si/SiSpatialIndex.h"

namespace WyHLR
{
class HALDEMOR_EXPORT Shell : public OdSiEntity, public OdSiShape, public ParentObject, public EntityChild
{
public:
  explicit Shell(ParentEntity* pParent);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  bool extents(OdGeExtents3d& extents) const override;
  // Deletes the shell's curves.
  ~Shell() override;
  void AppendCurve(Curve* pCurve) override;
  // Moves every vertex by dz away from the viewer; the boxes stay as they are.
  virtual void AdjustTrianglesByZCoordinate(double dz);
  bool contains(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
  // Whether the shell can cover anything inside the box.
  bool intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
  // Whether every vertex of the other shell lies behind this one; never for
  // the shell itself.
  virtual bool overlap(const Shell* pOther, const OdGeTol& tol) const;
  virtual bool intersectsInternal(const OdGeExtents3d& extents, bool planar, bool zInverted,
                                  const OdGeTol& tol) const;
  virtual bool overlapInternal(const Shell* pOther, bool zInverted, const OdGeTol& tol) const;

  void set(int count, const OdGePoint3d* pPoints);
  void set(int rows, int columns, const OdGePoint3d* pPoints);
  // Null without vertices.
  const OdGePoint3d* vertices() const;
  OdUInt32 verticesCount() const { return OdUInt32(m_vertices.size()); }
  std::vector<Triangle>& triangles() { return m_triangles; }
  const std::vector<Triangle>& triangles() const { return m_triangles; }
  const OdGeExtents3d& extents() const { return m_extents; }
  void setExtents(const OdGeExtents3d& extents) { m_extents = extents; }
  bool IsEmpty() const { return m_triangles.empty() && m_curves.empty(); }
  const std::vector<Curve*>& curves() const { return m_curves; }
  // The geometry intake raises it to each face's diagonal in plan; the
  // processor takes the largest shells first.
  double largestFaceDiagonal() const { return m_largestFaceDiagonal; }
  void raiseLargestFaceDiagonal(double diagonal);
  // The shell's own index of its triangles, built while processing.
  OdSiSpatialIndexPtr& index() { return m_pIndex; }
  // The index once it is complete, for readers that take no lock; null
  // before.
  OdSiSpatialIndex* completeIndex() const { return m_pComplete.load(std::memory_order_acquire); }
  // Takes the complete index over.
  void setCompleteIndex(OdSiSpatialIndexPtr pIndex);

protected:
  std::vector<OdGePoint3d>& vertexCopy() { return m_vertices; }

private:
  std::vector<Triangle> m_triangles;
  std::vector<OdGePoint3d> m_vertices;
  double m_largestFaceDiagonal = std::numeric_limits<double>::lowest();
  OdGeExtents3d m_extents;
  OdSiSpatialIndexPtr m_pIndex;
  std::atomic<OdSiSpatialIndex*> m_pComplete{nullptr};
  std::vector<Curve*> m_curves;
};

// The shell of the depth-inverted view, where a smaller z is nearer.
class HALDEMOR_EXPORT ShellZInv : public Shell
{
public:
  using Shell::Shell;
  ~ShellZInv() override;
  void AdjustTrianglesByZCoordinate(double dz) override;
  bool intersects(const OdGeExtents3d& extents, bool planar, const OdGeTol& tol) const override;
  bool overlap(const Shell* pOther, const OdGeTol& tol) const override;
};
} // namespace WyHLR
