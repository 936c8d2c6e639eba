// A record of data for other applications: a chain of result buffers.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"

class SDK_EXPORT OdDbXrecord : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbXrecord);

public:
  // A copy of the chain; null for an empty record.
  OdResBufPtr rbChain() const;
  // Keeps a copy of the chain (null empties the record).
  OdResult setFromRbChain(const OdResBuf* pChain);

private:
  OdResBufPtr m_pChain;
};

typedef OdSmartPtr<OdDbXrecord> OdDbXrecordPtr;
