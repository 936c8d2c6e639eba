// The protocol extension through which code outside the library offers the
// objects an underlay reference shows near a pick, as pieces of the picked
// underlay. The library registers the class and calls it; it does not
// implement it.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbUnderlayReference.h"

class HALDEMOR_EXPORT CWyUnderlayPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyUnderlayPE);

  enum
  {
    kSucceeded = 0,
    kInterrupted = 444
  };

  // The objects of the underlay's content near the point, within the
  // aperture (null entries allowed); kSucceeded when the vector holds them,
  // kInterrupted when the caller is to stop, any other value a failure. The
  // caller places them with the underlay's transform.
  virtual int GetEntitiesAtPoint(OdSmartPtr<OdDbUnderlayReference> pUnderlay, const OdGePoint3d& point,
                                 std::vector<OdRxObjectPtr>& objects, double aperture) const = 0;
  // Not called by the library.
  virtual OdResult contentExtents(OdSmartPtr<OdDbUnderlayReference> pUnderlay, OdGeExtents3d& extents) const = 0;
};
