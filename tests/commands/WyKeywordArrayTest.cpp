// Keyword arrays: pairs in the order given, indexed access, and the display
// order of sortit, checked against Python's str.lower() and sorted().
#include <QtCore/QString>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/WyKeywordArray.h"
#include "support/OracleTable.h"

namespace
{
CWyString utf8(const std::string& text)
{
  return CWyString(QString::fromStdString(text));
}

std::vector<std::string> split(const std::string& list)
{
  std::vector<std::string> words;
  std::size_t from = 0;
  for (std::size_t bar; (bar = list.find('|', from)) != std::string::npos; from = bar + 1)
    words.push_back(list.substr(from, bar - from));
  words.push_back(list.substr(from));
  return words;
}

// Global forms are the local ones in upper case with a "_", so that a test
// sees the pairs stay together.
CWyKeywordArray arrayOf(const std::vector<std::string>& locals)
{
  CWyKeywordArray keywords;
  for (const std::string& local : locals)
    keywords.push_back(CWyString(L"_") + utf8(local).makeUpper(), utf8(local));
  return keywords;
}

std::vector<std::string> localsOf(const CWyKeywordArray& keywords)
{
  std::vector<std::string> locals;
  for (unsigned long i = 0; i < keywords.size(); ++i)
  {
    EXPECT_EQ(QString(keywords.global(i)), QString(CWyString(L"_") + CWyString(keywords.local(i)).makeUpper()));
    locals.push_back(QString(keywords.local(i)).toStdString());
  }
  return locals;
}

std::vector<std::string> sorted(const std::vector<std::string>& locals, const CWyString* pEnd)
{
  CWyKeywordArray keywords = arrayOf(locals);
  keywords.sortit(pEnd);
  return localsOf(keywords);
}
} // namespace

TEST(WyKeywordArray, PairsKeepTheirOrderAndAccessPastTheEndThrows)
{
  CWyKeywordArray keywords;
  keywords.push_back(CWyString(L"_Copy"), CWyString(L"Kopieren"));
  keywords.push_back(CWyString(L"_Exit"), CWyString(L"Beenden"));
  const CWyKeywordArray& constant = keywords;
  EXPECT_EQ(QString(constant.global(1)), QString("_Exit"));
  EXPECT_EQ(QString(constant.local(0)), QString("Kopieren"));
  EXPECT_EQ(QString(keywords.global(0)), QString("_Copy"));
  EXPECT_EQ(QString(keywords.local(1)), QString("Beenden"));
  EXPECT_THROW((void)keywords.global(2), std::out_of_range);
  EXPECT_THROW((void)constant.global(2), std::out_of_range);
  EXPECT_THROW((void)keywords.local(2), std::out_of_range);
  EXPECT_THROW((void)constant.local(1000000), std::out_of_range);
  EXPECT_THROW((void)CWyKeywordArray().global(0), std::out_of_range);
}

TEST(WyKeywordArray, SortCases)
{
  const CWyString exitMixed(L"eXiT");
  const CWyString empty;
  const struct
  {
    std::vector<std::string> locals;
    const CWyString* pEnd;
    std::vector<std::string> expected;
  } cases[] = {
    {{"Exit", "Undo", "Copy", "close"}, &exitMixed, {"close", "Copy", "Undo", "Exit"}},
    {{"Undo", "Exit", "Back"}, &exitMixed, {"Back", "Undo", "Exit"}},
    // A prefix sorts before the longer keyword; case does not count.
    {{"Undone", "undo", "UNDOALL", "Un"}, nullptr, {"Un", "undo", "UNDOALL", "Undone"}},
    // Without an end keyword the empty text is the end keyword.
    {{"", "Zoom", "All"}, nullptr, {"All", "Zoom", ""}},
    {{"", "Zoom", "All"}, &empty, {"All", "Zoom", ""}},
    // An end keyword that is none of them keeps the plain order.
    {{"b", "a"}, &exitMixed, {"a", "b"}},
    {{}, &exitMixed, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sorted(c.locals, c.pEnd), c.expected) << c.locals.size();
  CWyKeywordArray keywords = arrayOf({"b"});
  keywords.sortit(&exitMixed);
  EXPECT_EQ(QString(CWyKeywordArray::s_endString), QString("eXiT"));
  keywords.sortit(nullptr);
  EXPECT_EQ(QString(CWyKeywordArray::s_endString), QString());
}

TEST(WyKeywordArray, OrderAgreesWithPython)
{
  for (const OracleRecord& r : oracleRecords("keyword_order.txt"))
  {
    const std::string endText = r.text(0);
    const CWyString end = utf8(endText);
    EXPECT_EQ(sorted(split(r.text(1)), endText.empty() ? nullptr : &end), split(r.text(2))) << r.text(1);
  }
}

// std::sort needs a strict weak order: irreflexive, asymmetric, transitive,
// and "neither before the other" transitive too. Words are drawn from few
// letters so that prefixes, case variants and the end keyword come often.
// The same check finds the fault of a relation that counts a prefix as equal
// to the longer keyword, so that it can tell.
namespace
{
typedef std::pair<CWyString, CWyString> Pair;

template <class Less>
bool holdsAStrictWeakOrder(Less less)
{
  const char16_t letters[] = u"aAbBÖöΣσ";
  std::mt19937 rng(67);
  std::uniform_int_distribution<int> length(0, 3);
  std::uniform_int_distribution<int> letter(0, 7);
  const auto word = [&] {
    std::u16string text;
    for (int n = length(rng); n > 0; --n)
      text += letters[letter(rng)];
    return Pair(CWyString(), CWyString(QString::fromStdU16String(text)));
  };
  const auto equivalent = [&](const Pair& x, const Pair& y) { return !less(x, y) && !less(y, x); };
  for (int i = 0; i < 20000; ++i)
  {
    const Pair a = word(), b = word(), c = word();
    if (less(a, a) || (less(a, b) && less(b, a)) || (less(a, b) && less(b, c) && !less(a, c)) ||
        (equivalent(a, b) && equivalent(b, c) && !equivalent(a, c)))
      return false;
  }
  return true;
}

// Lower-cased units compared over the shorter length only.
bool prefixCountsAsEqual(const Pair& a, const Pair& b)
{
  const QString x = static_cast<const QString&>(a.second).toLower();
  const QString y = static_cast<const QString&>(b.second).toLower();
  for (int i = 0; i < std::min(x.size(), y.size()); ++i)
    if (x[i] != y[i])
      return x[i].unicode() < y[i].unicode();
  return false;
}
} // namespace

TEST(WyKeywordArray, OrderIsAStrictWeakOrder)
{
  const CWyString end(L"Ab");
  CWyKeywordArray().sortit(&end);
  EXPECT_TRUE(holdsAStrictWeakOrder(&sort_func));
  EXPECT_FALSE(holdsAStrictWeakOrder(&prefixCountsAsEqual));
}
