// One line or circular-arc piece of FacetModeler's 2D geometry: its end
// points and its bulge (tan of a quarter of the sweep, positive
// counter-clockwise; 0 for a line).
#pragma once
#include "SdkExport.h"
#include "fm/FMGeometry.h"
#include "fm/FMIntersection.h"
#include "ge/GePoint2d.h"

namespace FacetModeler
{
class SDK_EXPORT Segment2D
{
public:
  // A line from the origin to the origin.
  Segment2D() = default;
  Segment2D(const OdGePoint2d& startPt, const OdGePoint2d& endPt, double bulge = 0.0,
            const Attributes2D& attributes = Attributes2D())
      : m_startPt(startPt), m_endPt(endPt), m_bulge(bulge), m_attributes(attributes)
  {
  }

  const OdGePoint2d& startPt() const { return m_startPt; }
  const OdGePoint2d& endPt() const { return m_endPt; }
  double bulge() const { return m_bulge; }
  const Attributes2D& attributes() const { return m_attributes; }
  // The signed largest distance of the piece from its chord: the bulge
  // times half the chord, positive for a counter-clockwise arc.
  double deviation() const { return m_bulge * m_startPt.distanceTo(m_endPt) * 0.5; }

  // Where the pieces meet, exactly on lines and arcs: the number of
  // records filled, in order along this piece; the others are eiNone. An
  // overlap is one eiOverlap record. A piece of no length meets nothing.
  int intersect(const Segment2D& other, Intersection& first, Intersection& second,
                const OdGeTol& tol = FMGeGbl::gTol) const;

private:
  OdGePoint2d m_startPt;
  OdGePoint2d m_endPt;
  double m_bulge = 0.0;
  Attributes2D m_attributes;
};
} // namespace FacetModeler
