// The value family ezdxf reads for every DXF group code from 0, read from
// data/text/dxf_code_families.txt (tests/sdk/oracles/dxfcode_oracle.py): one
// letter a code, p point, b binary, h handle or pointer, B bool, s int16,
// l int32, q int64, d double, t text.
#pragma once
#include <string>

#include "support/OracleTable.h"

// The letters by code, code 0 first.
inline std::string dxfOracleFamilies()
{
  std::string families;
  for (const OracleRecord& r : oracleRecords("dxf_code_families.txt"))
  {
    EXPECT_EQ(r.integer(0), static_cast<long long>(families.size())) << "the codes are not in order";
    families += r.text(1);
  }
  return families;
}
