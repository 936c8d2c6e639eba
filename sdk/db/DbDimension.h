// The base of the dimensions; only its concrete kinds make objects.
#pragma once
#include "db/DbEntity.h"

class OdDbDimension : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbDimension);

protected:
  OdDbDimension() = default;
};

typedef OdSmartPtr<OdDbDimension> OdDbDimensionPtr;
