// What drawables draw into: the geometry primitives of the graphics system,
// in world coordinates under the current model transform. Devices and
// recorders implement them; callers reach the virtuals by slot, so their
// order is fixed.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdTypes.h"
#include "root/RxObject.h"

class OdGeEllipArc3d;
class OdGeNurbCurve3d;

// How an arc is closed when it is filled.
enum OdGiArcType
{
  kOdGiArcSimple = 0,
  kOdGiArcSector = 1,
  kOdGiArcChord = 2
};

// A lightweight polyline as the graphics system reads it: 2D vertices with
// bulges in the plane of the normal at the elevation.
class SDK_EXPORT OdGiPolyline : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiPolyline);

public:
  virtual unsigned int numVerts() const = 0;
  virtual bool isClosed() const = 0;
  virtual OdGeVector3d normal() const = 0;
  virtual double elevation() const = 0;
  virtual void getPointAt(unsigned int index, OdGePoint2d& point) const = 0;
  virtual double getBulgeAt(unsigned int index) const = 0;

protected:
  OdGiPolyline() = default;
};

class SDK_EXPORT OdGiGeometry : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiGeometry);

public:
  virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
  // The circle through three points.
  virtual void circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                      const OdGePoint3d& thirdPoint) = 0;
  // From the start vector, counter-clockwise about the normal by the sweep.
  virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                           const OdGeVector3d& startVector, double sweepAngle,
                           OdGiArcType arcType = kOdGiArcSimple) = 0;
  // The arc from the first point through the second to the third.
  virtual void circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                           const OdGePoint3d& thirdPoint, OdGiArcType arcType = kOdGiArcSimple) = 0;
  virtual void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr,
                        OdInt64 baseSubEntMarker = -1) = 0;
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  // Segments fromIndex ... fromIndex + numSegs - 1; 0 segments for all.
  virtual void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex = 0, OdUInt32 numSegs = 0) = 0;
  virtual void nurbs(const OdGeNurbCurve3d& nurbsCurve) = 0;
  virtual void ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides = nullptr,
                        OdGiArcType arcType = kOdGiArcSimple) = 0;
  // A grid of rows x columns vertices, row by row.
  virtual void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList) = 0;
  // Faces as a count of vertices followed by their indices; a negative count
  // starts a hole of the face before.
  virtual void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                     const OdInt32* faceList) = 0;
  // What follows is drawn under the matrix, after the transforms pushed
  // before it.
  virtual void pushModelTransform(const OdGeMatrix3d& xMat) = 0;
  virtual void popModelTransform() = 0;

protected:
  OdGiGeometry() = default;
};

class SDK_EXPORT OdGiWorldGeometry : public OdGiGeometry
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiWorldGeometry);

protected:
  OdGiWorldGeometry() = default;
};

// Viewport geometry adds primitives given in eye coordinates.
class SDK_EXPORT OdGiViewportGeometry : public OdGiGeometry
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiViewportGeometry);

public:
  virtual void polylineEye(OdUInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void polygonEye(OdUInt32 numVertices, const OdGePoint3d* vertexList) = 0;

protected:
  OdGiViewportGeometry() = default;
};
