// A multileader, as far as dimension breaks touch it: an entity whose break
// points the SDK recomputes from its break records.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"

class SDK_EXPORT OdDbMLeader : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMLeader);

public:
  // The SDK keeps no leader geometry, so only the count of
  // recomputations changes.
  void recomputeBreakPoints();
  int breakPointRecomputations() const { return m_recomputations; }

private:
  int m_recomputations = 0;
};

typedef OdSmartPtr<OdDbMLeader> OdDbMLeaderPtr;
