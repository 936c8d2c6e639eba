// The units formatter's oracle tables, written into data/text/ by
// tests/core/oracles/units_oracle.py: units_lengths.txt and units_angles.txt
// (formats), units_typed_lengths.txt (typed texts), units_ezdxf_decimals.txt
// (decimal texts as ezdxf writes them with DIMZIN).
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

// Columns 0 to 5 of a format table, in field order. The angle and the length tables share this row
// type, so a change to it touches both.
struct UnitsOracleFormat
{
  double value;
  int units;
  int prec;
  int dimzin;
  int unitmode;
  std::string text;
};

struct UnitsOracleTyped
{
  std::string text;
  bool ok;
  // Read from its column whatever the flag says, so a refused text has a value here too.
  double value;
};

struct UnitsOracleDecimal
{
  double value;
  int prec;
  int dimzin;
  char decsep;
  std::string text;
};

// The caller names the file. Columns are picked by position, so a column moved in the table has to
// be moved here as well.
inline std::vector<UnitsOracleFormat> unitsOracleFormats(const char* table)
{
  return oracleTable<UnitsOracleFormat>(table, [](const OracleRecord& r) {
    return UnitsOracleFormat{r.number(0), int(r.integer(1)), int(r.integer(2)),
                             int(r.integer(3)), int(r.integer(4)), r.text(5)};
  });
}

inline std::vector<UnitsOracleTyped> unitsOracleTypedLengths()
{
  return oracleTable<UnitsOracleTyped>("units_typed_lengths.txt", [](const OracleRecord& r) {
    return UnitsOracleTyped{r.text(0), r.flag(1), r.number(2)};
  });
}

inline std::vector<UnitsOracleDecimal> unitsOracleEzdxfDecimals()
{
  return oracleTable<UnitsOracleDecimal>("units_ezdxf_decimals.txt", [](const OracleRecord& r) {
    // Only the first character of column 3 becomes the separator.
    return UnitsOracleDecimal{r.number(0), int(r.integer(1)), int(r.integer(2)), r.text(3)[0], r.text(4)};
  });
}
