// The end of a conveyor that turns every primitive into polylines and
// polygons: curves become chords within the deviation of their
// kind, faces polygons. Derived classes take the output in polylineOut and
// polygonOut, or take over a procedure. The render mode decides what shells
// and meshes give: 2 (hidden line) their edges alone, 3 and 4 their
// faces as triangles, 5 and 6 triangles and edges, every other mode each
// loop of a face as a polygon. Edges come once each, as two-index polylines.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "gi/GiConveyorGeometry.h"
#include "gi/GiDrawable.h"

// Answers the deviation of a kind at a point.
class SDK_EXPORT OdGiDeviation
{
public:
  virtual ~OdGiDeviation() = default;
  virtual double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const = 0;
};

class SDK_EXPORT OdGiGeometrySimplifier : public OdGiConveyorGeometry
{
public:
  // One value a deviation type, in the order of OdGiDeviationType; a shorter
  // array leaves the later types as they were. A value that is zero or
  // negative throws OdError(eInvalidInput) and changes nothing; so does one
  // that the deviation object answers when a primitive asks it.
  void setDeviation(const OdGeDoubleArray& deviations);
  // Asked at each primitive; null goes back to the array.
  void setDeviation(const OdGiDeviation* pDeviation);
  // The deviation of the kind the primitive at the point is tessellated by:
  // 1e-3 for every kind until set.
  double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const;

  // Not owned; onSetDrawContext follows.
  void setDrawContext(OdGiConveyorContext* pDrawContext);
  OdGiConveyorContext* drawContext() const { return m_pDrawContext; }

  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                  const OdGePoint3d& thirdPoint) override;
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                       const OdGePoint3d& thirdPoint, OdGiArcType arcType) override;
  void polylineProc(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    OdInt64 baseSubEntMarker) override;
  void polygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList) override;
  void plineProc(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override;
  void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) override;
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                    OdGiArcType arcType) override;
  void meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList) override;
  void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                 const OdInt32* faceList) override;

  // The vertices of the mesh or shell being passed on; null outside one.
  const OdGePoint3d* vertexDataList() const { return m_pVertexList; }

protected:
  // In the numbering of OdGsView::RenderMode.
  OdInt32 m_renderMode = 0;
  // Free for derived classes; the simplifier itself reads no bit.
  OdUInt32 m_simplifierFlags = 0;

  virtual void onSetDrawContext() {}
  // What every procedure ends in; the base drops it.
  virtual void polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList);
  virtual void polygonOut(OdInt32 numPoints, const OdGePoint3d* pointList);
  // The points of the vertex list at the indices, as one polyline.
  virtual void polylineOut(OdInt32 numPoints, const OdInt32* vertexIndices);
  // A face: a count of indices into the vertex list, the indices, then the
  // holes of the face as negative counts with their indices. The base gives
  // its triangles in the shaded modes, else each loop as a polygon.
  virtual void shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList);
  // A cell of a mesh, its four corners counter-clockwise from the first.
  virtual void meshFaceOut(const OdInt32* faceList);
  // A triangle of a face, turning as the face's outer loop; no normal is
  // given. The base gives it as a polygon.
  virtual void triangleOut(const OdInt32* vertexIndices, const OdGeVector3d* pNormal);

private:
  // The circle deviation at the centre, at least a small part of the radius.
  double circleDeviation(const OdGePoint3d& center, double radius) const;
  // The chords of an arc within the deviation; sector and chord arcs are
  // closed as polygons through the centre or along the chord.
  void arcOut(const OdGeCurve3d& arc, double deviation, OdGiArcType arcType, const OdGePoint3d& center,
              const OdGePoint3d* endPointsOverrides = nullptr);
  void pointsOut(OdInt32 numPoints, const OdGePoint3d* pointList, bool polygon);
  bool drawsFaces() const;
  bool drawsEdges() const;
  bool triangulates() const;
  // Hands a face on when the mode draws faces and keeps its edges when it
  // draws edges; faces with a vertex that is not finite are dropped.
  void faceOut(OdInt32 faceListSize, const OdInt32* faceList, bool meshCell);
  // The kept edges as two-index polylines, then none kept.
  void edgesOut();

  double m_deviations[kOdGiMaxDevForFacet + 1] = {1e-3, 1e-3, 1e-3, 1e-3, 1e-3};
  const OdGiDeviation* m_pDeviation = nullptr;
  OdGiConveyorContext* m_pDrawContext = nullptr;
  const OdGePoint3d* m_pVertexList = nullptr;
  std::vector<OdUInt64> m_edgeKeys;
};

// Keeps what the simplifier gives out, each piece with its kind.
class SDK_EXPORT OdGiRecordingSimplifier : public OdGiGeometrySimplifier
{
public:
  struct Piece
  {
    bool polygon = false;
    OdGePoint3dArray points;
  };
  const std::vector<Piece>& pieces() const { return m_pieces; }
  void clear() { m_pieces.clear(); }

protected:
  using OdGiGeometrySimplifier::polylineOut;
  void polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList) override;
  void polygonOut(OdInt32 numPoints, const OdGePoint3d* pointList) override;

private:
  void add(OdInt32 numPoints, const OdGePoint3d* pointList, bool polygon);

  std::vector<Piece> m_pieces;
};
