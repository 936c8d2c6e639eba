// CWyPerformanceData: the application's record of performance counters. The
// library holds the global record, clears it and gives its frequency; what
// the counters count is the application's.
#pragma once
#include <cstdint>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyPerformanceData
{
public:
  constexpr CWyPerformanceData() = default;
  virtual ~CWyPerformanceData();

  // Zeroes the eight leading counters and the application's counter.
  void Clear();
  std::int64_t& GetPerformanceFrequency() { return m_nFrequency; }

  std::int64_t m_aCounters[8] = {};
  std::int64_t m_nApplicationCounter = 0;
  std::int64_t m_nFrequency = 1000000; // ticks per second
};

// Made at load without running a constructor: it may be used by other
// initialisers before this library's own have run.
HALDEMOR_EXPORT extern CWyPerformanceData g_PerformanceData;

HALDEMOR_EXPORT CWyPerformanceData* GetPerformanceData();
