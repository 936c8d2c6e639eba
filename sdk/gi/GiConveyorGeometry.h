// The geometry conveyor: the nodes that primitives pass through on their way
// to a device call the procedures of the geometry next to them, in world
// coordinates. A node's output names its destination; the traits in force
// are read through the conveyor context.
#pragma once
#include "SdkExport.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeMatrix3d.h"
#include "gi/GiGeometry.h"

class OdGiSubEntityTraits;

// The arc of circularArc: from the start vector about the normal by the
// sweep, clockwise for a negative sweep.
SDK_EXPORT OdGeCircArc3d odGiArcOfSweep(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                        const OdGeVector3d& startVector, double sweepAngle);
// The point halfway along a pline segment of the bulge in the plane of the
// normal: the bulge is the sagitta over half the chord, and a positive one
// turns counter-clockwise, so the arc lies to the right of the chord.
SDK_EXPORT OdGePoint3d odGiBulgeMidPoint(const OdGePoint3d& from, const OdGePoint3d& to, double bulge,
                                         const OdGeVector3d& normal);

// The asked segments of a pline in world coordinates: its first asked vertex
// and each segment's ends with its arc where it is bulged.
class SDK_EXPORT OdGiPlineSegments
{
public:
  OdGiPlineSegments(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs);

  bool isEmpty() const { return m_n == 0; }
  OdGePoint3d start() const { return vertex(m_from); }
  // visit(from, to, pArc) per segment; pArc is null for a straight one.
  template <class Visit> void forEach(Visit visit) const
  {
    for (unsigned int i = m_from; i < m_end; ++i)
    {
      const OdGePoint3d from = vertex(i), to = vertex(i + 1);
      const double bulge = m_polyline.getBulgeAt(i % m_n);
      OdGe::ErrorCondition status = OdGe::kOk;
      const OdGeCircArc3d arc(from, odGiBulgeMidPoint(from, to, bulge, m_polyline.normal()), to, status);
      visit(from, to, bulge != 0.0 && status == OdGe::kOk ? &arc : nullptr);
    }
  }

private:
  OdGePoint3d vertex(unsigned int i) const;

  const OdGiPolyline& m_polyline;
  OdGeMatrix3d m_toWorld;
  unsigned int m_n, m_from, m_end;
};

class SDK_EXPORT OdGiConveyorGeometry
{
public:
  virtual ~OdGiConveyorGeometry() = default;

  virtual void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
  virtual void circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                          const OdGePoint3d& thirdPoint) = 0;
  virtual void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                               const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) = 0;
  virtual void circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                               const OdGePoint3d& thirdPoint, OdGiArcType arcType) = 0;
  virtual void polylineProc(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                            OdInt64 baseSubEntMarker) = 0;
  virtual void polygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void plineProc(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) = 0;
  virtual void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) = 0;
  virtual void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                            OdGiArcType arcType) = 0;
  virtual void meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList) = 0;
  virtual void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                         const OdInt32* faceList) = 0;
};

// Takes every primitive and drops it: the destination of an output that
// leads nowhere.
class SDK_EXPORT OdGiEmptyGeometry : public OdGiConveyorGeometry
{
public:
  void circleProc(const OdGePoint3d&, double, const OdGeVector3d&) override {}
  void circleProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&) override {}
  void circularArcProc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double,
                       OdGiArcType) override
  {
  }
  void circularArcProc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType) override {}
  void polylineProc(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdInt64) override {}
  void polygonProc(OdInt32, const OdGePoint3d*) override {}
  void plineProc(const OdGiPolyline&, OdUInt32, OdUInt32) override {}
  void nurbsProc(const OdGeNurbCurve3d&) override {}
  void ellipArcProc(const OdGeEllipArc3d&, const OdGePoint3d*, OdGiArcType) override {}
  void meshProc(OdInt32, OdInt32, const OdGePoint3d*) override {}
  void shellProc(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*) override {}

  static OdGiEmptyGeometry kVoid;
};

// One drawable of the chain being drawn, innermost first: the marker of its
// geometry in progress and the drawable that draws it.
class SDK_EXPORT OdGiPathNode
{
public:
  virtual ~OdGiPathNode() = default;
  // The drawable that draws this one; null for the outermost.
  virtual const OdGiPathNode* parent() const = 0;
  virtual OdInt64 selectionMarker() const = 0;
};

// What a conveyor node reads of the drawing in progress.
class SDK_EXPORT OdGiConveyorContext
{
public:
  virtual ~OdGiConveyorContext() = default;
  // The traits of the primitive being passed on.
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  // The traits the primitive is drawn with after the device applied its
  // own: those set on the sub-entity unless a context knows more.
  virtual const OdGiSubEntityTraits& effectiveTraits() const { return subEntityTraits(); }
  // The chain of drawables being drawn; null when the context keeps none.
  virtual const OdGiPathNode* currentGiPath() const { return nullptr; }
};

// Where a node hands its primitives on; kVoid until set.
class SDK_EXPORT OdGiConveyorOutput
{
public:
  virtual ~OdGiConveyorOutput() = default;
  // Nodes linked to this output hand on to the new destination from now on.
  virtual void setDestGeometry(OdGiConveyorGeometry& destGeometry) { m_pDest = &destGeometry; }
  OdGiConveyorGeometry& destGeometry() const { return *m_pDest; }
  // Only stores the destination, for a node that relinks its sources itself.
  void setDestGeometryNoUpdate(OdGiConveyorGeometry& destGeometry) { m_pDest = &destGeometry; }

private:
  OdGiConveyorGeometry* m_pDest = &OdGiEmptyGeometry::kVoid;
};
