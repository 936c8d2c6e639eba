// The curve members of the polylines, over the chain of line and arc pieces
// their vertices make: parameter = segment index + fraction. The
// LW, 2D and 3D polylines share it; it is no class of its own to the
// run-time class tree, which has them under OdDbCurve.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbCurvePieces.h"
#include "ge/GeMatrix3d.h"

class SDK_EXPORT OdDbChainCurve : public OdDbCurve
{
public:
  // The polyline's plane: kLinear when its segments are lines on one
  // carrier, kPlanar otherwise; eNotApplicable and kNonPlanar for a 3D
  // polyline off every plane.
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult getStartParam(double& param) const override;
  // The number of segments.
  OdResult getEndParam(double& param) const override;
  // One line or arc per segment, in order, with the polyline's properties;
  // segments of no length are left out.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  // The box of the segments, arcs with their extremes;
  // eInvalidExtents for a polyline without segments.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // The closed form over the pieces, from one chain.
  OdResult getArea(double& area) const override;

protected:
  // The region builder reads the whole chain at once.
  friend class OdDbRegionBuilder;
  OdDbChainCurve() = default;
  // The segments in order; the point of a polyline without segments.
  virtual OdDbPieceChain chain() const = 0;
  virtual OdGePoint3d firstPoint() const = 0;
  // Every segment a line on one carrier, as getPlane asks; a curve that
  // knows its segments from its vertices spares the whole chain.
  virtual bool isStraight() const;

  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  void searchParams(double start, double end, std::vector<double>& params) const override;
  double lengthBetween(double a, double b) const override;
  double paramAtLength(double dist) const override;
};

// What one segment carries at the vertex that starts it.
struct OdDbSegmentData
{
  double bulge = 0.0;
  double startWidth = 0.0;
  double endWidth = 0.0;
};

// Reverses a chain of n vertices: order[k] becomes the old index of the new
// vertex k, and segments[k] the data of the segment that new vertex k
// starts (bulge negated, widths swapped). A closed chain keeps its first
// vertex.
SDK_EXPORT void odDbReverseChain(bool closed, std::vector<std::size_t>& order, std::vector<OdDbSegmentData>& segments);

// What a matrix does to points in the arbitrary-axis frame of a normal.
struct SDK_EXPORT OdDbOcsTransform
{
  OdGeMatrix3d fromOcs;  // the old frame to world, then the matrix
  OdGeMatrix3d toOcs;    // world to the new frame
  OdGeVector3d normal;   // the image of the old frame's X x Y, unit
  double scale = 1.0;    // of lengths in the plane, when conformal
  bool conformal = true; // circles stay round
  double thicknessFactor = 1.0;

  // eInvalidInput for a matrix that flattens the plane.
  OdResult set(const OdGeMatrix3d& xform, const OdGeVector3d& oldNormal);
  // An OCS point (z the elevation) in the new frame.
  OdGePoint3d apply(const OdGePoint3d& ocs) const { return toOcs * (fromOcs * ocs); }
};
