// Conveyor nodes that map every primitive by a matrix and hand it on:
// OdGiXform by any matrix, OdGiPlaneProjector onto a plane along its
// normal. Circles and arcs come out as elliptic arcs, or as a
// polyline where the map flattens them to a segment.
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "gi/GiConveyorGeometry.h"
#include "root/RxObject.h"
#include "root/SmartPtr.h"

class SDK_EXPORT OdGiMatrixNode : public OdRxObject, public OdGiConveyorGeometry
{
public:
  // Where the source hands its primitives: this node.
  OdGiConveyorGeometry& input() { return *this; }
  OdGiConveyorOutput& output() { return m_output; }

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

protected:
  // The map in use; the identity passes every primitive unchanged.
  virtual const OdGeMatrix3d& matrix() const = 0;

private:
  OdGePoint3dArray mapped(OdInt32 numPoints, const OdGePoint3d* points) const;
  void arcOut(const OdGeEllipArc3d& arc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType);
  OdGiConveyorGeometry& dest() const { return m_output.destGeometry(); }

  OdGiConveyorOutput m_output;
};

class SDK_EXPORT OdGiXform : public OdGiMatrixNode
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiXform);

public:
  static OdSmartPtr<OdGiXform> createObject();
  void setTransform(const OdGeMatrix3d& xfm) { m_xfm = xfm; }
  const OdGeMatrix3d& transform() const { return m_xfm; }

protected:
  const OdGeMatrix3d& matrix() const override { return m_xfm; }

private:
  OdGeMatrix3d m_xfm;
};

class SDK_EXPORT OdGiPlaneProjector : public OdGiMatrixNode
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiPlaneProjector);

public:
  static OdSmartPtr<OdGiPlaneProjector> createObject();
  // The XY plane until set.
  void setProjectionPlane(const OdGePlane& plane);
  const OdGePlane& projectionPlane() const { return m_plane; }
  // A disabled projector passes every primitive unchanged; enabled at first.
  void enable(bool enabled) { m_enabled = enabled; }
  bool enabled() const { return m_enabled; }

protected:
  const OdGeMatrix3d& matrix() const override;

private:
  OdGePlane m_plane;
  OdGeMatrix3d m_projection;
  bool m_enabled = true;
};

typedef OdSmartPtr<OdGiXform> OdGiXformPtr;
typedef OdSmartPtr<OdGiPlaneProjector> OdGiPlaneProjectorPtr;
