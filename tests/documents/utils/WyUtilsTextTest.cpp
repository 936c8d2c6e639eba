// Result buffers ordered, colours as short text and back, lists joined, and
// LISP typed by the user evaluated to text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include "cm/CmColor.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeUnitsFormatter.h"
#include "support/GeConstants.h"
#include "support/ResBufChain.h"

namespace
{
// Checks how CWyUtils turns values into text and ranks them: result buffers compared, colours
// written and read back, lists joined, and typed LISP turned into its result's text. Most tests
// walk a table of inputs and expected answers, with ResBufChain building the buffers. In the LISP
// tests the fake host records each expression it is handed and returns a prepared result, so they
// cover which expressions are passed on and how a result is rendered, not the evaluation itself.
// Rendering in a drawing's units needs that drawing to be added to the host's documents and
// activated first.
OdCmColor indexColour(int index)
{
  OdCmColor colour;
  colour.setColorIndex(OdInt16(index));
  return colour;
}

// Components must lie in 0 to 255, as the cast would wrap 256 to 0.
OdCmColor trueColour(int red, int green, int blue)
{
  OdCmColor colour;
  colour.setRGB(OdUInt8(red), OdUInt8(green), OdUInt8(blue));
  return colour;
}

std::string colourText(const OdCmColor& colour)
{
  return CWyString(CWyUtils::ConvertColorToString(colour)).utf8_str();
}

// Comparison functions may return any magnitude, so only the direction of their results is
// compared.
int sign(int value)
{
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Qt's collator ignores numeric mode in the C locale, which the suites run
// in; texts are compared in an English one while this lives.
class EnglishDefaultLocale
{
public:
  EnglishDefaultLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~EnglishDefaultLocale() { QLocale::setDefault(m_previous); }

private:
  // A default-constructed QLocale copies the current default, and members are initialised before
  // the constructor's body runs, so this holds the locale from before the switch. The destructor
  // puts it back even when a fatal assertion leaves the test early.
  const QLocale m_previous;
};
} // namespace

TEST(WyUtilsText, CompareResBufOrdersNumbersTypesAndTexts)
{
  // Has to be a named object: an unnamed temporary would restore the old locale at the end of this
  // statement.
  const EnglishDefaultLocale english;
  struct Case
  {
    const char* what;
    ResBufChain a;
    ResBufChain b;
    int order;
  };
  // Numbers of any width compare by value with a tolerance of 1e-10: 2.00000000001 is 1e-11 away
  // from 2 and ties with it. A text against a number goes by type code alone, so the string 0
  // ranks above the real 99. A null chain ranks below one with content.
  const Case cases[] = {
    {"both null", ResBufChain(), ResBufChain(), 0},
    {"null first", ResBufChain(), ResBufChain().integer(OdResBuf::kRtInt16, 1), -1},
    {"null second", ResBufChain().integer(OdResBuf::kRtInt16, 1), ResBufChain(), 1},
    {"real within 1e-10 of a 16-bit 2", ResBufChain().real(OdResBuf::kRtDouble, 2.00000000001),
     ResBufChain().integer(OdResBuf::kRtInt16, 2), 0},
    {"a 16-bit 3 equals a real 3", ResBufChain().integer(70, 3), ResBufChain().real(40, 3.0), 0},
    {"32-bit below 8-bit", ResBufChain().integer(90, -200), ResBufChain().integer(280, 5), -1},
    {"real above 32-bit", ResBufChain().real(OdResBuf::kRtDouble, 2.5), ResBufChain().integer(OdResBuf::kRtInt32, 2), 1},
    {"a string and a real by type code", ResBufChain().string(OdResBuf::kRtString, L"0"),
     ResBufChain().real(OdResBuf::kRtDouble, 99), 1},
    {"a real and a string by type code", ResBufChain().real(OdResBuf::kRtDouble, 99),
     ResBufChain().string(OdResBuf::kRtString, L"0"), -1},
    {"numeric, case-insensitive collation", ResBufChain().string(OdResBuf::kRtString, L"item10"),
     ResBufChain().string(OdResBuf::kRtString, L"Item9"), 1},
    {"equal texts but for case", ResBufChain().string(OdResBuf::kRtString, L"ABC"),
     ResBufChain().string(OdResBuf::kRtString, L"abc"), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sign(CWyUtils::CompareResBuf(c.a.m_pFirst, c.b.m_pFirst)), c.order) << c.what;
}

TEST(WyUtilsText, CompareResBufCollatesTheWholeChainsText)
{
  // The default locale's numeric collation is the oracle for texts.
  const EnglishDefaultLocale english;
  // Taken after the switch above, so this is the English default. The braces matter too: with
  // parentheses the line would declare a function.
  QCollator collator{QLocale()};
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const ResBufChain a = ResBufChain().string(OdResBuf::kRtString, L"x").integer(OdResBuf::kRtInt16, 10);
  const ResBufChain b = ResBufChain().string(OdResBuf::kRtString, L"x").integer(OdResBuf::kRtInt16, 9);
  // The items of a chain are joined by a space before they are collated, so these chains compare
  // as "x 10" and "x 9".
  EXPECT_EQ(sign(CWyUtils::CompareResBuf(a.m_pFirst, b.m_pFirst)),
            sign(collator.compare(QStringLiteral("x 10"), QStringLiteral("x 9"))));
  // The check against the collator alone would also hold if both sides ignored numeric mode and
  // put 10 before 9. This one fixes the direction.
  EXPECT_GT(CWyUtils::CompareResBuf(a.m_pFirst, b.m_pFirst), 0);
}

TEST(WyUtilsText, ColourTextsReadAndWrite)
{
  // A colour that none of the readable rows describes, so that getting it back can only mean the
  // text was refused.
  const OdCmColor fallback = trueColour(1, 2, 3);
  struct Case
  {
    const wchar_t* text;
    OdCmColor expected;
  };
  OdCmColor indexZero;
  // Index 0 is set up through the raw colour value. Reading the text 0 and writing this colour
  // both have to agree with it.
  indexZero.setColor(0xC3000000u);
  // A plain number must be an index from 0 to 255. The RGB prefix is accepted in either case and
  // needs exactly three components, none empty and none above 255. Everything else gives the
  // fallback, the empty text included.
  const Case cases[] = {
    {L"7", indexColour(7)},
    {L"0", indexZero},
    {L"255", indexColour(255)},
    {L"rgb:10,20,30", trueColour(10, 20, 30)},
    {L"RGB:255,128,0", trueColour(255, 128, 0)},
    {L"256", fallback},
    {L"-1", fallback},
    {L"1,2", fallback},
    {L"RGB:1,2", fallback},
    {L"RGB:1,,3", fallback},
    {L"RGB:1,2,256", fallback},
    {L"RGB:1,2,3,4", fallback},
    {L"RGB:", fallback},
    {L"", fallback},
    {L"x", fallback},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(CWyUtils::ConvertStringToColor(OdString(c.text), fallback) == c.expected)
      << CWyString(c.text).utf8_str();

  EXPECT_EQ(colourText(indexColour(7)), "7");
  EXPECT_EQ(colourText(indexZero), "0");
  EXPECT_EQ(colourText(trueColour(255, 128, 0)), "RGB:255,128,0");
  OdCmColor byLayer;
  EXPECT_EQ(colourText(byLayer), "RGB:0,0,0") << "only index colours are written as an index";
  // The default colour above is left out of this round trip because its text, RGB:0,0,0, reads
  // back as the true colour black.
  for (const OdCmColor& colour : {indexColour(7), indexColour(1), indexZero, trueColour(255, 128, 0), trueColour(0, 0, 0)})
    EXPECT_TRUE(CWyUtils::ConvertStringToColor(CWyUtils::ConvertColorToString(colour), fallback) == colour)
      << colourText(colour);
}

TEST(WyUtilsText, ConvertFromArrayJoins)
{
  // The empty middle item must keep both of its separators, so that the number of items can still
  // be told from the joined text.
  const std::vector<CWyString> items = {CWyString(L"a"), CWyString(L""), CWyString(L"c")};
  EXPECT_EQ(CWyUtils::ConvertFromArray(items, CWyString(L", ")).utf8_str(), "a, , c");
  // An empty separator is replaced by a semicolon; the items are not run together.
  EXPECT_EQ(CWyUtils::ConvertFromArray(items, CWyString()).utf8_str(), "a;;c");
  EXPECT_EQ(CWyUtils::ConvertFromArray({}, CWyString(L";")).utf8_str(), "");
  EXPECT_EQ(CWyUtils::ConvertFromArray({CWyString(L"one")}, CWyString(L"|")).utf8_str(), "one");
}

TEST(WyUtilsText, TypedLispIsEvaluatedToText)
{
  CWyFakeHost host;
  struct Case
  {
    const wchar_t* expression;
    ResBufChain value;
    bool evaluated;
    // The code to be returned. It is kOk when the value was rendered, when nothing came back and
    // when the expression was not passed on; otherwise it is the type code of the first result
    // buffer.
    int result;
    // The text afterwards. "before" means that the output argument was left untouched, which
    // differs from an empty string result: that one clears it.
    const char* text;
  };
  // An expression is passed on if it starts with an exclamation mark or is a parenthesised form
  // that is closed. "(+ 1 2" is held back, while "!(" goes through, as parentheses are not
  // balanced after the mark. Lists, nil, T, void and error codes are reported by code and not as
  // text. Backslashes in string results are doubled.
  const Case cases[] = {
    {L"", ResBufChain(), false, WyResult::kOk, "before"},
    {L"(+ 1 2", ResBufChain().integer(OdResBuf::kRtInt16, 3), false, WyResult::kOk, "before"},
    {L"abc", ResBufChain().integer(OdResBuf::kRtInt16, 3), false, WyResult::kOk, "before"},
    {L"(+ 1 2)", ResBufChain().integer(OdResBuf::kRtInt16, 3), true, WyResult::kOk, "3"},
    {L"!x", ResBufChain().string(OdResBuf::kRtString, L"a\\b"), true, WyResult::kOk, "a\\\\b"},
    {L"!(", ResBufChain().real(OdResBuf::kRtDouble, 1.5), true, WyResult::kOk, "1.5"},
    {L"(list 1 2)",
     ResBufChain().add(OdResBuf::kRtListBeg).integer(OdResBuf::kRtInt16, 1).integer(OdResBuf::kRtInt16, 2).add(OdResBuf::kRtListEnd),
     true, OdResBuf::kRtListBeg, "before"},
    {L"(quote \"\")", ResBufChain().string(OdResBuf::kRtString, L""), true, WyResult::kOk, ""},
    {L"(f)", ResBufChain().add(OdResBuf::kRtNil), true, OdResBuf::kRtNil, "before"},
    {L"(f)", ResBufChain().add(OdResBuf::kRtT), true, OdResBuf::kRtT, "before"},
    {L"(f)", ResBufChain().add(OdResBuf::kRtVoid), true, OdResBuf::kRtVoid, "before"},
    {L"(f)", ResBufChain().add(WyResult::kFailed), true, WyResult::kFailed, "before"},
    {L"(f)", ResBufChain(), true, WyResult::kOk, "before"},
  };
  for (const Case& c : cases)
  {
    // The host is shared by all rows, so expressions recorded by the previous row must go before
    // the count below means anything.
    host.services.m_expressions.clear();
    host.services.m_expressionResult = c.value.m_pFirst;
    CWyString result(L"before");
    EXPECT_EQ(CWyUtils::GetEvaluatedLispExpressionResult(CWyString(c.expression), result), c.result)
      << CWyString(c.expression).utf8_str();
    EXPECT_EQ(result.utf8_str(), c.text) << CWyString(c.expression).utf8_str();
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(host.services.m_expressions.size(), c.evaluated ? 1u : 0u);
    if (c.evaluated)
    {
      EXPECT_EQ(host.services.m_expressions.front().utf8_str(), CWyString(c.expression).utf8_str());
    }
  }
  // The defaults, but hidden commands allowed.
  const CWySystemServices::CWyExpressionParserData& o = host.services.m_expressionOptions;
  // These are the options recorded by the rows above. The two arrays are compared by position, so
  // a flag added here needs its expected value at the same place below.
  const bool flags[] = {o.m_bSystemOutputSuppressed, o.m_bCommandOutputSuppressed, o.m_bCommandNamesSuppressed,
                        o.m_bLISPIgnored, o.m_bMacroSymbolsIgnored, o.m_bHistoryDisabled,
                        o.m_bSelectionSetModificationsProhibited, o.m_bDoubleQuotesIgnored,
                        o.m_bHiddenCommandAllowed, o.m_bUCS, o.m_bLispResultWanted, o.m_bWhiteSpaceIgnored,
                        o.m_bContinuousCommand};
  const bool expected[] = {false, false, false, false, true, false, false, true, true, false, true, false, false};
  EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), std::begin(expected)));
  EXPECT_EQ(o.m_nReserved, 0);
}

