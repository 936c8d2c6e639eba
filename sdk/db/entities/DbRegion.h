// A region: bounded planar faces, their body kept by the SDK's modeler
// (Open CASCADE, behind the B-rep classes). A region read from a file of
// another modeler keeps that modeler's data as read, has no body and writes
// the data back unchanged.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

class OdBrBody;
class OdBrBrep;

class SDK_EXPORT OdDbRegion : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbRegion);

public:
  // One region per closed planar loop that the curves make: lines,
  // arcs, circles, ellipses, splines and polylines, joined end to end
  // within gTol.equalPoint(). eInvalidInput for an entry that is none of
  // these; eOk, also when no loop closes. The curves stay as they are.
  // A loop that bounds no area (one running back over itself) makes no
  // region. Throws eUserBreakTiling when the thread's abort hook asks to
  // stop.
  static OdResult createFromCurves(const OdRxObjectPtrArray& curveSegments, OdRxObjectPtrArray& regions);

  // Unites, intersects or subtracts the other region, coplanar with this
  // one: this region takes the result, exact for every kind of
  // border curve (no faces when nothing is left), and the other one is
  // emptied. eNullObjectPointer for no other region; eNotApplicable,
  // nothing changed, for a region without a body, one in another plane, an
  // unknown operation or a Boolean that fails. Throws eUserBreakTiling,
  // nothing changed, when the thread's abort hook asks to stop.
  OdResult booleanOper(OdDb::BoolOperType operation, OdDbRegion* pOther);

  // Without a body: new, or of another modeler.
  bool isNull() const;
  // The data of another modeler, kept as read.
  bool hasForeignBody() const;
  // The region's B-rep; eNotApplicable and a null B-rep without a body.
  OdResult brep(OdBrBrep& brep) const;
  // Sum over the faces; eNotApplicable without a body.
  OdResult getArea(double& area) const;
  OdResult getPerimeter(double& perimeter) const;
  // The area properties in the plane's frame of origin and axes:
  // the centroid, the moments of inertia about the frame's X and Y axes
  // (the integrals of y^2 and x^2) and the product (of x y), the principal
  // moments and axes about the centroid, the radii of gyration and the box
  // in the frame. eNotApplicable without a body, eInvalidInput for axes that
  // are not perpendicular unit vectors in the region's plane.
  OdResult getAreaProp(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                       double& perimeter, double& area, OdGePoint2d& centroid, double momInertia[2],
                       double& prodInertia, double prinMoments[2], OdGeVector2d prinAxes[2],
                       double radiiGyration[2], OdGePoint2d& extentsLow, OdGePoint2d& extentsHigh) const;
  // The unit normal of the faces' plane.
  OdResult getNormal(OdGeVector3d& normal) const;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  // A region of one face explodes into its border curves, the outer loop's
  // first, each loop's in its order: lines, arcs, circles, ellipses and
  // splines in the region's plane. A region of more faces explodes into one
  // region a face. eNotApplicable without a body.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  // The tight box of the faces; eInvalidExtents without a body.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Moves, turns, mirrors and scales evenly; eCannotScaleNonUniformly for
  // other matrices, eNotApplicable without a body.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  friend struct OdDbRegionDxf;
  friend OdResult odDbOffsetRegion(const OdDbRegion&, double, OdSmartPtr<OdDbRegion>&);
  friend class OdDbRegionBuilder;
  friend class OdDbPlaneSurface;
  // Shared by copies: a body never changes, an edit makes a new one.
  std::shared_ptr<const OdBrBody> m_pBody;
  // Another modeler's data: the values of its groups 1 (a line) and 3 (the
  // rest of a long line).
  std::vector<std::pair<int, std::string>> m_foreignData;
};

typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;
