// The geometry library's global tolerance is one value for the whole
// process, and a few callers change it for one call. Code that reads it
// across threads (a hidden-line run on the pool) holds it for reading; a
// change waits until no reader holds it, and readers wait for a change to
// end. A thread that already reads it may open further reading scopes
// without waiting.
#pragma once
#include "HaldemorExport.h"

namespace WyCurvesHelper
{
// Holds the global tolerance unchanged for its lifetime.
class HALDEMOR_EXPORT CWyGlobalToleranceReading
{
public:
  CWyGlobalToleranceReading();
  ~CWyGlobalToleranceReading();
  CWyGlobalToleranceReading(const CWyGlobalToleranceReading&) = delete;
  CWyGlobalToleranceReading& operator=(const CWyGlobalToleranceReading&) = delete;
};

// Sets the global point tolerance for its lifetime and restores it on every
// way out; one change runs at a time, never beside a reader.
class HALDEMOR_EXPORT CWyGlobalPointToleranceChange
{
public:
  explicit CWyGlobalPointToleranceChange(double equalPoint);
  ~CWyGlobalPointToleranceChange();
  CWyGlobalPointToleranceChange(const CWyGlobalPointToleranceChange&) = delete;
  CWyGlobalPointToleranceChange& operator=(const CWyGlobalPointToleranceChange&) = delete;

private:
  double m_saved;
};
} // namespace WyCurvesHelper
