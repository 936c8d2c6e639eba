#include "services/threads/WyProgressorUtils.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

#include "core/WyString.h"

namespace WyProgressorUtils
{
namespace
{
const double kNoProgress = -1.0;

// A level: its item count and the items done.
typedef std::pair<int, int> Level;

double progressOf(int start, int end, const std::vector<Level>& levels)
{
  if (end < start)
    return kNoProgress;
  double lo = start;
  double hi = end;
  for (const Level& level : levels)
  {
    const int count = level.first;
    const int done = level.second;
    const double step = count > 0 ? (hi - lo) / count : hi - lo;
    if (done >= count)
      return hi;
    lo += done * step;
    hi = lo + step;
  }
  return lo;
}
} // namespace

struct Progressor::Impl
{
  int nStart = 0;
  int nEnd = 100;
  std::vector<Level> levels;
  std::function<void(double)> callback;
  bool bFine = false;
  double dLastReported = kNoProgress;
  int nDefaultMode = kModeOn;
  int nModalMode = kModeOff;
  CWyString statusLabel;
  CWyString defaultLabel;
  CWyString modalLabel;
  std::recursive_mutex mutex;

  bool mustReport(double progress) const
  {
    if (std::trunc(progress) != std::trunc(dLastReported))
      return true;
    return bFine && std::fabs(progress - dLastReported) > 1e-10;
  }
};

Progressor::Progressor() : m_pImpl(new Impl) {}

Progressor::~Progressor() = default;

void Progressor::Start()
{
  m_pImpl->levels.clear();
}

void Progressor::Stop()
{
  m_pImpl->levels.assign(1, Level(1, 1));
}

void Progressor::BeginNestedObject(int count)
{
  m_pImpl->levels.emplace_back(std::max(count, 0), 0);
}

void Progressor::EndNestedObject()
{
  if (!m_pImpl->levels.empty())
    m_pImpl->levels.pop_back();
}

void Progressor::Meter()
{
  Impl& impl = *m_pImpl;
  const std::lock_guard<std::recursive_mutex> lock(impl.mutex);
  if (impl.levels.empty() || impl.levels.back().second + 1 >= impl.levels.back().first)
    return;
  ++impl.levels.back().second;
  const double progress = progressOf(impl.nStart, impl.nEnd, impl.levels);
  if (impl.callback && impl.mustReport(progress))
    impl.callback(progress);
  impl.dLastReported = progress;
}

double Progressor::GetProgress() const
{
  return progressOf(m_pImpl->nStart, m_pImpl->nEnd, m_pImpl->levels);
}

void Progressor::SetInterval(int start, int end)
{
  Impl& impl = *m_pImpl;
  if (end <= 100 && start >= 0 && start <= end)
  {
    impl.nStart = start;
    impl.nEnd = end;
  }
  else
  {
    impl.nStart = 100;
    impl.nEnd = -1;
    if (impl.callback && impl.dLastReported != kNoProgress)
      impl.callback(kNoProgress);
    impl.dLastReported = kNoProgress;
  }
  impl.levels.clear();
}

void Progressor::SetMeterCallback(std::function<void(double)> callback, bool fine)
{
  m_pImpl->callback = std::move(callback);
  m_pImpl->bFine = fine;
}

void Progressor::SetLabel(const CWyString& label)
{
  for (CWyString* pLabel : {&m_pImpl->defaultLabel, &m_pImpl->modalLabel})
    if (!pLabel->isEmpty())
      *pLabel = label;
}

CWyString Progressor::GetDefaultProgressLabel() const
{
  return m_pImpl->defaultLabel;
}

void Progressor::SetDefaultProgressLabel(const CWyString& label)
{
  m_pImpl->defaultLabel = label;
}

CWyString Progressor::GetModalProgressLabel() const
{
  return m_pImpl->modalLabel;
}

void Progressor::SetModalProgressLabel(const CWyString& label)
{
  m_pImpl->modalLabel = label;
}

CWyString Progressor::GetStatusLabel() const
{
  return m_pImpl->statusLabel;
}

void Progressor::SetStatusLabel(const CWyString& label)
{
  m_pImpl->statusLabel = label;
}

int Progressor::GetDefaultProgressorMode() const
{
  return m_pImpl->nDefaultMode;
}

void Progressor::SetDefaultProgressorMode(int mode)
{
  m_pImpl->nDefaultMode = mode;
}

int Progressor::GetModalProgressorMode() const
{
  return m_pImpl->nModalMode;
}

void Progressor::SetModalProgressorMode(int mode)
{
  m_pImpl->nModalMode = mode;
}
} // namespace WyProgressorUtils
