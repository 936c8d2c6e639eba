// A report's surroundings: a command context whose document has a drawing,
// an input point manager and a user IO that keeps every text written and
// answers page pauses from a queue (ENTER when the queue is empty).
#pragma once
#include <deque>
#include <vector>

#include <QtCore/QString>

#include "commands/WyPrintInfoContext.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeUnitsFormatter.h"
#include "host/FakeUserIO.h"

class RecordingUserIO : public CWyFakeUserIO
{
public:
  struct Answer
  {
    int result;
    const wchar_t* text;
  };

  int Write(const CWyString& text) override
  {
    writes.push_back(text);
    return 0;
  }
  int GetStringInput(int mode, const CWyString& prompt, const CWyString& defaultText, CWyString& text, int arg5,
                     int arg6) override
  {
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(defaultText.isEmpty());
    EXPECT_EQ(arg5, 0);
    EXPECT_EQ(arg6, 0);
    m_prompts.push_back(prompt);
    const Answer answer = answers.empty() ? Answer{WyResult::kOk, L""} : answers.front();
    if (!answers.empty())
      answers.pop_front();
    text = answer.text;
    return answer.result;
  }

  std::vector<CWyString> writes;
  std::deque<Answer> answers;
};

struct PrintInfoFixture
{
  PrintInfoFixture()
  {
    pDb->setLUNITS(2);
    pDb->setLUPREC(4);
    pDb->setDIMZIN(0);
    formatter.SetWyDatabase(pDb.get());
    userIO.m_pFormatter = &formatter;
    document.m_pDatabase = pDb.get();
    document.m_pUserIO = &userIO;
    document.m_pInputPointManager = &inputPoints;
    commandContext.m_pDocument = &document;
  }

  // The rows of a written page, each as its mark-up.
  static int rowCount(const CWyString& page) { return QString(page).count(QStringLiteral("<tr>")); }

  CWyFakeHost host;
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeUnitsFormatter formatter;
  RecordingUserIO userIO;
  CWyFakeInputPointManager inputPoints;
  CWyFakeDocument document;
  CWyFakeCommandContext commandContext;
};
