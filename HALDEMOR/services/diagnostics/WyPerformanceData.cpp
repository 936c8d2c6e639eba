/*
 * Defines the constant-initialised global counter record, hands out its address and zeroes its
 * counters; the frequency keeps its value across a clear.
 */
#include "services/diagnostics/WyPerformanceData.h"

#include <algorithm>
#include <iterator>

// The constexpr constructor makes this a constant initialisation.
CWyPerformanceData g_PerformanceData;

CWyPerformanceData::~CWyPerformanceData() = default;

void CWyPerformanceData::Clear()
{
  std::fill(std::begin(m_aCounters), std::end(m_aCounters), 0);
  m_nApplicationCounter = 0;
}

CWyPerformanceData* GetPerformanceData()
{
  return &g_PerformanceData;
}
