// Hidden-line scenes in view space (x, y in the view plane, z towards the
// eye) built through the geometry collector, and the visibility run over
// them.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "ge/GeMatrix3d.h"
#include "gi/GiBaseVectorizer.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRCurvesAndShellsCollector.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRProcessor.h"

namespace HlrTest
{
typedef std::vector<std::pair<OdGePoint3d, OdGePoint3d>> Pairs;

// The unit box's corners are numbered by their bits (x 1, y 2, z 4); its
// edges: the four at z = 0, the four at z = 1, the four along z. The edges
// at the origin are those whose first corner is 0.
constexpr int kBoxEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {0, 2}, {4, 5}, {5, 7},
                                  {7, 6}, {4, 6}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};
constexpr int kBoxFaces[30] = {4, 0, 2, 3, 1, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4, 4, 2, 6, 7, 3, 4, 0, 4, 6, 2, 4, 1, 3, 7, 5};

// World to view for an eye far along the direction.
inline OdGeMatrix3d viewFrom(const OdGeVector3d& direction)
{
  return OdGeMatrix3d::worldToPlane(direction.normal());
}

// The summed length of the point pairs.
inline double length(const OdGePoint3dArray& pairs)
{
  double sum = 0.0;
  for (OdGePoint3dArray::size_type i = 0; i + 1 < pairs.size(); i += 2)
    sum += pairs[i].distanceTo(pairs[i + 1]);
  return sum;
}

class Scene
{
public:
  Scene() { m_collector.setDrawContext(&m_vectorizer); }

  // An entity of its own; with asSolid, one that takes no facet edges (a
  // solid the modeler cannot draw, drawn the ordinary way).
  WyHLR::ParentEntity& begin(bool asSolid = false)
  {
    m_collector.pushEntity(asSolid ? m_pSolid.get() : nullptr, nullptr);
    return *m_collector.currentEntity();
  }
  void end() { m_collector.popEntity(nullptr); }

  void shell(const std::vector<OdGePoint3d>& vertices, const std::vector<int>& faces)
  {
    m_collector.shellProc(OdInt32(vertices.size()), vertices.data(), OdInt32(faces.size()), faces.data());
  }
  // The curve of the polyline drawn into the current entity.
  WyHLR::Curve* polyline(const std::vector<OdGePoint3d>& points)
  {
    m_collector.polylineProc(OdInt32(points.size()), points.data(), nullptr, -1);
    return m_collector.currentEntity()->GetParentCurves().last()->GetChildren().last();
  }

  WyHLR::ParentEntity& shellEntity(const std::vector<OdGePoint3d>& vertices, const std::vector<int>& faces)
  {
    WyHLR::ParentEntity& entity = begin();
    shell(vertices, faces);
    end();
    return entity;
  }
  void triangle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) { shellEntity({a, b, c}, {3, 0, 1, 2}); }
  WyHLR::Curve* line(const std::vector<OdGePoint3d>& points)
  {
    begin();
    WyHLR::Curve* pCurve = polyline(points);
    end();
    return pCurve;
  }
  // The unit box under the transform as one solid: its faces and its edges
  // in the order of kBoxEdges.
  std::vector<WyHLR::Curve*> box(const OdGeMatrix3d& transform)
  {
    std::vector<OdGePoint3d> corners;
    for (int k = 0; k < 8; ++k)
      corners.push_back(transform * OdGePoint3d(k & 1, (k >> 1) & 1, (k >> 2) & 1));
    begin(true);
    shell(corners, std::vector<int>(std::begin(kBoxFaces), std::end(kBoxFaces)));
    std::vector<WyHLR::Curve*> edges;
    for (const auto& e : kBoxEdges)
      edges.push_back(polyline({corners[std::size_t(e[0])], corners[std::size_t(e[1])]}));
    end();
    return edges;
  }
  void mesh(int rows, int columns, const std::vector<OdGePoint3d>& grid)
  {
    begin(true);
    m_collector.meshProc(rows, columns, grid.data());
    end();
  }

  OdResult process(int options, WyHLR::ProgressCallback* pProgress = nullptr)
  {
    m_options = options;
    m_pProcessor = std::make_unique<WyHLR::Processor>(m_collector.parentEntities(), nullptr, m_options);
    return m_pProcessor->process(pProgress);
  }
  WyHLR::Processor& processor() { return *m_pProcessor; }
  WyHLR::CurvesAndShellsCollector& collector() { return m_collector; }

private:
  OdDb3dSolidPtr m_pSolid = OdDb3dSolid::createObject();
  OdStaticRxObject<OdGiBaseVectorizer> m_vectorizer;
  WyHLR::CurvesAndShellsCollector m_collector;
  int m_options = 0;
  std::unique_ptr<WyHLR::Processor> m_pProcessor;
};
} // namespace HlrTest
