// A linear dimension at an angle. Only the kind exists so far.
#pragma once
#include "db/DbDimension.h"

class OdDbRotatedDimension : public OdDbDimension
{
  ODDB_DECLARE_MEMBERS(OdDbRotatedDimension);
};

typedef OdSmartPtr<OdDbRotatedDimension> OdDbRotatedDimensionPtr;
