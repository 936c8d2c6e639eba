// CWyBlipPoint: the marker left on screen at picked points, with the size,
// distance and colour the application's settings give it.
#pragma once

#include "HaldemorExport.h"
#include "root/OdTypes.h"

class CWyTrackerContext;

class HALDEMOR_EXPORT CWyBlipPoint
{
public:
  CWyBlipPoint() = default;
  virtual ~CWyBlipPoint();

  // In pixels.
  virtual int GetBlipSize() const;
  // The aperture (APERTURE) of the host application services.
  virtual int GetBlipDistance() const;
  // The tracker context's mark colour.
  virtual OdUInt32 GetBlipColor(CWyTrackerContext* pContext) const;
};
