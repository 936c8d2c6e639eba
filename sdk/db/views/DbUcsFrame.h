// A user coordinate system of a view: origin and two axes, kept at unit
// length and perpendicular. The world system until set.
#pragma once
#include "SdkExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbUcsFrame
{
public:
  // The axes are made unit; a zero axis, or axes that are not
  // perpendicular within gTol's vector value, throw eInvalidInput and keep
  // the old system.
  void set(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  void get(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;

private:
  OdGePoint3d m_origin;
  OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
  OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
};