TEST(WyUtilsText, LispIsRefusedOnlyWhereALineBreakWouldEndIt)
{
  // The command line ends an expression at a line break outside every open
  // parenthesis, string and comment, and runs the rest as a command.
  CWyFakeHost host;
  // With one fixed result for all rows, the text 3 shows that the expression was run and "before"
  // that it was not.
  host.services.m_expressionResult = ResBufChain().integer(OdResBuf::kRtInt16, 3).m_pFirst;
  // In (f "\")" the escaped quote keeps the string open, so its parenthesis does not close the
  // form and the break after it is still inside. In (f ;) the parenthesis belongs to the comment:
  // the first break ends the comment, the next parenthesis closes the form, and the second break
  // is then outside. After an exclamation mark there is no enclosing form, so a break is refused
  // wherever it stands. A tab is not a break.
  const struct
  {
    const wchar_t* expression;
    bool refused;
  } cases[] = {
    {L"(progn\n(f))", false},
    {L"(f\r\n1)", false},
    {L"(a\x01)", false},
    {L"(\x7f)", false},
    {L"(f\t1)", false},
    {L"(f \"a\nb\")", false},
    {L"(f ;note\n1)", false},
    {L"(f \"\\\")\"\n)", false},
    {L"(f)\n(g)", true},
    {L"(f))\n_ERASE ALL\n(g)", true},
    {L"(f \"a\")\n(g)", true},
    {L"(f ;)\n)\n(g)", true},
    {L"(f)\u2028(g)", true},
    {L"(f)\x03(g)", true},
    {L"!x\n(g)", true},
    {L"!x\u2028(g)", true},
    {L"!x\x01", true},
    {L"!x\ty", false},
  };
  for (const auto& c : cases)
  {
    host.services.m_expressions.clear();
    CWyString result(L"before");
    // A refusal is reported as kFailed, unlike an unclosed form, which is held back with kOk.
    EXPECT_EQ(CWyUtils::GetEvaluatedLispExpressionResult(CWyString(c.expression), result),
              c.refused ? WyResult::kFailed : WyResult::kOk)
      << CWyString(c.expression).utf8_str();
    EXPECT_EQ(result.utf8_str(), c.refused ? "before" : "3") << CWyString(c.expression).utf8_str();
    EXPECT_EQ(host.services.m_expressions.size(), c.refused ? 0u : 1u) << CWyString(c.expression).utf8_str();
  }
}

