// Where the next token at the front of a command-line text ends: macro
// symbols, quotes, the repeat prefix, LISP expressions and variables, DIESEL
// expressions, and texts that end before the token does.
#include <QtCore/QString>

#include <string>

#include <gtest/gtest.h>

#include "commands/WyExpressionParser.h"
#include "support/OracleTable.h"

namespace
{
CWyString text16(const std::u16string& text)
{
  return CWyString(QString::fromUtf16(text.data(), static_cast<int>(text.size())));
}

std::u16string utf16Of(const CWyString& text)
{
  const QString& master = text;
  return master.toStdU16String();
}

struct TokenCase
{
  const char16_t* text;
  const char* flags; // letters of the flags set: W, M, Q, R, L
  const char16_t* token;
};

bool has(const char* flags, char flag)
{
  return std::string(flags).find(flag) != std::string::npos;
}

const TokenCase kTokenCases[] = {
  // A blank ends a word and stays with it; without an end there is no token.
  {u"LINE 0,0 ", "", u"LINE "},
  {u"LINE", "", u""},
  {u"LINE\n0,0", "", u"LINE\n"},
  {u"LINE\n", "W", u"LINE\n"},
  {u"LINE 0,0\n", "W", u"LINE 0,0\n"},
  {u"", "", u""},
  // Carets: one caret and one character; a caret inside a word ends it.
  {u"^C^CLINE", "", u"^C"},
  {u"ab^C", "", u"ab"},
  {u"^^", "", u"^"},
  {u"^C^C ", "M", u"^C^C "},
  // The repeat prefix, compared without case, unless R.
  {u"*^C^CLINE", "", u"*^C"},
  {u"*^c^cLINE", "", u"*^c"},
  {u"*^C^CLINE", "R", u"*"},
  {u"*^C^", "", u"*"},
  {u"*^C^CLINE ", "M", u"*^C^CLINE "},
  // Semicolon and tab: alone a token, else the start of the next.
  {u";x", "", u";"},
  {u"ab;c", "", u"ab"},
  {u"ab;c ", "M", u"ab;c "},
  {u"\tb", "", u"\t"},
  {u"a\tb", "", u"a"},
  {u"a\tb\n", "W", u"a\tb\n"},
  // A backslash alone at the start; elsewhere a plain character.
  {u"\\x", "", u"\\"},
  {u"a\\b ", "", u"a\\b "},
  {u"\\x ", "M", u"\\x "},
  {u"\\", "", u"\\"},
  // Quotes group unless Q, and only from the first character on.
  {u"\"a b\" x", "", u"\"a b\" "},
  {u"\"a b\" x", "Q", u"\"a "},
  {u"a\"b c\" ", "", u"a\"b "},
  {u"\"a;b\tc\" ", "", u"\"a;b\tc\" "},
  {u"\"a\\\" b\" ", "", u"\"a\\\" b\" "},
  {u"\"a b", "", u""},
  {u"\"a\nb\" ", "", u"\"a\nb\" "},
  // Dollar tokens: $P, $M= with its DIESEL expression, or the start of the next.
  {u"$M=$(if,1,a) ", "", u"$M=$(if,1,a) "},
  {u"$M=$(if,$(eq,1,1),\"a b\")\nx", "", u"$M=$(if,$(eq,1,1),\"a b\")\n"},
  {u"$M=x ", "", u"$M=x "},
  {u"$M=$(if", "", u"$M="},
  {u"$Px", "", u"$P"},
  {u"$px", "", u"$p"},
  {u"ab$P", "", u"ab"},
  // LISP: a complete expression alone gets one blank; what follows ends it.
  {u"(+ 1 2)", "", u"(+ 1 2) "},
  {u"(+ 1 2", "", u""},
  {u"(+ 1 2)(x", "", u"(+ 1 2)"},
  {u"(a)(b)", "", u"(a)(b) "},
  {u"'(1 2) x", "", u"'(1 2)"},
  {u"(princ \")\") ", "", u"(princ \")\")"},
  {u"(a)b ", "M", u"(a)b "},
  {u"(a", "M", u""},
  {u"(a b", "L", u"(a "},
  {u"(+ 1 2)", "L", u"(+ "},
  {u"(+)", "L", u""},
  {u"!abc def", "", u"!abc "},
  {u"!abc", "", u""},
  {u"!abc", "L", u""},
  {u"!a!b x", "", u"!a!b "},
  // Characters beyond the basic plane and embedded NULs are plain.
  {u"\U0001D11Ex ", "", u"\U0001D11Ex "},
};

TEST(WyExpressionParserText, ExtractTokenCutsTheTableOfCases)
{
  for (const TokenCase& tc : kTokenCases)
  {
    const CWyString token = CWyExpressionParser::ExtractToken(text16(tc.text), has(tc.flags, 'W'), has(tc.flags, 'M'),
                                                              has(tc.flags, 'Q'), has(tc.flags, 'R'),
                                                              has(tc.flags, 'L'));
    EXPECT_EQ(utf16Of(token), std::u16string(tc.token)) << QString::fromUtf16(tc.text).toStdString() << " / "
                                                         << tc.flags;
  }
}

TEST(WyExpressionParserText, EmbeddedNulsAreOrdinaryCharacters)
{
  const std::u16string text(u"a\0b c", 5);
  EXPECT_EQ(utf16Of(CWyExpressionParser::ExtractToken(text16(text), false, false, false, false, false)),
            std::u16string(u"a\0b ", 4));
}

struct LispCase
{
  const char16_t* text;
  const char16_t* lisp;
  const char16_t* diesel;
};

const LispCase kLispCases[] = {
  {u"", u"", u""},
  {u"!abc def", u"!abc", u""},
  {u"!", u"!", u""},
  {u"!a1_b", u"!a1", u""},
  {u"(a (b) c) d", u"(a (b) c)", u""},
  {u"'(1 2) 3", u"'(1 2)", u""},
  {u"' (1)", u"", u""},
  {u"(a \")\" b)", u"(a \")\" b)", u""},
  {u"(a \"\\\")\" b)", u"(a \"\\\")\" b)", u""},
  {u"(a \"\\\\\")\" b)", u"(a \"\\\\\")", u""},
  {u"(a \"(\")", u"(a \"(\")", u""},
  {u"(a\\\"b\") c", u"(a\\\"b\")", u""},
  {u"(a\\) c", u"(a\\)", u""},
  {u"(a", u"", u""},
  {u"(a \")\"", u"", u""},
  {u"x(a)", u"", u""},
  {u"$(if,1,a) x", u"", u"$(if,1,a)"},
  {u"$(if,\")\",a)", u"", u"$(if,\")\",a)"},
  {u"$(if,$(eq,1,1),a)b", u"", u"$(if,$(eq,1,1),a)"},
  {u"$(if", u"", u""},
  {u"$x", u"", u""},
};

TEST(WyExpressionParserText, LispAndDieselExpressionsEndWhereTheyBalance)
{
  for (const LispCase& tc : kLispCases)
  {
    const CWyString text = text16(tc.text);
    EXPECT_EQ(utf16Of(CWyExpressionParser::ExtractLISPToken(text)), std::u16string(tc.lisp))
      << QString::fromUtf16(tc.text).toStdString();
    EXPECT_EQ(utf16Of(CWyExpressionParser::ExtractDIESELToken(text)), std::u16string(tc.diesel))
      << QString::fromUtf16(tc.text).toStdString();
  }
}

// Where guile's Scheme reader ends the expression at the front of generated
// texts with strings, escapes and unbalanced parentheses and quotes.
TEST(WyExpressionParserText, LispExpressionsEndWhereASchemeReaderEndsThem)
{
  for (const OracleRecord& record : oracleRecords("lisp_expression_ends.txt"))
  {
    const std::string text = record.text(0);
    const CWyString lisp = CWyExpressionParser::ExtractLISPToken(CWyString::from_utf8_str(text));
    EXPECT_EQ(lisp.getLength(), record.integer(1)) << text;
  }
}

TEST(WyExpressionParserText, CheckLISPBeginWantsAParenthesisOrAQuotedOne)
{
  EXPECT_TRUE(CWyExpressionParser::CheckLISPBegin(L"(a"));
  EXPECT_TRUE(CWyExpressionParser::CheckLISPBegin(L"'(a"));
  EXPECT_FALSE(CWyExpressionParser::CheckLISPBegin(L"'a"));
  EXPECT_FALSE(CWyExpressionParser::CheckLISPBegin(L" (a"));
  EXPECT_FALSE(CWyExpressionParser::CheckLISPBegin(L"'"));
  EXPECT_FALSE(CWyExpressionParser::CheckLISPBegin(L""));
}

// Deep nesting and long tokens are counted in one pass: no stack, no
// quadratic rescans.
TEST(WyExpressionParserText, DeepNestingAndLongTokensAreCutWhole)
{
  const std::u16string open(100000, u'('), close(100000, u')');
  const CWyString deep = text16(open + u"x" + close + u" y");
  EXPECT_EQ(CWyExpressionParser::ExtractLISPToken(deep).getLength(), 200001);
  EXPECT_EQ(CWyExpressionParser::ExtractToken(deep, false, false, false, false, false).getLength(), 200001);
  EXPECT_TRUE(CWyExpressionParser::ExtractLISPToken(text16(open + u"x" + close.substr(1))).isEmpty());

  const std::u16string word(1000000, u'a');
  EXPECT_EQ(CWyExpressionParser::ExtractToken(text16(word + u" b"), false, false, false, false, false).getLength(),
            1000001);
  EXPECT_TRUE(CWyExpressionParser::ExtractToken(text16(word), false, false, false, false, false).isEmpty());
}
} // namespace
