// Expected texts of the Windows runtime replacements from Python, written into
// data/text/stdlib_itow.txt (_itow's texts by value and radix) and
// data/text/stdlib_case.txt (a text of letters that map one to one between
// the cases, and its upper and lower forms) by tests/core/oracles/stdlib_oracle.py.
#pragma once
#include <string>
#include <vector>

#include <QtCore/QString>

#include "support/OracleTable.h"

namespace Win32StdLibOracle
{
struct ItowCase
{
  int value;
  int radix;
  std::wstring text;
};

inline std::wstring wide(const std::string& utf8)
{
  return QString::fromStdString(utf8).toStdWString();
}

inline std::vector<ItowCase> itowCases()
{
  return oracleTable<ItowCase>("stdlib_itow.txt", [](const OracleRecord& r) {
    return ItowCase{int(r.integer(0)), int(r.integer(1)), wide(r.text(2))};
  });
}

// mixed, upper, lower.
inline std::wstring caseText(const std::string& name)
{
  return wide(oracleNamed("stdlib_case.txt", name).text(1));
}
} // namespace Win32StdLibOracle
