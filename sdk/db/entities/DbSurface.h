// A surface of the modeler: faces that bound no volume, kept by Open
// CASCADE behind the B-rep classes, or another modeler's data kept as read.
// A surface is no 3D solid; thickening makes one of it.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbEntity.h"
#include "ge/GeExtents3d.h"

struct OdBrBuilt;
class OdBrBody;
class OdBrBrep;

class SDK_EXPORT OdDbSurface : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbSurface);

public:
  // Without a body of this modeler (a new surface, or one of another
  // modeler).
  bool isNull() const;
  bool hasForeignBody() const;

  // The surface's B-rep, numbered as a solid's; eNotApplicable and a null
  // B-rep without a body.
  OdResult brep(OdBrBrep& brep) const;
  // A solid of the faces moved along their normals by thickness (a
  // negative one: against them), or by half of it to either side with
  // bBothSides. A null pSolid gets a new solid; on failure it stays
  // as it was. eNotApplicable without a body, eInvalidInput for a thickness
  // that is zero or not finite.
  OdResult thicken(double thickness, bool bBothSides, OdDb3dSolidPtr& pSolid) const;
  // The sum of the faces' areas; eNotApplicable without a body.
  OdResult getArea(double& area) const;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Moves, turns, mirrors and scales evenly, the sub-entity numbers kept;
  // eCannotScaleNonUniformly for other matrices, eNotApplicable without a
  // body.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

protected:
  // Keeps a built body; the status otherwise, the old body kept.
  OdResult keep(const OdBrBuilt& built);
  const std::shared_ptr<const OdBrBody>& body() const { return m_pBody; }

private:
  friend struct OdDbRegionDxf;
  // Shared by copies: a body never changes.
  std::shared_ptr<const OdBrBody> m_pBody;
  // Another modeler's data: the values of its groups 1 and 3.
  std::vector<std::pair<int, std::string>> m_foreignData;
};

typedef OdSmartPtr<OdDbSurface> OdDbSurfacePtr;
