// Records SDK assertions in tests.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "root/OdAssert.h"

// Records SDK assertions instead of printing them while it lives, then puts
// the previous handler back. Recorders nest; the innermost one records.
class AssertRecorder
{
public:
  AssertRecorder();
  ~AssertRecorder();
  AssertRecorder(const AssertRecorder&) = delete;
  AssertRecorder& operator=(const AssertRecorder&) = delete;

  // The asserted texts so far, oldest first.
  std::vector<std::string> texts() const;

private:
  static void record(const char* expression, const char* fileName, int lineNo);

  OdAssertFunc m_previousFunc;
  AssertRecorder* m_pOuter;
  mutable std::mutex m_mutex;
  std::vector<std::string> m_texts;
};
