// A user IO whose answers a test sets: the prompts answer m_result and keep
// what they were asked; Write is the library's.
#pragma once
#include <vector>

#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"

// Answers at once without asking anyone. The one m_result serves the selection calls and the
// string prompt alike, so a test that needs different results changes it between calls.
class CWyFakeUserIO : public CWyUserIO
{
public:
  int SelectByMode(int kind, CWySelectionSet*, int, const CWyString&, const CWyString&, int, OdGePoint3dArray&, int,
                   int, int) override
  {
    // Just the kind is kept; the selection set and the point array stay as the caller passed them.
    m_kinds.push_back(kind);
    return m_result;
  }
  int SelectObjects(const CWyString&, CWySelectionSet*, int, OdGePoint3d& pickedPoint, int&, int, int,
                    int) override
  {
    // Written whatever m_result is, so a cancelled pick still changes the caller's point.
    pickedPoint = m_pickedPoint;
    return m_result;
  }
  void SetKeywords(int, const CWyKeywordArray&) override {}
  void ResetKeywords(int) override {}
  void SetSelectionSetting(int) override {}
  int GetStringInput(int, const CWyString& prompt, const CWyString&, CWyString& text, int, int) override
  {
    m_prompts.push_back(prompt);
    // Also filled in when m_result is not kOk.
    text = m_text;
    return m_result;
  }
  const CWyUnitsFormatter* GetUnitsFormatter() override { return m_pFormatter; }
  CWyString MakePrompt(const CWyString& message) override { return message + L": "; }

  int m_result = WyResult::kOk;
  std::vector<int> m_kinds;
  OdGePoint3d m_pickedPoint;
  std::vector<CWyString> m_prompts;
  CWyString m_text;
  const CWyUnitsFormatter* m_pFormatter = nullptr;
};
