// CWyBagFiler: a DXF filer over a bag of values in memory. The application
// registers the class with rxInit and removes it with rxUninit; nothing is
// made by name.
#pragma once
#include "HaldemorExport.h"
#include "db/filer/DbDxfFiler.h"

class HALDEMOR_EXPORT CWyBagFiler : public OdDbDxfFiler
{
  OD_RX_DECLARE_MEMBERS(CWyBagFiler);

};
