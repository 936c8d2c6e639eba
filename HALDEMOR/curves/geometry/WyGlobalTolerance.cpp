#include "curves/geometry/WyGlobalTolerance.h"

#include <shared_mutex>

#include "ge/GeTol.h"

namespace
{
std::shared_mutex& toleranceMutex()
{
  static std::shared_mutex s_mutex;
  return s_mutex;
}

// The reading scopes this thread has open: only the first locks, so that a
// nested scope never waits behind a change that waits for the outer one.
thread_local int t_readers = 0;
} // namespace

namespace WyCurvesHelper
{
CWyGlobalToleranceReading::CWyGlobalToleranceReading()
{
  if (t_readers++ == 0)
    toleranceMutex().lock_shared();
}

CWyGlobalToleranceReading::~CWyGlobalToleranceReading()
{
  if (--t_readers == 0)
    toleranceMutex().unlock_shared();
}

CWyGlobalPointToleranceChange::CWyGlobalPointToleranceChange(double equalPoint)
{
  toleranceMutex().lock();
  m_saved = OdGeContext::gTol.equalPoint();
  OdGeContext::gTol.setEqualPoint(equalPoint);
}

CWyGlobalPointToleranceChange::~CWyGlobalPointToleranceChange()
{
  OdGeContext::gTol.setEqualPoint(m_saved);
  toleranceMutex().unlock();
}
} // namespace WyCurvesHelper
