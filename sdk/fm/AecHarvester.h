// The AEC geometry harvester: draws entities and hands what they draw,
// flattened by a projection into its plane, to three callbacks as
// FacetModeler segments, contours and profiles.
#pragma once
#include "SdkExport.h"
#include "fm/FMContour2D.h"
#include "fm/FMProfile2D.h"
#include "fm/FMSegment2D.h"
#include "ge/GeMatrix3d.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiContext.h"

class OdDbDatabase;

namespace AECGe
{
class SDK_EXPORT Harvester
{
public:
  virtual ~Harvester() = default;
  // Kept for the caller; the projection is the matrix's either way.
  void setIsProjectOnUCS(bool projectOnUcs) { m_projectOnUcs = projectOnUcs; }
  bool isProjectOnUCS() const { return m_projectOnUcs; }
  // From the plane's coordinates to the world: (x, y, 0) of a harvested
  // point is where it lies in the plane.
  const OdGeMatrix3d& getProjectionMatrix() const { return m_planeToWorld; }

protected:
  // worldToPlane takes world points to the plane's coordinates, whose z is
  // dropped; it must have an inverse.
  explicit Harvester(const OdGeMatrix3d& worldToPlane)
    : m_worldToPlane(worldToPlane), m_planeToWorld(worldToPlane.inverse())
  {
  }
  OdGeMatrix3d m_worldToPlane;
  OdGeMatrix3d m_planeToWorld;

private:
  bool m_projectOnUcs = true;
};

class SDK_EXPORT HarvesterOverall : public Harvester, public OdGiBaseVectorizer
{
public:
  HarvesterOverall(const OdDbDatabase* pDb, const OdGeMatrix3d& worldToPlane);

  // Lines become segments; arcs, circles (three-point forms too) and plines
  // bulge contours while the projection keeps them circular, else contours
  // whose chords stay within 1e-6 of the curve; elliptical arcs and NURBS
  // such contours; polygons profiles of one closed contour, meshes and
  // shells a profile a face.
  virtual void processGeometry(FacetModeler::Segment2D& segment) const;
  virtual void processGeometry(FacetModeler::Contour2D& contour) const;
  virtual void processGeometry(FacetModeler::Profile2D& profile) const;

protected:
  void processPrimitive(const OdGiRecordedPrimitive& primitive) override;

private:
  OdStaticRxObject<OdGiContextForDbDatabase> m_context;
};
} // namespace AECGe
