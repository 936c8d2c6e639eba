// A linear dimension along its measured points. Only the kind exists so far.
#pragma once
#include "db/DbDimension.h"

class OdDbAlignedDimension : public OdDbDimension
{
  ODDB_DECLARE_MEMBERS(OdDbAlignedDimension);
};

typedef OdSmartPtr<OdDbAlignedDimension> OdDbAlignedDimensionPtr;
