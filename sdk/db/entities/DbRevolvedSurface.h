// A surface that a profile sweeps when it turns about an axis.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbSurface.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbRevolvedSurface : public OdDbSurface
{
  ODDB_DECLARE_MEMBERS(OdDbRevolvedSurface);

public:
  // The edges of a curve or of a region's loops turned by revAngle in
  // (0, 2 pi] about the axis, after turning them by startAngle.
  // eInvalidInput for another profile, a zero axis or angles out of range;
  // eNotSupported for a draft or twist angle. The profile is kept as a copy.
  OdResult createRevolvedSurface(OdDbEntity* pRevEnt, const OdGePoint3d& axisPnt, const OdGeVector3d& axisDir,
                                 double revAngle, double startAngle, OdDbRevolveOptions& revolveOptions);
  // A copy of the profile; null for a surface not made here.
  OdDbEntityPtr getRevolveEntity() const;
  OdGePoint3d getAxisPnt() const { return m_axisPnt; }
  OdGeVector3d getAxisVec() const { return m_axisVec; }
  double getRevolveAngle() const { return m_revAngle; }
  double getStartAngle() const { return m_startAngle; }
  void getRevolveOptions(OdDbRevolveOptions& revolveOptions) const { revolveOptions = m_options; }
  // The body, the profile and the axis alike.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

private:
  friend struct OdDbRegionDxf;
  OdDbEntityPtr m_pProfile;
  OdGePoint3d m_axisPnt;
  OdGeVector3d m_axisVec = OdGeVector3d::kZAxis;
  double m_revAngle = 0.0;
  double m_startAngle = 0.0;
  OdDbRevolveOptions m_options;
};

typedef OdSmartPtr<OdDbRevolvedSurface> OdDbRevolvedSurfacePtr;
