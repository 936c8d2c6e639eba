// The outlines of several sub-entities as a view shows them: each appended
// path is drawn once into a geometry record of its own, flattened into the
// projection's plane as FacetModeler segments and contours. The records
// never move while the harvester lives, so their references stay valid.
#pragma once
#include <deque>
#include <vector>

#include "HaldemorExport.h"
#include "core/WySubentId.h"
#include "curves/cache/WyObjectCtx.h"
#include "fm/AecHarvester.h"
#include "root/RxClass.h"
#include "root/RxObject.h"

class CWyView;

// One sub-entity and its harvested geometry.
struct HALDEMOR_EXPORT CWyObjectGeometryRef
{
  CWyDetailedSubentPath m_path;
  CWyObjectCtx::AecGeometry* m_pGeometry = nullptr;
};

class HALDEMOR_EXPORT CWyGeometryHarvester : public AECGe::HarvesterOverall
{
public:
  // For the database that the view's device shows.
  CWyGeometryHarvester(const CWyView* pView, const OdGeMatrix3d& projection);
  ~CWyGeometryHarvester() override;

  // Room for n records and references.
  void Reserve(unsigned int n);
  unsigned int Capacity() const;
  unsigned int Size() const;
  // Empties both arrays; the room stays.
  void Clear();
  // An empty record for the path, which receives what the path draws.
  void Append(const CWyDetailedSubentPath& path);
  // Draws every appended path into its record; a path that opens nothing
  // leaves its record empty.
  void Draw();

  const std::vector<CWyObjectGeometryRef>& GetGeometries() const { return m_references; }
  // From the plane to the world.
  const OdGeMatrix3d& GetProjectionMatrix() const { return getProjectionMatrix(); }

  void processGeometry(FacetModeler::Segment2D& segment) const override;
  void processGeometry(FacetModeler::Contour2D& contour) const override;
  // Each contour in turn through the contour callback.
  void processGeometry(FacetModeler::Profile2D& profile) const override;

private:
  // A deque keeps its elements in place as it grows at the end; the
  // capacity is what Reserve asked, since a deque has none of its own.
  std::deque<CWyObjectCtx::AecGeometry> m_geometries;
  std::vector<CWyObjectGeometryRef> m_references;
  unsigned int m_capacity = 0;
  CWyObjectGeometryRef* m_pCurrent = nullptr;
};

// Geometry clipping the application and its plug-ins provide; the library
// only registers the class.
class HALDEMOR_EXPORT CWyGeometryClipper : public OdRxObject
{
public:
  OD_RX_DECLARE_MEMBERS(CWyGeometryClipper);
};