TEST(WyUtilsText, LispResultsUseTheActiveDrawingsUnits)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeUnitsFormatter formatter;
  // The links are made by hand in both directions: the formatter reads its settings from the
  // database, and the database hands out the formatter.
  formatter.SetWyDatabase(pDb.get());
  pDb->m_pUnitsFormatter = &formatter;
  CWyFakeDocument document;
  document.m_pDatabase = pDb.get();

  // Any object with a handle in this drawing would do as the entity; the model space is there from
  // the start.
  const OdDbObjectId named = pDb->getModelSpaceId();
  ResBufChain value;
  value.point(OdResBuf::kRtPoint3d, OdGePoint3d(1, 2, 3))
    .real(OdResBuf::kRtAngle, kPi / 2)
    .real(OdResBuf::kRtOrient, kPi);
  // An entity name travels as the text of its handle, which has to be looked up in the active
  // drawing to get the id back.
  value.add(OdResBuf::kRtEntName).m_pLast->setString(named.getHandle().ascii());
  value.add(OdResBuf::kRtPickSet).m_pLast->setInt64(0x2a);
  host.services.m_expressionResult = value.m_pFirst;
  const auto evaluated = [] {
    CWyString result;
    EXPECT_EQ(CWyUtils::GetEvaluatedLispExpressionResult(CWyString(L"(f)"), result), WyResult::kOk);
    return result.utf8_str();
  };
  // The entity name of the programming interface: 0, then the id's value.
  const std::array<OdUInt64, 2> pair = {0, OdUInt64(std::uintptr_t(static_cast<OdDbStub*>(named)))};
  // The expected name is produced by the formatter itself, because it contains a pointer value
  // that changes from run to run.
  CWyString name;
  CWyUnitsFormatter::NameToString(name, pair.data());
  // The selection set number is written in hexadecimal, 0x2a as 2a, and the text has its brackets
  // and spaces escaped as in HTML.
  const std::string pickSet = " &lt;Selection&nbsp;set:&nbsp;2a&gt;";

  EXPECT_EQ(evaluated(), "1.0000,2.0000,3.0000 90.0000 180.0000 0x0000000000000000;0x0000000000000000" + pickSet)
    << "no active drawing: default units, and no drawing to find the handle in";

  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  // Architectural inches; radians measured from a base at 90 degrees.
  pDb->setLUNITS(4);
  pDb->setLUPREC(0);
  pDb->setAUNITS(3);
  pDb->setAUPREC(2);
  // The angle is measured from the base, pi/2 - pi/2 = 0, and gives 0.00r. The orientation ignores
  // the base, so pi stays 3.14r.
  pDb->setANGBASE(kPi / 2);
  EXPECT_EQ(evaluated(), "1\",2\",3\" 0.00r 3.14r " + std::string(name.utf8_str()) + pickSet);
  // Decimal with two digits; grads measured clockwise from a base at 180 degrees.
  pDb->setLUNITS(2);
  pDb->setLUPREC(2);
  pDb->setAUNITS(2);
  pDb->setAUPREC(1);
  pDb->setANGBASE(kPi);
  // Clockwise from pi to pi/2 is a quarter turn, which is 100.0g. The orientation ignores
  // direction as well as base, so pi is 200.0g.
  pDb->setANGDIR(1);
  EXPECT_EQ(evaluated(), "1.00,2.00,3.00 100.0g 200.0g " + std::string(name.utf8_str()) + pickSet);
}
