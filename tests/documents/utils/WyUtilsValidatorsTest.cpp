// The name rules of CWyUtils and the validators that put them on fields.
#include <gtest/gtest.h>

#include <memory>

#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>

#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeHost.h"

namespace
{
// Checks which names CWyUtils accepts for each kind of object, and the Qt validators that apply
// such rules to input fields. A Kind is both the selector that isValid maps to a CWyUtils function
// and the column index of the verdicts in a Case, so the enumerators and the columns must stay in
// the same order. One table runs each name through each kind, a second test tries the punctuation
// of multiline styles character by character, and the last one obtains the validators for a field
// and checks their class, owner and state. File names are looked up through the host, so that test
// needs a fake one with a known file.
enum Kind
{
  kBlock,
  kLayer,
  kStyle,
  kLineType,
  kXRef,
  kMLStyle,
  // Must stay last, as it sizes the verdict array and bounds the loop over kinds. A kind added
  // before it needs a new column in every row, because a verdict left out is silently false.
  kKinds
};

bool isValid(Kind kind, const CWyString& name)
{
  switch (kind)
  {
  case kBlock:
    return CWyUtils::IsValidBlockName(name);
  case kLayer:
    return CWyUtils::IsValidLayerName(name);
  case kStyle:
    return CWyUtils::IsValidStyleName(name);
  case kLineType:
    return CWyUtils::IsValidLineTypeName(name);
  case kXRef:
    return CWyUtils::IsValidXRefName(name);
  // Stands for kMLStyle and gives each path a return value. A new kind without its own case would
  // be judged by the multiline style rule.
  default:
    return CWyUtils::IsValidMLStyleName(name);
  }
}

// One name and its verdict for each kind: block, layer, style, linetype,
// external reference, multiline style.
struct Case
{
  // Where a hex escape is followed by b, the rows split the literal in two, since b is itself a
  // hex digit and would be read as part of the escape.
  QString name;
  bool valid[kKinds];
};

QString letters(int count)
{
  return QString(count, QLatin1Char('A'));
}

// Takes the input by value because validate() wants a string it may modify. The cursor position is
// only a marker and may lie beyond the end of a short input.
QValidator::State stateOf(const QValidator& validator, QString input)
{
  int pos = 3;
  const QValidator::State state = validator.validate(input, pos);
  EXPECT_EQ(pos, 3) << "the cursor stays";
  return state;
}
} // namespace

TEST(WyUtilsValidators, NameRules)
{
  // The rows bracket the length limits: 31 for multiline styles, 255 for layers and styles, 32760
  // for blocks and linetypes, while external references pass even at 32761. Outer spaces are not
  // simply stripped before counting: 1 + 254 + 2 = 257 units is too long for a layer. A backslash
  // must begin a character code, for which \U+000 is enough and \U+00 is not, and the digit after
  // \M+ may be 5 but not 6. External references refuse all the backslash rows.
  const Case cases[] = {
    {QStringLiteral("A"), {true, true, true, true, true, true}},
    {QStringLiteral("  A  "), {true, true, true, true, true, false}},
    {QStringLiteral("   "), {false, false, false, false, false, false}},
    {QString(), {false, false, false, false, false, false}},
    {letters(31), {true, true, true, true, true, true}},
    {letters(32), {true, true, true, true, true, false}},
    {letters(255), {true, true, true, true, true, false}},
    {letters(256), {true, false, false, true, true, false}},
    {QStringLiteral(" ") + letters(254) + QStringLiteral("  "), {true, false, false, true, true, false}},
    {letters(32760), {true, false, false, true, true, false}},
    {letters(32761), {false, false, false, false, true, false}},
    {QStringLiteral("A\\U+0041B"), {true, true, true, true, false, false}},
    {QStringLiteral("A\\X"), {false, false, false, false, false, false}},
    {QStringLiteral("\\U+000"), {true, true, true, true, false, false}},
    {QStringLiteral("\\U+00"), {false, false, false, false, false, false}},
    {QStringLiteral("\\M+5ABCD"), {true, true, true, true, false, false}},
    {QStringLiteral("\\M+0ABC"), {true, true, true, true, false, false}},
    {QStringLiteral("\\M+6ABCD"), {false, false, false, false, false, false}},
    {QStringLiteral("\\M+5AB"), {false, false, false, false, false, false}},
    {QStringLiteral("a|b"), {false, false, false, false, true, false}},
    {QStringLiteral("a\tb"), {false, false, false, false, true, false}},
    {QStringLiteral("a`b"), {false, false, false, false, true, false}},
    {QStringLiteral("a\"b"), {false, false, false, false, false, false}},
    {QStringLiteral("a*b"), {false, false, false, false, false, false}},
    {QStringLiteral("a,b"), {false, false, false, false, false, false}},
    {QStringLiteral("a/b"), {false, false, false, false, false, false}},
    {QStringLiteral("a:b"), {false, false, false, false, false, false}},
    {QStringLiteral("a?b"), {false, false, false, false, false, false}},
    {QStringLiteral("a=b"), {false, false, false, false, false, false}},
    {QStringLiteral("a\u00B4b"), {false, false, false, false, false, false}},
    {QStringLiteral("a b"), {true, true, true, true, true, false}},
    {QStringLiteral("a.b"), {true, true, true, true, true, false}},
    {QStringLiteral("a@b"), {true, true, true, true, true, false}},
    {QStringLiteral("a~b"), {true, true, true, true, true, false}},
    {QStringLiteral("a\u20ACb"), {true, true, true, true, true, false}},
    {QStringLiteral("a\u00A7b"), {true, true, true, true, true, false}},
    {QStringLiteral("a\u00B5b"), {true, true, true, true, true, true}},
    {QStringLiteral("\u5C42\u00E9"), {true, true, true, true, true, true}},
    {QStringLiteral("a\x01" "b"), {true, true, true, true, true, true}},
    {QStringLiteral("a\x7F" "b"), {true, true, true, true, true, true}},
    {QStringLiteral("MY-STYLE_1"), {true, true, true, true, true, true}},
    {QStringLiteral("$x'"), {true, true, true, true, true, true}},
    {QStringLiteral("A-B$C"), {true, true, true, true, true, true}},
  };
  for (const Case& c : cases)
    for (int kind = 0; kind < kKinds; ++kind)
      EXPECT_EQ(isValid(Kind(kind), CWyString(c.name)), c.valid[kind])
        << "kind " << kind << ": \"" << c.name.left(40).toStdString() << "\" (" << c.name.size() << " units)";
}

