/*
 * Checks which state the name validators return for empty, partial, forbidden and overlong text.
 * Most cases go through check(), which also verifies that validation leaves its arguments alone.
 * The file name validator depends on the fake host's table of found files, and is also tried
 * inside a real line edit.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

#include "documents/utils/WyUtilsValidators.h"
#include "host/FakeHost.h"

namespace
{
// validate() takes the text and cursor position by reference and could alter both, so this works
// on a copy and expects neither to change.
QValidator::State check(const QValidator& validator, QString text)
{
  int position = 3;
  const QString before = text;
  const QValidator::State state = validator.validate(text, position);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(text, before);
  return state;
}

TEST(WyValidators, NamesOfBlocksAndMultilineStyles)
{
  const CWyUtilsValidator block;
  const CWyUtilsMLStyleNameValidator style;
  const struct
  {
    QString text;
    QValidator::State block;
    QValidator::State style;
  } cases[] = {
    {"", QValidator::Intermediate, QValidator::Intermediate},
    {"Door", QValidator::Acceptable, QValidator::Acceptable},
    {"Door 2", QValidator::Acceptable, QValidator::Invalid},
    {"A<B", QValidator::Invalid, QValidator::Invalid},
    {"a*", QValidator::Invalid, QValidator::Invalid},
    {QString(31, 'x'), QValidator::Acceptable, QValidator::Acceptable},
    {QString(32, 'x'), QValidator::Acceptable, QValidator::Invalid},
    {QString(255, 'x'), QValidator::Acceptable, QValidator::Invalid},
    {QString(256, 'x'), QValidator::Invalid, QValidator::Invalid},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(check(block, c.text), c.block) << c.text.toStdString();
    EXPECT_EQ(check(style, c.text), c.style) << c.text.toStdString();
  }
}

// A name being typed that the search does not find yet stays intermediate,
// so that the line edit takes the keystroke; a found file is acceptable.
TEST(WyValidators, FileNamesThatTheApplicationFinds)
{
  CWyFakeHost host;
  host.services.m_foundFiles["plan.dwg"] = CWyString(L"/drawings/plan.dwg");
  const CWyUtilsFileNameValidator files;
  EXPECT_EQ(check(files, ""), QValidator::Intermediate);
  EXPECT_EQ(check(files, "plan.dwg"), QValidator::Acceptable);
  EXPECT_EQ(check(files, "pla"), QValidator::Intermediate);
  // Length alone does not make a file name invalid; 300 characters are simply a name that is not
  // found.
  EXPECT_EQ(check(files, QString(300, 'y')), QValidator::Intermediate);
  EXPECT_EQ(host.services.m_findFileHints.back(), 0);

  QLineEdit edit;
  // The line edit does not take ownership of the validator, which is declared first and so
  // outlives it.
  edit.setValidator(&files);
  for (const char c : QByteArray("plan.dwg"))
  {
    // The key code is 0 because the line edit inserts the event's text. The prefixes from "p" to
    // "plan.dw" are all intermediate; had one been invalid, its character would be refused and the
    // final text would differ.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QCoreApplication::sendEvent(&edit, &typed);
  }
  EXPECT_EQ(edit.text(), "plan.dwg");
  EXPECT_TRUE(edit.hasAcceptableInput());
}
} // namespace
