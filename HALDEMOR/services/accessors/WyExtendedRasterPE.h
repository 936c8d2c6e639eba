// CWyExtendedRasterPE: the protocol extension of raster images beyond the
// SDK's. The application registers the class with rxInit and removes it with
// rxUninit; nothing is made by name.
#pragma once
#include "HaldemorExport.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyExtendedRasterPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyExtendedRasterPE);

};
