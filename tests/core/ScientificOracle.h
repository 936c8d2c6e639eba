// The scientific texts of lengths that have no feet, inches or fraction form,
// as Python's '%.*E' writes them, read from data/text/scientific_texts.txt
// (tests/core/oracles/scientific_oracle.py).
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace ScientificOracle
{
struct Text
{
  double value;
  int prec;
  std::string text;
};

inline std::vector<Text> texts()
{
  return oracleTableOf("scientific_texts.txt", &Text::value, &Text::prec, &Text::text);
}
} // namespace ScientificOracle
