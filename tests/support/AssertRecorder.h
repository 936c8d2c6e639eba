// Records SDK assertions in tests. Header-only, so that the SDK's suite
// can use it without linking the support library, which needs the kernel.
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
  AssertRecorder() : m_previousFunc(odSetAssertFunc(&AssertRecorder::record)), m_pOuter(active())
  {
    active() = this;
  }
  ~AssertRecorder()
  {
    active() = m_pOuter;
    odSetAssertFunc(m_previousFunc);
  }
  AssertRecorder(const AssertRecorder&) = delete;
  AssertRecorder& operator=(const AssertRecorder&) = delete;

  // The asserted texts so far, oldest first.
  std::vector<std::string> texts() const
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_texts;
  }

private:
  static AssertRecorder*& active()
  {
    static AssertRecorder* s_pRecorder = nullptr;
    return s_pRecorder;
  }
  static void record(const char* expression, const char* /*fileName*/, int /*lineNo*/)
  {
    AssertRecorder* pRecorder = active();
    const std::lock_guard<std::mutex> lock(pRecorder->m_mutex);
    pRecorder->m_texts.emplace_back(expression);
  }

  OdAssertFunc m_previousFunc;
  AssertRecorder* m_pOuter;
  mutable std::mutex m_mutex;
  std::vector<std::string> m_texts;
};
