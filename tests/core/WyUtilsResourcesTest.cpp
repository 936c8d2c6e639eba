/*
 * Runs three text functions of CWyUtilsResources over tables of input and expected text, one table
 * per function.
 */
#include <cstddef>

#include "core/WyUtilsResources.h"

namespace
{
struct Case
{
  const char* text;
  const char* expected;
};

// N is deduced from the table, so rows can be added without keeping a count in step.
template <std::size_t N>
void expectEach(QString (*convert)(const QString&), const Case (&cases)[N])
{
  for (const Case& c : cases)
    EXPECT_EQ(convert(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
} // namespace

TEST(WyUtilsResources, ResourceStringSimplified)
{
  const Case cases[] = {
    {"Hello, World 2", "hello-world-2"},
    {"  Leading and trailing  ", "leading-and-trailing"},
    {"a--b__c", "a-b-c"},
    {"!?,.;", ""},
    {"", ""},
    {"ABC123", "abc123"},
    {"Stra\xc3\x9f" "e", "stra-e"}, // non-ASCII letters are separators too
  };
  expectEach(&CWyUtilsResources::resourceStringSimplified, cases);
}

TEST(WyUtilsResources, ResourceStringUrl4PList)
{
  // The prefix is dropped only at the very start and in lower case.
  const Case cases[] = {
    {"www.example.com", "example.com"},
    {"http://www.example.com", "http://www.example.com"},
    {"WWW.example.com", "WWW.example.com"},
    {"www.", ""},
    {"example.com", "example.com"},
  };
  expectEach(&CWyUtilsResources::resourceStringUrl4PList, cases);
}

TEST(WyUtilsResources, ResourceStringUrl4PListReversed)
{
  // Empty parts between dots keep their place: a..b is a, nothing, b and turns into b..a, and
  // .lead into lead. with the dot at the end.
  const Case cases[] = {
    {"www.example.com", "com.example"},
    {"a..b", "b..a"},
    {"www.a.b.c", "c.b.a"},
    {"", ""},
    {"single", "single"},
    {".lead", "lead."},
  };
  expectEach(&CWyUtilsResources::resourceStringUrl4PListReversed, cases);
}
