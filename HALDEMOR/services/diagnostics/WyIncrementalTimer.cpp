/*
 * Measures how long named stretches of code take and, on request, how the heap changes over them.
 * The manager owns one timer per name and hands out plain pointers; the helpers look a timer up
 * and feed it. The scoped helper measures in its own fields and adds one run when it is destroyed,
 * while the start and pause helpers drive the timer itself, so a run can begin and end in
 * different scopes. Each timer and the manager has its own lock, and methods that walk all timers
 * take the manager's first.
 */
#include "services/diagnostics/WyIncrementalTimer.h"

#include <algorithm>
#include <cinttypes>
#include <ctime>
#include <malloc.h>

#include <QtCore/QMutexLocker>

namespace
{
// The macOS build reads the Mach absolute time; the monotonic clock is the
// same clock here.
std::int64_t nowMicroseconds()
{
  // The monotonic clock is not moved by changes to the system time, so differences between two
  // readings stay meaningful.
  timespec now = {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // Widened before multiplying. 2 s and 3500 ns give 2000003 microseconds; the remainder below one
  // microsecond is cut off.
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::int64_t heapNow()
{
  return GetAllocatedMemory(0);
}

std::int64_t toKiB(std::int64_t bytes)
{
  // 1535 bytes give 1 and -1535 give -1; a right shift would give -2 for the latter.
  return bytes / 1024; // rounds toward zero, also for a shrinking heap
}

CWyIncrementalTimerManager s_timerManager;
} // namespace

// The argument is ignored. The figure covers the whole process, so what other threads allocate
// during a run counts towards it as well.
long GetAllocatedMemory(unsigned int)
{
  // Small blocks from the arenas plus the large ones the allocator maps.
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<long>(info.uordblks + info.hblkhd);
}

// ---------------------------------------------------------------------------
// CWyIncrementalTimer

CWyIncrementalTimer::CWyIncrementalTimer(const CWyString& name, bool recordMemory)
    : m_name(name), m_bRecordMemory(recordMemory)
{
}

void CWyIncrementalTimer::enable(bool on)
{
  QMutexLocker lock(&m_lock);
  m_bDisabled = !on;
  // A run in progress is dropped without being counted, and enabling again does not resume it.
  if (!on)
    m_bRunning = false;
}

// Does not look at the disabled flag itself; the helpers check it before they call.
void CWyIncrementalTimer::start()
{
  QMutexLocker lock(&m_lock);
  // A second start keeps the first start time, so nested starts measure from the outermost one.
  if (m_bRunning)
    return;
  m_bRunning = true;
  m_nStart = nowMicroseconds();
  if (m_bRecordMemory)
    m_nHeapAtStart = heapNow();
}

void CWyIncrementalTimer::pause()
{
  QMutexLocker lock(&m_lock);
  if (!m_bRunning)
    return;
  m_bRunning = false;
  // Stays 0 without memory recording, when m_nHeapAtStart was never taken and a difference would
  // mean nothing.
  const std::int64_t heapChange = m_bRecordMemory ? heapNow() - m_nHeapAtStart : 0;
  // The variant without locking is used because this method already holds m_lock.
  iIncreaseData(m_nStart, nowMicroseconds() - m_nStart, m_nHeapAtStart, heapChange);
}

// Adds a run measured elsewhere, as the scoped helper does; the timer's own running state is not
// involved.
void CWyIncrementalTimer::increaseData(std::int64_t start, std::int64_t elapsed,
                                       std::int64_t heapAtStart, std::int64_t heapChange)
{
  QMutexLocker lock(&m_lock);
  iIncreaseData(start, elapsed, heapAtStart, heapChange);
}

// Books one finished run into all totals; the caller must hold m_lock. Runs of 300 and then 500
// microseconds give count 2, total 800, shortest 300 and longest 500.
void CWyIncrementalTimer::iIncreaseData(std::int64_t start, std::int64_t elapsed,
                                        std::int64_t heapAtStart, std::int64_t heapChange)
{
  // A caller may have measured memory although this timer was created without it; such a figure is
  // left out.
  if (!m_bRecordMemory)
    heapChange = 0;
  m_bHasData = true;
  ++m_nCount;
  m_nTotal += elapsed;
  m_nShortest = std::min(m_nShortest, elapsed);
  m_nLongest = std::max(m_nLongest, elapsed);
  m_nHeapTotal += heapChange;
  m_nHeapSmallest = std::min(m_nHeapSmallest, heapChange);
  m_nHeapLargest = std::max(m_nHeapLargest, heapChange);
  // One entry per run, growing until reset; the totals above are kept either way.
  if (m_bDetailRecording)
    m_details.push_back({start, elapsed, heapAtStart, heapChange});
}

// Clears the measurements and drops a run in progress. The name and the settings for disabling,
// memory and details stay.
void CWyIncrementalTimer::reset()
{
  QMutexLocker lock(&m_lock);
  m_details.clear();
  m_bHasData = false;
  m_bRunning = false;
  m_nStart = 0;
  m_nCount = 0;
  m_nTotal = 0;
  // The largest value, so that the first run is the shortest so far whatever its length.
  m_nShortest = INT64_MAX;
  m_nLongest = 0;
  m_nHeapAtStart = 0;
  m_nHeapTotal = 0;
  m_nHeapSmallest = INT64_MAX;
  m_nHeapLargest = 0;
}

void CWyIncrementalTimer::enableDetailDataRecording(bool on)
{
  QMutexLocker lock(&m_lock);
  m_bDetailRecording = on;
}

// Fills the result under one lock, so count, totals and extremes belong to the same set of runs.
void CWyIncrementalTimer::getInfo(CWyIncrementalTimerInfo& info)
{
  QMutexLocker lock(&m_lock);
  const bool ran = m_nCount > 0;
  info.m_nCount = m_nCount;
  info.m_dTotalMs = toMs(m_nTotal);
  info.m_dShortestMs = shortestMs();
  info.m_dLongestMs = toMs(m_nLongest);
  info.m_nTotalHeapKiB = toKiB(m_nHeapTotal);
  // Before the first run the smallest change still holds its start value, which must not show up
  // as a size.
  info.m_nSmallestHeapKiB = ran ? toKiB(m_nHeapSmallest) : 0;
  info.m_nLargestHeapKiB = toKiB(m_nHeapLargest);
}

bool CWyIncrementalTimer::isDisabled()
{
  QMutexLocker lock(&m_lock);
  return m_bDisabled;
}

bool CWyIncrementalTimer::isRunning()
{
  QMutexLocker lock(&m_lock);
  return m_bRunning;
}

// One line with tabs between name, count, total, average, shortest and longest, the times in
// milliseconds.
CWyString CWyIncrementalTimer::iFormatSummaryInfo()
{
  QMutexLocker lock(&m_lock);
  // Avoids dividing by zero before the first run. 3 runs with 6 ms in total average 2.
  const double average = m_nCount < 1 ? 0.0 : toMs(m_nTotal) / m_nCount;
  CWyString line;
  line.format(L"%ls\t%d\t%g\t%g\t%g\t%g\n", m_name.wide_strU(), m_nCount, toMs(m_nTotal), average,
              shortestMs(), toMs(m_nLongest));
  return line;
}

CWyString CWyIncrementalTimer::iFormatDetailInfoInfo(int index, const incrementalTimeData_s& data)
{
  QMutexLocker lock(&m_lock);
  CWyString line;
  // The start is printed as the raw clock reading, while the elapsed time is converted to
  // milliseconds.
  line.format(L"%d\t%" PRId64 L"\t%g\n", index, data.m_nStart, toMs(data.m_nElapsed));
  return line;
}

void CWyIncrementalTimer::save(const CWyString&)
{
  QMutexLocker lock(&m_lock);
}

void CWyIncrementalTimer::iSaveAll(FILE*)
{
  QMutexLocker lock(&m_lock);
}

// m_nFrequency is the number of clock units per second: at 1000000, a value of 2500 becomes 2.5.
double CWyIncrementalTimer::toMs(std::int64_t micros) const
{
  return static_cast<double>(micros) * 1000.0 / static_cast<double>(m_nFrequency);
}

// Without runs the shortest time still holds its start value, the largest
// 64-bit number; it reads as 0.
double CWyIncrementalTimer::shortestMs() const
{
  return m_nCount > 0 ? toMs(m_nShortest) : 0.0;
}

// ---------------------------------------------------------------------------
// CWyIncrementalTimerManager

CWyIncrementalTimerManager* CWyIncrementalTimerManager::ipTimerManager = &s_timerManager;

CWyIncrementalTimerManager::CWyIncrementalTimerManager() : m_folder(QStringLiteral("c:")) {}

CWyIncrementalTimerManager::~CWyIncrementalTimerManager()
{
  // Deletes every timer, so pointers from getTimer must not be used once the manager is gone.
  iClearTimers();
}

bool CWyIncrementalTimerManager::isEmpty()
{
  QMutexLocker lock(&ipTimerManager->m_lock);
  return ipTimerManager->m_timers.empty();
}

bool CWyIncrementalTimerManager::isEnabled()
{
  QMutexLocker lock(&ipTimerManager->m_lock);
  return ipTimerManager->m_bEnabled;
}

// Switches only the lookup in getTimer; existing timers keep their state, and enableAll is what
// changes those.
void CWyIncrementalTimerManager::enable(bool on)
{
  ipTimerManager->iEnable(on);
}

CWyString CWyIncrementalTimerManager::getFolder()
{
  QMutexLocker lock(&ipTimerManager->m_lock);
  return ipTimerManager->m_folder;
}

void CWyIncrementalTimerManager::setFolder(const CWyString& folder)
{
  ipTimerManager->iSetFolder(folder);
}

void CWyIncrementalTimerManager::getTimers(Timers& timers)
{
  ipTimerManager->iGetTimers(timers);
}

CWyIncrementalTimer* CWyIncrementalTimerManager::getTimer(const CWyString& name, bool create,
                                                          bool recordMemory)
{
  // While the manager is disabled even existing timers are not found, so callers have to expect
  // null. isEnabled releases the lock before iGetTimer takes it again.
  if (!isEnabled())
    return nullptr;
  return ipTimerManager->iGetTimer(name, create, recordMemory);
}

void CWyIncrementalTimerManager::enableAll(bool on)
{
  ipTimerManager->iEnableAll(on);
}

void CWyIncrementalTimerManager::resetAll()
{
  ipTimerManager->iResetAll();
}

void CWyIncrementalTimerManager::saveAll(const CWyString& fileName)
{
  ipTimerManager->iSaveAll(fileName);
}

void CWyIncrementalTimerManager::iEnable(bool on)
{
  QMutexLocker lock(&m_lock);
  m_bEnabled = on;
}

void CWyIncrementalTimerManager::iSetFolder(const CWyString& folder)
{
  QMutexLocker lock(&m_lock);
  m_folder = folder;
}

void CWyIncrementalTimerManager::iGetTimers(Timers& timers)
{
  QMutexLocker lock(&m_lock);
  // Merges into the caller's map: entries of the same name are replaced and others stay. The
  // timers themselves still belong to the manager.
  for (const auto& entry : m_timers)
    timers[entry.first] = entry.second;
}

// Lookup and creation happen under one lock, so two threads asking for a new name get the same
// timer.
CWyIncrementalTimer* CWyIncrementalTimerManager::iGetTimer(const CWyString& name, bool create,
                                                           bool recordMemory)
{
  QMutexLocker lock(&m_lock);
  const auto found = m_timers.find(name);
  // recordMemory counts only at creation; a timer that exists keeps the setting it was made with.
  if (found != m_timers.end())
    return found->second;
  if (!create)
    return nullptr;
  auto* pTimer = new CWyIncrementalTimer(name, recordMemory);
  m_timers.emplace(name, pTimer);
  return pTimer;
}

void CWyIncrementalTimerManager::iEnableAll(bool on)
{
  QMutexLocker lock(&m_lock);
  // Each timer takes its own lock inside the manager's. Code holding a timer's lock must not call
  // the manager, or the two could deadlock.
  for (const auto& entry : m_timers)
    entry.second->enable(on);
}

void CWyIncrementalTimerManager::iResetAll()
{
  QMutexLocker lock(&m_lock);
  for (const auto& entry : m_timers)
    entry.second->reset();
}

void CWyIncrementalTimerManager::iSaveAll(const CWyString&) {}

// Deletes the timers and empties the map under one lock, so no lookup can find a deleted one.
void CWyIncrementalTimerManager::iClearTimers()
{
  QMutexLocker lock(&m_lock);
  for (const auto& entry : m_timers)
    delete entry.second;
  m_timers.clear();
}

// ---------------------------------------------------------------------------
// Helpers

CWyIncrementalTimerHelper::CWyIncrementalTimerHelper(const CWyString& name, bool use,
                                                     bool startNow, bool recordMemory)
    : m_bRecordMemory(recordMemory)
{
  // m_pTimer is set only at the end of the checks; while it is null, start, pause and the
  // destructor do nothing.
  if (!use)
    return;
  CWyIncrementalTimer* pTimer = CWyIncrementalTimerManager::getTimer(name, true, recordMemory);
  // A timer already running through its own start is left alone, as the same stretch would
  // otherwise be counted twice.
  if (!pTimer || pTimer->isDisabled() || pTimer->isRunning())
    return;
  m_pTimer = pTimer;
  if (startNow)
    start();
}

CWyIncrementalTimerHelper::~CWyIncrementalTimerHelper()
{
  if (!m_pTimer)
    return;
  // Closes a stretch that is still open; after an explicit pause this does nothing.
  pause();
  // All stretches between start and pause go in as one run, with the start time and heap size of
  // the last start.
  m_pTimer->increaseData(m_nStart, m_nElapsed, m_nHeapAtStart, m_nHeapChange);
}

void CWyIncrementalTimerHelper::start()
{
  if (!m_pTimer || m_bRunning)
    return;
  m_bRunning = true;
  m_nStart = nowMicroseconds();
  if (m_bRecordMemory)
    m_nHeapAtStart = heapNow();
}

void CWyIncrementalTimerHelper::pause()
{
  if (!m_pTimer || !m_bRunning)
    return;
  m_bRunning = false;
  // Added up over several stretches: 3 ms, a pause and 2 ms more make 5 ms.
  m_nElapsed += nowMicroseconds() - m_nStart;
  if (m_bRecordMemory)
    m_nHeapChange += heapNow() - m_nHeapAtStart;
}

// Starts the shared timer and keeps nothing, so the run goes on after this object is gone, until
// something pauses the timer by name.
CWyIncrementalTimerStartHelper::CWyIncrementalTimerStartHelper(const CWyString& name, bool use,
                                                               bool recordMemory)
{
  if (!use)
    return;
  CWyIncrementalTimer* pTimer = CWyIncrementalTimerManager::getTimer(name, true, recordMemory);
  if (pTimer && !pTimer->isDisabled() && !pTimer->isRunning())
    pTimer->start();
}

CWyIncrementalTimerPauseHelper::CWyIncrementalTimerPauseHelper(const CWyString& name, bool use)
{
  if (!use)
    return;
  // Does not create: a timer that does not exist has no run to end, and an empty one would only
  // clutter the list.
  CWyIncrementalTimer* pTimer = CWyIncrementalTimerManager::getTimer(name, false, false);
  if (pTimer && !pTimer->isDisabled() && pTimer->isRunning())
    pTimer->pause();
}
