// A 3D face. Only the kind exists so far.
#pragma once
#include "db/DbEntity.h"

class OdDbFace : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbFace);
};

typedef OdSmartPtr<OdDbFace> OdDbFacePtr;
