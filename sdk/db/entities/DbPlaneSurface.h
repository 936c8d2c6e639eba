// A flat surface: the faces of a region, which bound no volume.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbSurface.h"

class OdDbRegion;

class SDK_EXPORT OdDbPlaneSurface : public OdDbSurface
{
  ODDB_DECLARE_MEMBERS(OdDbPlaneSurface);

public:
  // The region's faces, holes included; eInvalidInput for a null region or
  // one without a body. The region stays as it is.
  OdResult createFromRegion(OdDbRegion* pRegion);
  // One region a face, each with the surface's properties.
  // eNotApplicable without a body.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
};

typedef OdSmartPtr<OdDbPlaneSurface> OdDbPlaneSurfacePtr;