TEST(WyUtilsValidators, MultilineStylesRefuseTheirPunctuation)
{
  // Each character follows a letter, so a refusal is due to the character and not to a blank name.
  // The space is therefore tested as a trailing one, which shows that it is not trimmed away.
  const QString refused = QStringLiteral("\t !\"#%&()*+,./:;<=>?@[\\]^`{|}~\u00A7\u00B0\u00B1\u00B2\u00B3\u00B4\u20AC");
  for (const QChar c : refused)
    EXPECT_FALSE(CWyUtils::IsValidMLStyleName(CWyString(QStringLiteral("a") + c))) << c.unicode();
  // Several of these sit right beside refused characters, such as U+00B5 after U+00B4, and U+20AB
  // and U+20AD around U+20AC. They would catch single refusals being widened into a range.
  const QString accepted = QStringLiteral("$'-_09AZaz\x01\x7F\u00A6\u00B5\u00B6\u20AB\u20AD");
  for (const QChar c : accepted)
    EXPECT_TRUE(CWyUtils::IsValidMLStyleName(CWyString(QStringLiteral("a") + c))) << c.unicode();
}

TEST(WyUtilsValidators, FieldValidators)
{
  CWyFakeHost host;
  // The only file the fake host can find; other names fail the lookup.
  host.services.m_foundFiles[QStringLiteral("plot.ctb")] = CWyString(L"/support/plot.ctb");
  QLineEdit field;
  // The validators are children of the field and are also held by unique_ptr. That works because
  // they are declared after the field and so deleted first, which detaches them from it. In the
  // opposite order the field would delete its children and the pointers would delete them again.
  const std::unique_ptr<QValidator> table(CWyUtils::GetTableNameValidator(&field));
  const std::unique_ptr<QValidator> mlStyle(CWyUtils::GetMLStyleNameValidator(&field));
  const std::unique_ptr<QValidator> fileName(CWyUtils::GetFileNameValidator(&field));
  EXPECT_EQ(table->parent(), &field);
  EXPECT_EQ(mlStyle->parent(), &field);
  EXPECT_EQ(fileName->parent(), &field);
  EXPECT_STREQ(table->metaObject()->className(), "CWyUtilsValidator");
  EXPECT_STREQ(mlStyle->metaObject()->className(), "CWyUtilsMLStyleNameValidator");
  EXPECT_STREQ(fileName->metaObject()->className(), "CWyUtilsFileNameValidator");

  // A line edit refuses a keystroke that makes its text Invalid, but lets Intermediate text stand
  // unfinished. An empty field is therefore Intermediate, or it could not be cleared, although the
  // name rules themselves refuse an empty name.
  const struct
  {
    const QValidator* validator;
    QString input;
    QValidator::State state;
  } cases[] = {
    {table.get(), QString(), QValidator::Intermediate},
    {table.get(), QStringLiteral("Walls"), QValidator::Acceptable},
    {table.get(), QStringLiteral("  Walls "), QValidator::Acceptable},
    {table.get(), QStringLiteral("a|b"), QValidator::Invalid},
    {table.get(), letters(255), QValidator::Acceptable},
    {table.get(), letters(256), QValidator::Invalid},
    {mlStyle.get(), QString(), QValidator::Intermediate},
    {mlStyle.get(), QStringLiteral("MY-STYLE_1"), QValidator::Acceptable},
    {mlStyle.get(), QStringLiteral("MY STYLE"), QValidator::Invalid},
    {mlStyle.get(), letters(32), QValidator::Invalid},
    {fileName.get(), QString(), QValidator::Intermediate},
    {fileName.get(), QStringLiteral("plot.ctb"), QValidator::Acceptable},
    {fileName.get(), QStringLiteral("missing.ctb"), QValidator::Intermediate}, // may be half typed
  };
  for (const auto& c : cases)
    EXPECT_EQ(stateOf(*c.validator, c.input), c.state) << c.validator->metaObject()->className() << " "
                                                          << c.input.left(20).toStdString();
  // Three file name rows but two lookups: the empty input is answered without asking the host.
  EXPECT_EQ(host.services.m_findFileHints, std::vector<int>({0, 0})) << "the plain file kind";
}
