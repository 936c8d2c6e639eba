// Named, accumulating profiling timers. Each timer collects over many runs
// the run count, total, shortest and longest time (µs, monotonic clock) and,
// when asked for at creation, the change of the heap size per run; with
// detail recording on it also keeps every run. The manager owns the timers
// by name and is off until the application enables it: while it is off the
// helpers make and measure nothing.
//
// Lock order: the manager's lock before a timer's, never the other way.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include <QtCore/QMutex>

#include "HaldemorExport.h"
#include "core/WyString.h"

struct CWyIncrementalTimerInfo
{
  int m_nCount = 0;
  double m_dTotalMs = 0.0;
  double m_dShortestMs = 0.0; // 0 without runs
  double m_dLongestMs = 0.0;
  std::int64_t m_nTotalHeapKiB = 0;
  std::int64_t m_nSmallestHeapKiB = 0; // 0 without runs
  std::int64_t m_nLargestHeapKiB = 0;
};

class HALDEMOR_EXPORT CWyIncrementalTimer
{
public:
  struct incrementalTimeData_s
  {
    std::int64_t m_nStart;       // µs
    std::int64_t m_nElapsed;     // µs
    std::int64_t m_nHeapAtStart; // bytes
    std::int64_t m_nHeapChange;  // bytes
  };

  CWyIncrementalTimer(const CWyString& name, bool recordMemory);

  void enable(bool on);
  void start();
  void pause();
  void increaseData(std::int64_t start, std::int64_t elapsed, std::int64_t heapAtStart,
                    std::int64_t heapChange);
  void iIncreaseData(std::int64_t start, std::int64_t elapsed, std::int64_t heapAtStart,
                     std::int64_t heapChange);
  // Clears the figures; the disabled, detail and memory switches stay.
  void reset();
  void enableDetailDataRecording(bool on);
  void getInfo(CWyIncrementalTimerInfo& info);
  bool isDisabled();
  bool isRunning();

  // "<name>\t<count>\t<total>\t<average>\t<shortest>\t<longest>\n", in ms.
  CWyString iFormatSummaryInfo();
  // "<index>\t<start µs>\t<elapsed ms>\n".
  CWyString iFormatDetailInfoInfo(int index, const incrementalTimeData_s& data);

  // Part of the interface; they write nothing.
  void save(const CWyString& fileName);
  void iSaveAll(FILE* pFile);

private:
  double toMs(std::int64_t micros) const;
  double shortestMs() const;

  QMutex m_lock;
  std::vector<incrementalTimeData_s> m_details;
  CWyString m_name;
  std::int64_t m_nFrequency = 1000000;
  bool m_bHasData = false;
  bool m_bDisabled = false;
  bool m_bRunning = false;
  std::int64_t m_nStart = 0;
  bool m_bDetailRecording = false;
  int m_nCount = 0;
  std::int64_t m_nTotal = 0;
  std::int64_t m_nShortest = INT64_MAX;
  std::int64_t m_nLongest = 0;
  bool m_bRecordMemory;
  std::int64_t m_nHeapAtStart = 0;
  std::int64_t m_nHeapTotal = 0;
  std::int64_t m_nHeapSmallest = INT64_MAX;
  std::int64_t m_nHeapLargest = 0;
};

class HALDEMOR_EXPORT CWyIncrementalTimerManager
{
public:
  using Timers = std::map<CWyString, CWyIncrementalTimer*>;

  CWyIncrementalTimerManager();
  ~CWyIncrementalTimerManager();
  CWyIncrementalTimerManager(const CWyIncrementalTimerManager&) = delete;
  CWyIncrementalTimerManager& operator=(const CWyIncrementalTimerManager&) = delete;

  // The process-wide manager, made at image load.
  static CWyIncrementalTimerManager* ipTimerManager;

  static bool isEmpty();
  static bool isEnabled();
  static void enable(bool on);
  static CWyString getFolder();
  static void setFolder(const CWyString& folder);
  static void getTimers(Timers& timers);
  // Null while timing is off.
  static CWyIncrementalTimer* getTimer(const CWyString& name, bool create, bool recordMemory);
  static void enableAll(bool on);
  static void resetAll();
  static void saveAll(const CWyString& fileName);

  void iEnable(bool on);
  void iSetFolder(const CWyString& folder);
  void iGetTimers(Timers& timers);
  CWyIncrementalTimer* iGetTimer(const CWyString& name, bool create, bool recordMemory);
  void iEnableAll(bool on);
  void iResetAll();
  void iSaveAll(const CWyString& fileName);
  void iClearTimers();

private:
  Timers m_timers; // owned
  QMutex m_lock;
  bool m_bEnabled = false;
  CWyString m_folder;
};

// One scoped run of a named timer: it may be paused and started again, and
// the pieces count as one run when the helper goes out of scope. Inert when
// not used, while timing is off, or when the timer is disabled or running
// already, so that nested measurements of one name do not count twice.
class HALDEMOR_EXPORT CWyIncrementalTimerHelper
{
public:
  CWyIncrementalTimerHelper(const CWyString& name, bool use, bool startNow, bool recordMemory);
  ~CWyIncrementalTimerHelper();
  CWyIncrementalTimerHelper(const CWyIncrementalTimerHelper&) = delete;
  CWyIncrementalTimerHelper& operator=(const CWyIncrementalTimerHelper&) = delete;

  void start();
  void pause();

private:
  CWyIncrementalTimer* m_pTimer = nullptr;
  std::int64_t m_nStart = 0;
  std::int64_t m_nElapsed = 0;
  std::int64_t m_nHeapAtStart = 0;
  std::int64_t m_nHeapChange = 0;
  bool m_bRunning = false;
  bool m_bRecordMemory = false;
};

// Starts the named timer, making it if needed.
class HALDEMOR_EXPORT CWyIncrementalTimerStartHelper
{
public:
  CWyIncrementalTimerStartHelper(const CWyString& name, bool use, bool recordMemory);
};

// Pauses the named timer if it exists; never makes one.
class HALDEMOR_EXPORT CWyIncrementalTimerPauseHelper
{
public:
  CWyIncrementalTimerPauseHelper(const CWyString& name, bool use);
};

// The bytes in use on the process heap; the argument is not used.
HALDEMOR_EXPORT long GetAllocatedMemory(unsigned int);
