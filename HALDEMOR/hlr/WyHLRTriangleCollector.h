// The candidates of one segment of the visibility test: the shell visitor
// walks the shells the segment's query shape may touch, leaves out the
// curve's own entity, builds a shell's triangle index on first use, and
// hands the triangles to the triangle collector, which keeps them sorted by
// depth, the nearest-reaching first.
#pragma once
#include <algorithm>
#include <vector>

#include "HaldemorExport.h"
#include "hlr/WyHLRTriangle.h"
#include "si/SiSpatialIndex.h"
#include "si/WySiExtension.h"

namespace WyHLR
{
class Buffers;
class Curve;
class OverLineSeg;
class Processor;
class Shell;

// The depth key of the normal view: the largest z of the triangle's box.
struct TrianglePtrCmp
{
  static double key(const Triangle* pTriangle) { return pTriangle->extents().maxPoint().z; }
};

// The depth key of the inverted view: the smallest z of the box.
struct TrianglePtrCmpZInv
{
  static double key(const Triangle* pTriangle) { return pTriangle->extents().minPoint().z; }
};

template <class Cmp>
class TriangleCollector : public OdSiVisitor, public CWySiExtension
{
public:
  explicit TriangleCollector(std::vector<const Triangle*>& candidates) : m_candidates(candidates) {}

  // Greatest key first; a triangle goes before those of an equal key.
  void visit(OdSiEntity* pEntity, bool) override
  {
    const Triangle* pTriangle = static_cast<const Triangle*>(pEntity);
    const double key = Cmp::key(pTriangle);
    const auto at = std::partition_point(m_candidates.begin(), m_candidates.end(),
                                         [key](const Triangle* pOther) { return Cmp::key(pOther) > key; });
    m_candidates.insert(at, pTriangle);
  }
  bool isExtentsValid(const OdSiEntity*) override { return true; }
  const OdGeExtents3d& extents(const OdSiEntity* pEntity) override
  {
    return static_cast<const Triangle*>(pEntity)->extents();
  }
  bool visit(OdSiVisitor*, OdSiEntity* pEntity, bool completelyInside, void*) override
  {
    visit(pEntity, completelyInside);
    return false;
  }
  double GetFirstThreshold(const OdSiVisitor*, void*) override { return lowest(); }
  double GetSecondThreshold(const OdSiVisitor*, void*) override { return lowest(); }

  std::vector<const Triangle*>& candidates() const { return m_candidates; }

private:
  static double lowest() { return -1.7976931348623157e308; }

  std::vector<const Triangle*>& m_candidates;
};

// Shells of fewer triangles are scanned whole, never indexed.
constexpr std::size_t kShellIndexMinTriangles = 11;

class HALDEMOR_EXPORT ShellsVisitor : public OdSiVisitor
{
public:
  // skipOwnShells: the curve's self-skip entity's shells are passed over.
  // It is a setting of the visitor, never of the process.
  ShellsVisitor(Processor* pProcessor, Curve* pCurve, int segment, Buffers* pBuffers, const OverLineSeg* pShape,
                OdSiVisitor* pCollector, bool skipOwnShells = true);

  void visit(OdSiEntity* pEntity, bool completelyInside) override;

  // The shell's index of its triangles, built under the processor's lock by
  // the first caller when the shell holds enough triangles; null for a
  // smaller shell.
  static OdSiSpatialIndex* shellIndex(Processor& processor, Shell& shell);

  int segment() const { return m_segment; }
  Buffers* buffers() const { return m_pBuffers; }

private:
  Processor* m_pProcessor;
  Curve* m_pCurve;
  int m_segment;
  Buffers* m_pBuffers;
  const OverLineSeg* m_pShape;
  OdSiVisitor* m_pCollector;
  const bool m_bEnableOpt;
};
} // namespace WyHLR
