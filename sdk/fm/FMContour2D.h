// A 2D contour of line and circular-arc pieces: vertices, each with the
// bulge of the piece that starts there (tan of a quarter of its sweep,
// positive counter-clockwise), 64-bit metadata and 32-bit flags (D-183).
#pragma once
#include <vector>

#include "SdkExport.h"
#include "fm/FMGeometry.h"
#include "fm/FMIntersection.h"
#include "fm/FMSegment2D.h"
#include "ge/GePoint2d.h"

namespace FacetModeler
{
class SDK_EXPORT Contour2D
{
public:
  // No vertices, open.
  void reset();
  // Appends a vertex; its bulge shapes the piece from it to the next vertex
  // (the first one when the contour is closed).
  Result appendVertex(const OdGePoint2d& point, double bulge = 0.0, OdUInt64 metadata = 0, OdUInt32 flags = 0);
  void setClosed(bool closed = true);
  bool isClosed() const { return m_closed; }
  bool isEmpty() const { return m_vertices.empty(); }

  OdUInt32 numVerts() const { return static_cast<OdUInt32>(m_vertices.size()); }
  // Pieces: one per vertex when closed, one fewer when open.
  OdUInt32 numSegments() const;
  // erParamBounds for an index beyond the vertices, the outputs untouched.
  Result getVertexAt(OdUInt32 index, OdGePoint2d* pPoint, double* pBulge = nullptr, OdUInt64* pMetadata = nullptr,
                     OdUInt32* pFlags = nullptr) const;
  Result getBulgeAt(OdUInt32 index, double& bulge) const;
  Result setBulgeAt(OdUInt32 index, double bulge);

  // True when two pieces meet anywhere but at the vertex where one follows
  // the other: crossings, touches and overlaps within tol.equalPoint(), and a
  // piece that turns back along the one before it. bAllowVertexTouch lets
  // pieces meet at a vertex of the contour (a pinch) as long as they do not
  // overlap. Pieces of zero length are passed over. Exact for lines and arcs.
  bool isSelfIntersecting(const OdGeTol& tol = FMGeGbl::gTol, bool bAllowVertexTouch = false) const;

  // The piece that starts at the vertex; erParamBounds beyond the pieces.
  Result getSegmentAt(OdUInt32 index, Segment2D& segment) const;
  // Appends where the contour meets the other one or the segment (D-480):
  // every point once, every stretch they share as one eiOverlap record, in
  // the order of this contour's pieces. Against itself, pieces meet only
  // away from the vertex where one follows the other.
  Result intersect(const Contour2D& other, std::vector<Intersection>& intersections,
                   const OdGeTol& tol = FMGeGbl::gTol) const;
  Result intersect(const Segment2D& segment, std::vector<Intersection>& intersections,
                   const OdGeTol& tol = FMGeGbl::gTol) const;

private:
  struct Vertex
  {
    OdGePoint2d point;
    double bulge;
    OdUInt64 metadata;
    OdUInt32 flags;
  };

  std::vector<Vertex> m_vertices;
  bool m_closed = false;
};
} // namespace FacetModeler
