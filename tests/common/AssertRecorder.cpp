#include "common/AssertRecorder.h"

namespace
{
AssertRecorder* g_pActiveRecorder = nullptr;
} // namespace

AssertRecorder::AssertRecorder()
  : m_previousFunc(odSetAssertFunc(&AssertRecorder::record)), m_pOuter(g_pActiveRecorder)
{
  g_pActiveRecorder = this;
}

AssertRecorder::~AssertRecorder()
{
  g_pActiveRecorder = m_pOuter;
  odSetAssertFunc(m_previousFunc);
}

std::vector<std::string> AssertRecorder::texts() const
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_texts;
}

void AssertRecorder::record(const char* expression, const char* /*fileName*/, int /*lineNo*/)
{
  AssertRecorder* pRecorder = g_pActiveRecorder;
  const std::lock_guard<std::mutex> lock(pRecorder->m_mutex);
  pRecorder->m_texts.emplace_back(expression);
}
