// A dimension style: its name and the variables the dimensions read of it.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbDimStyleTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbDimStyleTableRecord);

public:
  static constexpr double kDefaultDimexo = 0.0625;
  static constexpr double kDefaultDimexe = 0.18;
  static constexpr double kDefaultDimasz = 0.18;

  // The gap between a dimension's origin points and its extension lines;
  // 0.0625 until set, the DXF default.
  double dimexo() const { return m_dimexo; }
  void setDimexo(double dimexo);
  // How far extension lines run past the dimension line; 0.18 until set.
  double dimexe() const { return m_dimexe; }
  void setDimexe(double dimexe);
  // The arrowhead size (DXF 41); 0.18 until set. A negative size or one that
  // is not finite throws eInvalidInput.
  double dimasz() const { return m_dimasz; }
  void setDimasz(double dimasz);

private:
  double m_dimexo = kDefaultDimexo;
  double m_dimexe = kDefaultDimexe;
  double m_dimasz = kDefaultDimasz;
};

typedef OdSmartPtr<OdDbDimStyleTableRecord> OdDbDimStyleTableRecordPtr;
