// CWyOstrelModelerExtension: the solid modeler's services, installed from the
// solid-modeler module that CWyUtils::LoadModeler loads ("Wy3DSolid" or
// "WyDummy3DSolid"). The module owns the object; it stays valid while the
// module is loaded. The operations are declared in the modeler's interface
// order; the region and curve ones are here, the solid ones join with the
// solid subsystem.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "ge/GeVector3d.h"
#include "services/accessors/WyAccessor.h"

// What PointInRegion fills: the first byte is non-zero when the point lies
// inside; the rest is the modeler's own.
struct CONTAINMENTDATA
{
  OdUInt8 inside = 0;
  OdUInt8 boundary = 0;
  OdUInt8 reserved[14] = {};
};

// One record of CurveIntersections, 48 bytes: the parameter of the point on
// each curve, and a code for each curve: 0 inside it, 1 at its start, 2 at
// its end. The other bytes are the modeler's own.
struct CWyCurveIntersection
{
  OdUInt64 reserved0 = 0;
  double param1 = 0.0;
  double param2 = 0.0;
  OdInt32 code1 = 0;
  OdInt32 code2 = 0;
  OdUInt8 reserved32[16] = {};
};
static_assert(sizeof(CWyCurveIntersection) == 48, "the record of 48 bytes the callers read by offset");

// The modeler's handle of a face, opaque to its callers.
struct FACE;

// The region toolkit's records of a loop and of a region with its holes.
class WyContour;
class WyRegion;

// The triangles of one face, which the solid toolkit defines.
namespace WySolids
{
class CFaceTriangles;
}

class HALDEMOR_EXPORT CWyOstrelModelerExtension
{
public:
  virtual ~CWyOstrelModelerExtension();

