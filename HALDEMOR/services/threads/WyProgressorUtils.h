// The nested progress meter of long operations and the mix-in through which
// an object names the meter it reports to.
#pragma once
#include <functional>
#include <memory>

#include "HaldemorExport.h"

class CWyString;

namespace WyProgressorUtils
{
// Progress of nested loops as one number in an interval (0 to 100 unless set
// otherwise); -1 means no progress can be given. Each open level holds its
// item count and the items done, and divides its parent's current part into
// equal parts.
class HALDEMOR_EXPORT Progressor
{
public:
  // How a task shows its progress: 0 not at all, any other value on.
  enum Mode
  {
    kModeOff = 0,
    kModeOn = 1
  };

  Progressor();
  Progressor(const Progressor&) = delete;
  Progressor& operator=(const Progressor&) = delete;
  virtual ~Progressor();

  // Closes every level.
  void Start();
  // Closes every level and leaves one complete one: the progress is the end
  // of the interval.
  void Stop();
  void BeginNestedObject(int count);
  void EndNestedObject();
  // One item of the innermost level is done. The last item of a level is
  // never metered: the level completes when its parent meters. May be called
  // from any thread; the callback runs under the progressor's (recursive)
  // lock.
  void Meter();
  double GetProgress() const;
  // A start below 0, an end above 100 or an end below the start makes the
  // progressor inactive (-1, reported once to the callback). Closes every
  // level in either case.
  void SetInterval(int start, int end);
  // The callback hears of whole-number changes, or with fine reporting of
  // every change.
  void SetMeterCallback(std::function<void(double)> callback, bool fine);

  // Replaces those of the default and modal progress labels that are not
  // empty; the status label stays.
  void SetLabel(const CWyString& label);
  CWyString GetDefaultProgressLabel() const;
  void SetDefaultProgressLabel(const CWyString& label);
  CWyString GetModalProgressLabel() const;
  void SetModalProgressLabel(const CWyString& label);
  CWyString GetStatusLabel() const;
  void SetStatusLabel(const CWyString& label);

  int GetDefaultProgressorMode() const;
  void SetDefaultProgressorMode(int mode);
  int GetModalProgressorMode() const;
  void SetModalProgressorMode(int mode);

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};

// An object that reports to a progressor it does not own.
class HALDEMOR_EXPORT Progressible
{
public:
  void SetProgressor(Progressor* pProgressor) { m_pProgressor = pProgressor; }
  Progressor* GetProgressor() const { return m_pProgressor; }

private:
  Progressor* m_pProgressor = nullptr;
};
} // namespace WyProgressorUtils
