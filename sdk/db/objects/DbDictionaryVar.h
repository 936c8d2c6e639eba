// A named value of a dictionary, kept as text.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "root/OdString.h"

class SDK_EXPORT OdDbDictionaryVar : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbDictionaryVar);

public:
  OdString value() const { return m_value; }
  void setValue(const OdString& value) { m_value = value; }
  OdInt16 schema() const { return m_schema; }
  void setSchema(OdInt16 schema) { m_schema = schema; }
  // The text read as a number; a bool is whether it is not zero, and
  // text that is no number reads as 0 (false).
  template <class T>
  T valueAs() const
  {
    return static_cast<T>(numberValue());
  }

private:
  double numberValue() const;

  OdString m_value;
  OdInt16 m_schema = 0;
};

template <>
inline bool OdDbDictionaryVar::valueAs<bool>() const
{
  return numberValue() != 0.0;
}

typedef OdSmartPtr<OdDbDictionaryVar> OdDbDictionaryVarPtr;