  // 1: one region of the curves' loops; false when none closes.
  virtual bool RegionFromCurves(const OdRxObjectPtrArray& curves, OdSmartPtr<OdDbRegion>& region) = 0;
  // 2: the box of a region or a curve, added to extents.
  virtual bool GetEntityExtents(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& extents) = 0;
  // 3, 4: the box of the face or edge (a face or edge id) of a region or a
  // solid, added to extents.
  virtual bool GetFaceExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, OdGeExtents3d& extents) = 0;
  virtual bool GetEdgeExtents(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge, OdGeExtents3d& extents) = 0;
  // 5: the box of a curve, added to extents.
  virtual bool GetCurveExtents(OdSmartPtr<OdDbCurve> curve, OdGeExtents3d& extents) = 0;
  // 6: the border curves of a region, appended.
  virtual bool GetBorderCurves(OdSmartPtr<OdDbEntity> entity, std::vector<OdSmartPtr<OdDbCurve>>& curves) = 0;
  // 7: where the curves meet, one record a point.
  virtual bool CurveIntersections(OdSmartPtr<OdDbCurve> curve1, OdSmartPtr<OdDbCurve> curve2,
                                  std::vector<OdGePoint3d>& points, std::vector<CWyCurveIntersection>& records) = 0;
  // 8: the region of one face with its outline at the distance, outwards
  // for a positive one, its holes' the other way (the mode and the flag are
  // passed through).
  virtual bool MakeOffsetRegion(OdSmartPtr<OdDbRegion> region, double distance, int mode, bool flag,
                                OdSmartPtr<OdDbRegion>& result) = 0;
  // 9: the curves at the distance (the side code is passed through).
  virtual bool MakeOffsetCurves(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                                std::vector<OdSmartPtr<OdDbCurve>>& curves) = 0;
  // 10: the region of the record: its outer contour less its holes.
  virtual bool RegionFromWyRegion(const WyRegion& record, OdSmartPtr<OdDbRegion>& region) = 0;
  // 11: the record of the one loop the curves close.
  virtual bool WyContourFromCurves(const OdRxObjectPtrArray& curves, WyContour& contour) = 0;
  // 12, 13: one new curve for each edge of a region or a solid, or of one
  // face's loops, appended; each holds a reference the caller releases.
  // Lines take the normal when one is given, else Z.
  virtual OdResult ExtractEdges(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbCurve*>& curves) = 0;
  virtual OdResult ExtractFaceEdges(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face,
                                    std::vector<OdDbCurve*>& curves, OdGeVector3d* pNormal) = 0;
  // 14: one record a face of the region, appended: the outer loop, then
  // the holes; non-zero on success.
  virtual int RegionToWyRegions(OdSmartPtr<OdDbRegion> region, std::vector<WyRegion>& records) = 0;
  int CreateWyRegionsFromRegion(OdSmartPtr<OdDbRegion> region, std::vector<WyRegion>& records)
  {
    return RegionToWyRegions(region, records);
  }
  // 15: 1 when the point lies inside the region, else 0; the record alike.
  virtual int PointInRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                            double tol) = 0;
  // 16: the record of a planar face (a face id) of a region or a solid.
  virtual bool FaceToRegion(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, WyRegion& record) = 0;

  // The solid operations. A modeler without solids keeps these answers:
  // false, 0 or 0.0 for every entity.
  // 17 to 23: whether the face (a face id) has that kind of surface; an
  // analytic face is a plane, cone, cylinder, sphere or torus.
  virtual bool IsPlanarSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsCylinderSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsConeSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsSplineSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsTorusSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsSphereSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsAnalyticSolidFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  // 24 to 30: the same for the faces of a surface.
  virtual bool IsPlanarSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsCylinderSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsConeSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsSplineSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsTorusSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsSphereSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  virtual bool IsAnalyticSurfaceFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  // 31: the face's kind, 1 plane, 2 cone, 3 cylinder, 4 sphere, 5 spline,
  // 6 torus, 7 other; 0 for no face.
  virtual int GetFaceType(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
  // 32: the same for a face handle of GetFaces.
  virtual int GetFaceTypeOfFace(OdSmartPtr<OdDbEntity> entity, FACE* pFace);
  // 33: a point of the face and the outward unit normal there; kind gets
  // the face's kind.
  virtual bool GetFacePointAndNormal(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, int& kind,
                                     OdGePoint3d& point, OdGeVector3d& normal);
  // 34: the triangles of one face (a face id with its handle of GetFaces)
  // into the record's vertices, unit outward normals (one a vertex) and
  // triangles.
  virtual bool FacetFace(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face, FACE* pFace,
                         WySolids::CFaceTriangles& record);
  // 35: one such record a face, with its id and handle, appended.
  virtual bool FacetSolid(OdSmartPtr<OdDbEntity> entity, std::vector<WySolids::CFaceTriangles>& records);
  // 36, 37: the solid's volume and centroid; ok tells whether the centroid
  // was found.
  virtual double GetVolume(OdSmartPtr<OdDbEntity> entity);
  virtual OdGePoint3d GetCentroid(OdSmartPtr<OdDbEntity> entity, bool& ok);
  // 38: the faces of a solid or a surface: their ids and handles, appended
  // as two lists in one order.
  virtual bool GetFaces(OdSmartPtr<OdDbEntity> entity, std::vector<OdDbSubentId>& faceIds,
                        std::vector<FACE*>& faces);
  // 39 to 41: the pieces next to one, appended as paths of the entity's id
  // and the pieces' ids, ascending.
  virtual bool GetFacesOfEdge(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge,
                              OdArray<OdDbFullSubentPath>& paths);
  virtual bool GetFacesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                                OdArray<OdDbFullSubentPath>& paths);
  virtual bool GetEdgesOfVertex(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& vertex,
                                OdArray<OdDbFullSubentPath>& paths);
  // 42: the points where the edge's curve starts and ends.
  virtual bool GetEdgeEndpoints(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& edge, OdGePoint3d& start,
                                OdGePoint3d& end);
  // 43: the point of the face closest to the given one and two directions
  // of the face there.
  virtual bool GetClosestFacePoint(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& point, const OdDbSubentId& face,
                                   OdGePoint3d& closest, OdGeVector3d& uDirection, OdGeVector3d& vDirection);
  // 44: the points of every vertex, appended in their numbers' order.
  virtual bool GetVertexPoints(OdSmartPtr<OdDbEntity> entity, std::vector<OdGePoint3d>& points);
  // 45, 46: the solid's lumps and shells.
  virtual int CountLumps(OdSmartPtr<OdDb3dSolid> solid);
  virtual int CountShells(OdSmartPtr<OdDb3dSolid> solid);
  // 47: whether object snaps use the piece of the solid.
  virtual bool IsSnappableSubentity(OdSmartPtr<OdDbEntity> solid, const OdDbSubentId& subentity);
};

// The getter loads the modeler (CWyUtils::LoadModeler) on every call made
// while no extension is installed; it stays null while loading fails.
WY_DECLARE_ACCESSOR_NAMED(CWyOstrelModelerExtension, g_pWyACISModelerExtension,
                          GetWyOstrelModelerExtension, SetWyOstrelModelerExtension);
