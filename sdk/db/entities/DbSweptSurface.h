// A surface that a profile sweeps when it runs along a path.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbSurface.h"
#include "db/entities/DbSweepOptions.h"

class SDK_EXPORT OdDbSweptSurface : public OdDbSurface
{
  ODDB_DECLARE_MEMBERS(OdDbSweptSurface);

public:
  // The edges of a curve or of a region's loops run along a path curve,
  // placed as the options align them (a profile in no one plane is moved,
  // not turned). eInvalidInput for another profile or path; eNotSupported
  // for a draft angle; eGeneralModelingFailure for a surface that crosses
  // itself. Profile and path are kept as copies.
  OdResult createSweptSurface(OdDbEntity* pSweepEnt, OdDbEntity* pPathEnt, OdDbSweepOptions& sweepOptions);
  // Copies of the profile and the path; null for a surface not made here.
  OdDbEntityPtr getSweepEntity() const;
  OdDbEntityPtr getPathEntity() const;
  void getSweepOptions(OdDbSweepOptions& sweepOptions) const { sweepOptions = m_options; }
  // The body, the profile and the path alike.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  friend struct OdDbRegionDxf;
  OdDbEntityPtr m_pProfile, m_pPath;
  OdDbSweepOptions m_options;
  // The scale factor of the file's group 48, kept as read: the profile is
  // not scaled.
  double m_scaleFactor = 1.0;
};

typedef OdSmartPtr<OdDbSweptSurface> OdDbSweptSurfacePtr;
