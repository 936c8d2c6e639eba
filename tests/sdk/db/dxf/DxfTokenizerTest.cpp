// The DXF group tokenizer: line ends, codes and the errors of bad text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/dxf/DxfTokenizer.h"
#include "support/ErrorOf.h"

namespace
{
using Groups = std::vector<std::pair<int, std::string>>;

// Reads until next() returns false. Each value is copied into a string, because the view points
// into the text the tokenizer was given. An error thrown on the way goes on to the caller.
Groups groupsOf(const std::string& text)
{
  OdDxfTokenizer tokenizer(text.data(), text.size());
  Groups groups;
  OdDxfGroupView group;
  while (tokenizer.next(group))
    groups.emplace_back(group.code, std::string(group.value));
  return groups;
}

struct GoodCase
{
  const char* name;
  std::string text;
  Groups groups;
};

// Blanks and tabs are dropped around a code but stay in a value: "  10" gives 10, while " 1.5 "
// keeps both spaces.
const GoodCase kGoodCases[] = {
  {"line feeds", "0\nSECTION\n2\nHEADER\n", {{0, "SECTION"}, {2, "HEADER"}}},
  {"carriage return and line feed", "0\r\nSECTION\r\n2\r\nHEADER\r\n", {{0, "SECTION"}, {2, "HEADER"}}},
  {"no line end after the last value", "0\nEOF", {{0, "EOF"}}},
  {"blanks around the code, kept in the value", "  10\n 1.5 \n\t999\t\nx\n", {{10, " 1.5 "}, {999, "x"}}},
  {"negative and largest codes", "-5\nA\n32767\nB\n-32768\nC\n", {{-5, "A"}, {32767, "B"}, {-32768, "C"}}},
  {"empty values", "1\n\n1\r\n\r\n", {{1, ""}, {1, ""}}},
  {"no text", "", {}},
};

struct BadCase
{
  const char* name;
  std::string text;
  OdResult code;
  std::size_t line; // the line the error names
};

const BadCase kBadCases[] = {
  {"a word as code", "0\nSECTION\nSECTION\n2\n", eDxfSyntax, 3},
  {"a code with a fraction", "10.0\n1\n", eDxfSyntax, 1},
  {"an empty code line", "\n0\n", eDxfSyntax, 1},
  {"a code beyond 16 bits", "32768\nA\n", eDxfSyntax, 1},
  {"a code of six digits", "000001\nA\n", eDxfSyntax, 1},
  {"a sign alone", "-\nA\n", eDxfSyntax, 1},
  {"an odd number of lines", "0\nSECTION\n2\n", eEndOfFile, 3},
  {"a code as the last line without a line end", "0\nA\n0", eEndOfFile, 3},
};
} // namespace

TEST(DxfTokenizer, SplitsLinesIntoGroups)
{
  for (const GoodCase& c : kGoodCases)
    EXPECT_EQ(groupsOf(c.text), c.groups) << c.name;
}

TEST(DxfTokenizer, NamesTheLineOfBadText)
{
  for (const BadCase& c : kBadCases)
  {
    // Declared outside the try block so that line() can still be asked once next() has thrown.
    OdDxfTokenizer tokenizer(c.text.data(), c.text.size());
    OdDxfGroupView group;
    try
    {
      while (tokenizer.next(group))
      {
      }
      ADD_FAILURE() << c.name << ": no error";
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), c.code) << c.name;
      EXPECT_EQ(tokenizer.line(), c.line) << c.name;
      const OdString expected = OdString().format(L"DXF line %u:", unsigned(c.line));
      EXPECT_EQ(error.description().find(expected.c_str()), 0) << c.name;
    }
  }
}

TEST(DxfTokenizer, ValuesPointIntoTheGivenBytes)
{
  const std::string text = "1\nabc\n";
  OdDxfTokenizer tokenizer(text.data(), text.size());
  OdDxfGroupView group;
  ASSERT_TRUE(tokenizer.next(group));
  // The offset 2 skips the code line "1\n".
  EXPECT_EQ(group.value.data(), text.data() + 2);
  EXPECT_FALSE(tokenizer.next(group));
  EXPECT_TRUE(tokenizer.atEnd());
}
