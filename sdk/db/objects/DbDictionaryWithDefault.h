// A dictionary with one of its entries as the default (DXF
// ACDBDICTIONARYWDFLT), as the plot-style names of a drawing are kept.
#pragma once
#include "SdkExport.h"
#include "db/objects/DbDictionary.h"

class SDK_EXPORT OdDbDictionaryWithDefault : public OdDbDictionary
{
  ODDB_DECLARE_MEMBERS(OdDbDictionaryWithDefault);

public:
  // Null until set.
  OdDbObjectId defaultId() const { return m_defaultId; }
  void setDefaultId(const OdDbObjectId& defaultId) { m_defaultId = defaultId; }

private:
  OdDbObjectId m_defaultId;
};

typedef OdSmartPtr<OdDbDictionaryWithDefault> OdDbDictionaryWithDefaultPtr;

// An entry that holds nothing but its place in a dictionary (DXF
// ACDBPLACEHOLDER): a plot-style name.
class SDK_EXPORT OdDbPlaceHolder : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbPlaceHolder);
};

typedef OdSmartPtr<OdDbPlaceHolder> OdDbPlaceHolderPtr;
