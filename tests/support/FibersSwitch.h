// The application's fibers switch for execution-context tests, counting how
// often it is read. The library reads it once per process, at its first
// context, so such tests run in processes of their own (EXPECT_EXIT), which
// report through exitWithReport.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/resources/WyResourcesImpl.h"

class FibersSwitch : public CWyResourcesImpl
{
public:
  explicit FibersSwitch(bool bOn) : m_bOn(bOn) {}
  bool fibersEnabled() const override
  {
    ++m_nReads;
    return m_bOn;
  }

  bool m_bOn;
  mutable int m_nReads = 0;
};

// Ends the process that runs one test: exit code 0 when nothing is reported.
[[noreturn]] inline void exitWithReport(const std::string& report)
{
  std::fputs(report.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(report.empty() ? 0 : 1);
}
