// CWyEntityDimensionInfoPE: the protocol extension that gives the dimensions
// of an entity. The application registers the class with rxInit and removes it
// with rxUninit; nothing is made by name.
#pragma once
#include "HaldemorExport.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyEntityDimensionInfoPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyEntityDimensionInfoPE);

};
