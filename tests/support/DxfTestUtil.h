// Helpers shared by the DXF reader and writer tests: fixtures of data/dxf and
// comparisons of group streams.
#pragma once
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DxfTokenizer.h"
#include "support/DxfFixture.h"

namespace DxfTest
{
inline std::string fixtureBytes(const char* name)
{
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll().toStdString();
}

inline OdDbDatabasePtr load(const std::string& text)
{
  return odDbReadDxf(text.data(), text.size());
}

struct Group
{
  int code;
  std::string value;
};

inline std::vector<Group> groupsOf(const std::string& text)
{
  OdDxfTokenizer tokenizer(text.data(), text.size());
  std::vector<Group> groups;
  OdDxfGroupView group;
  while (tokenizer.next(group))
    groups.push_back({group.code, std::string(group.value)});
  return groups;
}

// Equal text, or numbers equal to the last bits a unit change leaves.
inline bool sameValue(const std::string& a, const std::string& b)
{
  if (a == b)
    return true;
  char* pEndA = nullptr;
  char* pEndB = nullptr;
  const double x = std::strtod(a.c_str(), &pEndA), y = std::strtod(b.c_str(), &pEndB);
  return *pEndA == 0 && *pEndB == 0 && pEndA != a.c_str() &&
         std::fabs(x - y) <= 1e-12 * std::fmax(1.0, std::fabs(x));
}

// The records of the type, as DXF text.
inline std::string recordsOf(const std::string& text, const char* type)
{
  std::string records;
  bool inside = false;
  for (const Group& group : groupsOf(text))
  {
    if (group.code == 0)
      inside = group.value == type;
    if (inside)
      records += std::to_string(group.code) + "\n" + group.value + "\n";
  }
  return records;
}

inline void expectSameGroups(const std::string& expected, const std::string& actual, const char* name)
{
  const std::vector<Group> a = groupsOf(expected), b = groupsOf(actual);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    ASSERT_TRUE(a[i].code == b[i].code && sameValue(a[i].value, b[i].value))
      << name << " group " << i << ": " << a[i].code << " " << a[i].value << " / " << b[i].code << " "
      << b[i].value;
  EXPECT_EQ(a.size(), b.size()) << name;
}

// The groups of the named section, as text; empty without one.
inline std::string sectionText(const std::string& text, const char* name)
{
  std::string out;
  bool inside = false;
  const std::vector<Group> groups = groupsOf(text);
  for (std::size_t i = 0; i < groups.size(); ++i)
  {
    inside = inside || (groups[i].code == 2 && groups[i].value == name && i > 0 && groups[i - 1].value == "SECTION");
    if (!inside)
      continue;
    out += std::to_string(groups[i].code) + "\n" + groups[i].value + "\n";
    if (groups[i].code == 0 && groups[i].value == "ENDSEC")
      break;
  }
  return out;
}

// The file read, written and read again gives its groups and then the same
// bytes again.
inline void expectRoundTrip(const char* name)
{
  const std::string original = fixtureBytes(name);
  const OdDbDatabasePtr pDb = load(original);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  expectSameGroups(original, written, name);
  const OdDbDatabasePtr pAgain = load(written);
  EXPECT_TRUE(odDbWriteDxf(*pAgain, pAgain->originalFileVersion()) == written) << name;
}
// data/dxf/<name> holds what the writer wrote before; the oracle script has
// ezdxf read and audit it. Output that differs goes beside the test program
// to be checked and copied.
inline void expectGolden(const char* name, const std::string& written)
{
  EXPECT_TRUE(DbTest::sameAsGolden(name, written)) << name;
}
} // namespace DxfTest
