// CWyEventHelperInfo: what the event processor tells the rest of the library
// about the event it is handling, as process-wide nesting counters. It lives
// down here because the dialog base asks it before running modally. GUI
// thread only: the counters are plain integers.
//
// The scope guards below raise one counter for their lifetime.
#pragma once
#include "HaldemorExport.h"

class QEvent;

class HALDEMOR_EXPORT CWyEventHelperInfo
{
public:
  enum Counter
  {
    kPaint,
    kSynchronous,
    kCloseDocument,
    kInsideCOM,
    kLayoutRequest,
    kProcessEvents,
    kCounterCount
  };

  // The process-wide record, made on first use with every counter 0.
  static CWyEventHelperInfo* Get();

  bool IsPaintEvent() const { return IsRaised(kPaint); }
  bool IsSynchronousEvent() const { return IsRaised(kSynchronous); }
  bool IsCloseDocumentEvent() const { return IsRaised(kCloseDocument); }
  // Inside a call through the component interface.
  bool IsInsideCOM() const { return IsRaised(kInsideCOM); }
  bool IsLayoutRequestEvent() const { return IsRaised(kLayoutRequest); }
  bool IsProcessEvents() const { return IsRaised(kProcessEvents); }

  bool IsRaised(Counter counter) const { return m_counters[counter] > 0; }
  int Depth(Counter counter) const { return m_counters[counter]; }
  void Raise(Counter counter) { ++m_counters[counter]; }
  void Lower(Counter counter) { --m_counters[counter]; }

  // The event processor brackets each paint event it handles.
  void EnterPaintEvent() { Raise(kPaint); }
  void LeavePaintEvent() { Lower(kPaint); }

private:
  int m_counters[kCounterCount] = {};
};

// Raises one counter of CWyEventHelperInfo while it lives; none when made
// with no counter.
class HALDEMOR_EXPORT CWyEventCounterGuard
{
public:
  explicit CWyEventCounterGuard(int counter);
  ~CWyEventCounterGuard();
  CWyEventCounterGuard(const CWyEventCounterGuard&) = delete;
  CWyEventCounterGuard& operator=(const CWyEventCounterGuard&) = delete;

  static constexpr int kNone = -1;

private:
  int m_counter;
};

// Paint for a paint event (type 12), close-document for the application's
// close-document events (1283, 1296), nothing for any other event.
class HALDEMOR_EXPORT CWyQtEventHelper : public CWyEventCounterGuard
{
public:
  explicit CWyQtEventHelper(const QEvent* pEvent);
};

class HALDEMOR_EXPORT CWySynchronousEventHelper : public CWyEventCounterGuard
{
public:
  CWySynchronousEventHelper() : CWyEventCounterGuard(CWyEventHelperInfo::kSynchronous) {}
};

class HALDEMOR_EXPORT CWyCOMAPIEventHelper : public CWyEventCounterGuard
{
public:
  CWyCOMAPIEventHelper() : CWyEventCounterGuard(CWyEventHelperInfo::kInsideCOM) {}
};

class HALDEMOR_EXPORT CWyProcessEventHelper : public CWyEventCounterGuard
{
public:
  CWyProcessEventHelper() : CWyEventCounterGuard(CWyEventHelperInfo::kProcessEvents) {}
};
