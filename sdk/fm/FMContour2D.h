// A 2D contour of line and circular-arc pieces: vertices, each with the
// bulge of the piece that starts there (tan of a quarter of its sweep,
// positive counter-clockwise), 64-bit metadata and 32-bit flags.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "fm/FMGeometry.h"
#include "ge/GeExtents2d.h"
#include "ge/GeMatrix2d.h"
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
  void reserveVertices(OdUInt32 count) { m_vertices.reserve(count); }
  // Appends a vertex; its bulge shapes the piece from it to the next vertex
  // (the first one when the contour is closed). erInvalidInput, unchanged,
  // for a point or bulge that is not finite.
  Result appendVertex(const OdGePoint2d& point, double bulge = 0.0, OdUInt64 metadata = 0, OdUInt32 flags = 0);
  // Appends the piece with its attributes: erPointNotOnThis, unchanged, when
  // it does not start at the contour's end within tol.equalPoint(); an empty
  // contour takes both ends.
  Result appendSegment(const Segment2D& segment, const OdGeTol& tol = FMGeGbl::gTol);
  // Appends the other contour's pieces after this one's end. When it starts
  // elsewhere: with bBridgeGap a straight piece (attributes 0) spans a gap of
  // up to maxGap, otherwise erPointNotOnThis and nothing changes.
  Result appendContour(const Contour2D& other, bool bBridgeGap = false, double maxGap = 1e99,
                       const OdGeTol& tol = FMGeGbl::gTol);
  void setClosed(bool closed = true);
  // Closes an open contour of three or more vertices whose last vertex lies
  // on its first within tol.equalPoint(): the last vertex goes, the
  // piece before it runs to the first. Other contours stay as they are.
  Result closeCoincidentEnds(const OdGeTol& tol = FMGeGbl::gTol);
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
  // erParamBounds for an empty contour.
  Result getStartPoint(OdGePoint2d& point) const;
  // Adds the tight box of the pieces (arcs by their extreme points).
  void addExtents(OdGeExtents2d& extents) const;
  void swap(Contour2D& other);

  // The same pieces the other way round, each keeping its attributes; a
  // closed contour keeps its start point.
  void reverse();
  // The area the pieces enclose as a closed contour, positive when they run
  // counter-clockwise; arcs by their exact segments.
  double signedArea() const;
  bool isCCW() const { return signedArea() > 0.0; }
  // Drops pieces shorter than tol.equalPoint() (and the vertices that start
  // them); the pieces around keep their attributes.
  Result deleteCoincident(const OdGeTol& tol = FMGeGbl::gTol);
  // Joins each piece with the next where they continue one another and
  // carry the same attributes: flag 1 lines along one line in one
  // direction, flag 4 arcs of one circle in one sense (less than a full
  // turn together), both within tol.equalPoint(); closed contours also
  // across their start.
  Result mergeSegments(int flags, const OdGeTol& tol = FMGeGbl::gTol);
  // Moves the vertices. Similarities keep arcs exact (a mirror turns their
  // bulges); erInvalidInput, unchanged, for other matrices.
  Result transformBy(const OdGeMatrix2d& matrix, double deviation = FMGeGbl::gDefDev);

  // True when two pieces meet anywhere but at the vertex where one follows
  // the other: crossings, touches and overlaps within tol.equalPoint(), and a
  // piece that turns back along the one before it. bAllowVertexTouch lets
  // pieces meet at a vertex of the contour (a pinch) as long as they do not
  // overlap. Pieces of zero length are passed over. Exact for lines and arcs.
  bool isSelfIntersecting(const OdGeTol& tol = FMGeGbl::gTol, bool bAllowVertexTouch = false) const;

  // The piece that starts at the vertex; erParamBounds beyond the pieces.
  Result getSegmentAt(OdUInt32 index, Segment2D& segment) const;
  // Appends where the contour meets the other one or the segment:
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
