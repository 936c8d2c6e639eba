// A solid of the modeler: a closed body of Open CASCADE behind the B-rep
// classes, or another modeler's data kept as read. Every operation
// keeps the old body unless the checker accepts the new one.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "cm/CmColor.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "root/OdArray.h"

struct OdBrBuilt;
class OdBrBody;
class OdBrBrep;
class OdDbRegion;
class OdDbRevolveOptions;
class OdDbSweepOptions;

class SDK_EXPORT OdDb3dSolid : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDb3dSolid);

public:
  // Without a body of this modeler (a new solid, or one of another modeler).
  bool isNull() const;
  // The body came from another modeler and is kept as read.
  bool hasForeignBody() const;

  // The primitives about the origin: a box of the three sides; a
  // frustum from z = -height/2 to height/2 with the base's elliptical radii
  // and the top's x radius (0 for a cone), the top's y radius in the base's
  // proportion; a sphere. Sizes that are not positive and finite are
  // eInvalidInput (the top's x radius may be 0).
  OdResult createBox(double xLen, double yLen, double zLen);
  OdResult createFrustum(double height, double xRadius, double yRadius, double topXRadius);
  OdResult createSphere(double radius);

  // The region's face moved along its normal by height (negative: the other
  // way), narrowed by taperAngle in (-pi/2, pi/2).
  OdResult extrude(const OdDbRegion* pRegion, double height, double taperAngle = 0.0);
  // A region or a closed planar curve moved along directionVec, with the
  // options' draft angle.
  OdResult createExtrudedSolid(OdDbEntity* pSweepEnt, const OdGeVector3d& directionVec,
                               OdDbSweepOptions& sweepOptions);
  // A region or a closed planar curve turned by revAngle in (0, 2 pi] about
  // the axis, after turning it by startAngle.
  OdResult createRevolvedSolid(OdDbEntity* pRevEnt, const OdGePoint3d& axisPnt, const OdGeVector3d& axisDir,
                               double revAngle, double startAngle, OdDbRevolveOptions& revolveOptions);
  // A region or a closed planar curve run along a path curve, placed as the
  // options align it.
  OdResult createSweptSolid(OdDbEntity* pSweepEnt, OdDbEntity* pPathEnt, OdDbSweepOptions& sweepOptions);

  // Unites, intersects or subtracts the other solid; on success the
  // other solid is left without a body. eNotApplicable for a null or
  // body-less operand, both unchanged.
  OdResult booleanOper(OdDb::BoolOperType operation, OdDb3dSolid* pSolid);
  // Moves the faces along their outward normals by offsetDistance.
  OdResult offsetFaces(const OdArray<OdDbSubentId*>& faceSubentIds, double offsetDistance);

  // The colour of one face; eInvalidInput for an id that names no
  // face of the body.
  OdResult setSubentColor(const OdDbSubentId& subentId, const OdCmColor& color);
  OdResult getSubentColor(const OdDbSubentId& subentId, OdCmColor& color) const;

  // The solid's B-rep; eNotApplicable and a null B-rep without a body.
  OdResult brep(OdBrBrep& brep) const;
  // The volume, the centroid, the moments of inertia about the world axes
  // (the integrals of y^2 + z^2, x^2 + z^2, x^2 + y^2) and the products (of
  // x y, y z, z x), the principal moments and axes about the centroid, the
  // radii of gyration and the box, for unit density.
  OdResult getMassProp(double& volume, OdGePoint3d& centroid, double momInertia[3], double prodInertia[3],
                       double prinMoments[3], OdGeVector3d prinAxes[3], double radiiGyration[3],
                       OdGeExtents3d& extents) const;
  // The sum of the faces' areas.
  OdResult getArea(double& area) const;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Moves, turns, mirrors and scales evenly, the sub-entity numbers kept;
  // eCannotScaleNonUniformly for other matrices.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  friend struct OdDbRegionDxf;
  friend class OdDbSurface;
  // Keeps a built body, dropping the face colours; the status otherwise.
  OdResult keep(const OdBrBuilt& built);

  // Shared by copies: a body never changes.
  std::shared_ptr<const OdBrBody> m_pBody;
  // Another modeler's data: the values of its groups 1 and 3.
  std::vector<std::pair<int, std::string>> m_foreignData;
  // By the 1-based face number.
  std::map<OdInt64, OdCmColor> m_faceColors;
};

typedef OdSmartPtr<OdDb3dSolid> OdDb3dSolidPtr;
