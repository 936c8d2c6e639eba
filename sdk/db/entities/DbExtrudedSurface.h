// A surface that a profile sweeps when it moves along a vector.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbSurface.h"
#include "db/entities/DbSweepOptions.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbExtrudedSurface : public OdDbSurface
{
  ODDB_DECLARE_MEMBERS(OdDbExtrudedSurface);

public:
  // The edges of a curve (open or closed) or of a region's loops moved
  // along directionVec; with a draft angle in (-pi/2, pi/2) the sides of
  // one closed loop lean as the drafted solid's do (positive: narrowing).
  // eInvalidInput for another profile or a zero or not finite vector;
  // eNotSupported for a draft angle of an open curve or several loops;
  // eGeneralModelingFailure when the edges sweep no area (a line along the
  // vector). The profile is kept as a copy.
  OdResult createExtrudedSurface(OdDbEntity* pSweepEnt, const OdGeVector3d& directionVec,
                                 OdDbSweepOptions& sweepOptions);
  // A copy of the profile; null for a surface not made here (one read
  // from a file).
  OdDbEntityPtr getSweepEntity() const;
  OdGeVector3d getSweepVec() const { return m_sweepVec; }
  void getSweepOptions(OdDbSweepOptions& sweepOptions) const { sweepOptions = m_options; }
  double getHeight() const { return m_sweepVec.length(); }
  // The body, the profile and the vector alike.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  friend struct OdDbRegionDxf;
  OdDbEntityPtr m_pProfile;
  OdGeVector3d m_sweepVec;
  OdDbSweepOptions m_options;
  // The scale factor of the file's group 48, kept as read: the profile is
  // not scaled.
  double m_scaleFactor = 1.0;
};

typedef OdSmartPtr<OdDbExtrudedSurface> OdDbExtrudedSurfacePtr;
