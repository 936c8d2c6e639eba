// Angle, point, colour and name input and the user coordinate system. Not
// available yet: every operation fails.
#include "core/WyUnitsFormatter.h"

int CWyUnitsFormatter::StringToPoint(OdGePoint3d&, const CWyString&, _Flags*, const OdGePoint3d*) const
{
  return kFailed;
}

int CWyUnitsFormatter::StringToAngle(double& out, const CWyString&, int, bool*, bool) const
{
  out = 0.0;
  return kFailed;
}

int CWyUnitsFormatter::StringToAngle(double& out, const CWyString&, int, bool*, int, double) const
{
  out = 0.0;
  return kFailed;
}

int CWyUnitsFormatter::PointToUCS(OdGePoint3d&, const OdGePoint3d&) const
{
  return kFailed;
}

int CWyUnitsFormatter::PointFromUCS(OdGePoint3d&, const OdGePoint3d&) const
{
  return kFailed;
}

int CWyUnitsFormatter::StringToOrient(double& out, const CWyString&, int) const
{
  out = 0.0;
  return kFailed;
}

int CWyUnitsFormatter::StringToOrient(double& out, const CWyString&, int, int, double) const
{
  out = 0.0;
  return kFailed;
}

int CWyUnitsFormatter::StringToColor(OdCmColor*, const CWyString&) const
{
  return kFailed;
}

int CWyUnitsFormatter::unformatA(const CWyString&, double&, bool*)
{
  return kFailed;
}

int CWyUnitsFormatter::StringToName(OdUInt64[2], const CWyString&)
{
  return kFailed;
}
