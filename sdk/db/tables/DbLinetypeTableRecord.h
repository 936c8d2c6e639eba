// A linetype: its name, description and dash pattern.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"

class SDK_EXPORT OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

public:
  OdString comments() const { return m_comments; }
  void setComments(const OdString& comments) { m_comments = comments; }
  // Dashes are positive, gaps negative, dots 0.
  int numDashes() const { return int(m_dashes.size()); }
  void setNumDashes(int count) { m_dashes.resize(std::size_t(count < 0 ? 0 : count), 0.0); }
  double dashLengthAt(int index) const { return m_dashes.at(std::size_t(index)); }
  void setDashLengthAt(int index, double length);
  // The sum of the dashes' absolute lengths, kept as set.
  double patternLength() const { return m_patternLength; }
  void setPatternLength(double length);

private:
  OdString m_comments;
  std::vector<double> m_dashes;
  double m_patternLength = 0.0;
};

typedef OdSmartPtr<OdDbLinetypeTableRecord> OdDbLinetypeTableRecordPtr;
