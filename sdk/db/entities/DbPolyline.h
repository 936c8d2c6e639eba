// A lightweight polyline: 2D vertices in the arbitrary-axis frame of its
// normal at an elevation, with a bulge (tan of a quarter of the arc's
// signed sweep) and widths per segment. Parameters run over vertex index +
// fraction, by angle on arc segments.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbChainCurve.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GePoint2d.h"

class SDK_EXPORT OdDbPolyline : public OdDbChainCurve
{
  ODDB_DECLARE_MEMBERS(OdDbPolyline);

public:
  enum SegType
  {
    kLine = 0,
    kArc = 1,
    kCoincident = 2,
    kPoint = 3,
    kEmpty = 4
  };

  unsigned int numVerts() const { return unsigned(m_vertices.size()); }
  // Vertex queries and setters throw OdError(eInvalidIndex) for an index
  // that is no vertex.
  // The queries of the 2D vertex data are inline, as explosions ask them
  // for every segment.
  void getPointAt(unsigned int index, OdGePoint2d& point) const { point = vertex(index).point; }
  // The vertex in world coordinates.
  void getPointAt(unsigned int index, OdGePoint3d& point) const;
  void setPointAt(unsigned int index, const OdGePoint2d& point);
  double getBulgeAt(unsigned int index) const { return vertex(index).bulge; }
  void setBulgeAt(unsigned int index, double bulge);
  void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
  {
    startWidth = vertex(index).startWidth;
    endWidth = vertex(index).endWidth;
  }
  void setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // The width every segment has, or -1 when they differ.
  double getConstantWidth() const;
  void setConstantWidth(double width);
  bool hasBulges() const;
  bool hasWidth() const;
  bool isOnlyLines() const;
  SegType segType(unsigned int index) const;
  // Segment index from its vertex to the next (the first one after the last
  // of a closed polyline), in the plane's coordinates or in world
  // coordinates; the chord of an arc segment. An index that is no segment
  // throws OdError(eInvalidIndex).
  void getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const;
  void getLineSegAt(unsigned int index, OdGeLineSeg3d& line) const;
  // The arc of segment index's bulge from its start vertex to its end
  // vertex: clockwise in the plane, and about the opposite of the normal in
  // space, for a negative bulge. A segment that is not an arc throws
  // OdError(eNotApplicable).
  void getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const;
  void getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const;
  // Whether the point is on segment index, and its fraction there.
  bool onSegAt(unsigned int index, const OdGePoint2d& point, double& param) const;
  // Widths of -1 take the constant width. An index past the end appends.
  void addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0, double startWidth = -1.0,
                   double endWidth = -1.0);
  void removeVertexAt(unsigned int index);
  // Keeps the first count vertices, or none when reuse is false.
  void reset(bool reuse, unsigned int count);
  void setClosed(bool closed);

  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  void setThickness(double thickness);
  bool hasPlinegen() const;
  void setPlinegen(bool plinegen);

  bool isClosed() const override;
  OdResult reverseCurve() override;
  // Any matrix without bulges; with them it must keep circles round in the
  // plane (eCannotScaleNonUniformly). The frame follows the image of the
  // normal by the arbitrary-axis rule.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // One polyline in the plane: segments moved analytically, lines
  // shifted and arcs about their centres, neighbours meeting where their
  // lines and circles cross nearest the gap, else joined by an arc about
  // the vertex. eInvalidInput for a distance that is not finite, an arc it
  // shrinks to nothing or a polyline without a segment of length.
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;

protected:
  OdDbPieceChain chain() const override;
  OdGePoint3d firstPoint() const override;
  bool isStraight() const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  friend struct OdDbCurveDxf;
  struct Vertex
  {
    OdGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
  };
  // Inline, as the segment queries of explosions call them for every piece.
  const Vertex& vertex(unsigned int index) const
  {
    if (index >= m_vertices.size())
      throw OdError(eInvalidIndex);
    return m_vertices[index];
  }
  unsigned int numSegments() const
  {
    const unsigned int n = numVerts();
    return n < 2 ? 0 : m_closed ? n : n - 1;
  }
  // The segment's vertices; eInvalidIndex for an index that is no segment.
  const Vertex& segmentStart(unsigned int index) const
  {
    if (index >= numSegments())
      throw OdError(eInvalidIndex);
    return m_vertices[index];
  }
  const Vertex& segmentEnd(unsigned int index) const
  {
    segmentStart(index);
    return m_vertices[nextVertex(index)];
  }
  // The vertex after index, the first one after the last; without a
  // division, which would cost as much as the rest of a segment query.
  std::size_t nextVertex(std::size_t index) const { return index + 1 < m_vertices.size() ? index + 1 : 0; }
  // The arc of a segment in the plane's own coordinates: its start angle in
  // its own sense from X, and the angle it sweeps (not negative).
  struct SegmentArc
  {
    OdGePoint2d center;
    double radius, start, sweep;
    bool clockwise;
  };
  SegmentArc segmentArc(unsigned int index) const;
  OdGePoint3d toWorld(const OdGePoint2d& point) const;

  void setFrame(const OdGeVector3d& normal);

  std::vector<Vertex> m_vertices;
  bool m_closed = false;
  bool m_plinegen = false;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  // The arbitrary-axis frame of the normal, kept with it: the segment
  // queries map every vertex through it.
  OdGeMatrix3d m_toWorld = OdGeMatrix3d::planeToWorld(OdGeVector3d::kZAxis);
  double m_elevation = 0.0;
  double m_thickness = 0.0;
  double m_constantWidth = 0.0;
  // A file gave the constant width (DXF 43), so it is written again.
  bool m_constantWidthGiven = false;
};

typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;
