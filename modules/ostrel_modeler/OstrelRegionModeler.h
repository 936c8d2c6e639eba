// The region and curve operations of the solid-modeler modules, on the SDK's
// regions (Open CASCADE) and curves. Both modules offer them; the dummy one
// keeps them when the solid operations come.
#pragma once
#include "br/BrBrep.h"
#include "services/modules/WyOstrelModelerExtension.h"

class CWyOstrelRegionModeler : public CWyOstrelModelerExtension
{
public:
  // The loops' regions taken by area, largest first: each is taken away
  // where it lies inside what is built so far, else added (nested loops
  // alternate between area and hole).
  bool RegionFromCurves(const OdRxObjectPtrArray& curves, OdSmartPtr<OdDbRegion>& region) override;
  bool GetEntityExtents(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& extents) override;
  // The tight box of the piece of the entity's B-rep, the number of the id
  // counted from 1 in the traversers' order.
  bool GetFaceExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, OdGeExtents3d& extents) override;
  bool GetEdgeExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge, OdGeExtents3d& extents) override;
  bool GetCurveExtents(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents) override;
  // The region's explosion, faces exploded in their turn: each loop's
  // curves in order, the outer loop's first.
  bool GetBorderCurves(OdSmartPtr<OdDbEntity> entity, std::vector<OdSmartPtr<OdDbCurve>>& curves) override;
  // The points of OdDbEntity::intersectWith on both curves; the codes mark
  // points at a curve's start (1) or end (2) within gTol.equalPoint().
  // Lines, arcs and circles of one plane meet in closed form, with the
  // same records.
  bool CurveIntersections(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                          std::vector<OdGePoint3d>& points, std::vector<CWyCurveIntersection>& records) override;
  // By odDbOffsetRegion: corners turn on arcs, holes move the other way; an
  // inward offset may leave several faces, or none (false).
  bool MakeOffsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int mode, bool flag,
                        OdSmartPtr<OdDbRegion>& result) override;
  bool MakeOffsetCurves(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                        std::vector<OdSmartPtr<OdDbCurve>>& curves) override;
  // The outer contour's region less each hole's; false, region untouched,
  // when a contour makes no single region or a hole cannot be taken away.
  bool RegionFromWyRegion(const WyRegion& record, OdSmartPtr<OdDbRegion>& region) override;
  // Copies of the curves turned head to tail, on the normal of the region
  // they bound; false, the contour untouched, unless they close one loop.
  bool WyContourFromCurves(const OdRxObjectPtrArray& curves, WyContour& contour) override;
  // The edges in the B-rep's numbering; each face's edges loop by loop, the
  // outer one first. eNotApplicable for an entity without a B-rep,
  // eInvalidInput for an id that names no face; nothing appended then.
  OdResult ExtractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbCurve*>& curves) override;
  OdResult ExtractFaceEdges(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, std::vector<OdDbCurve*>& curves,
                            OdGeVector3d* pNormal) override;
  // Each face's loops as new curves on the face's normal, each loop's
  // curves head to tail; 0, nothing appended, for an empty region.
  int RegionToWyRegions(OdSmartPtr<OdDbRegion> region, std::vector<WyRegion>& records) override;
  // On the border within tol is not inside: 0, with the record's second
  // byte set.
  int PointInRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                    double tol) override;
  // False, the record untouched, for a face that is not planar or no face.
  bool FaceToRegion(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, WyRegion& record) override;

protected:
  // The B-rep of the entities whose pieces these operations read: a
  // region's here.
  virtual bool piecesOf(const OdSmartPtr<OdDbEntity>& entity, OdBrBrep& brep) const;
};
