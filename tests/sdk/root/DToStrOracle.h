// Expected texts of odDToStr, C's printf forms as Python writes them with the
// exponents widened, read from data/text/dtostr_texts.txt
// (tests/sdk/oracles/dtostr_oracle.py).
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

struct DToStrCase
{
  double value;
  char format;
  int precision;
  std::string text;
};

inline std::vector<DToStrCase> dToStrCases()
{
  return oracleTable<DToStrCase>("dtostr_texts.txt", [](const OracleRecord& r) {
    return DToStrCase{r.number(0), r.text(1)[0], int(r.integer(2)), r.text(3)};
  });
}
