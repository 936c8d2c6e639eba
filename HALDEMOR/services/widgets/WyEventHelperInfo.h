// CWyEventHelperInfo: what the event processor tells the rest of the library
// about the event it is handling. It lives down here because the dialog base
// asks it before running modally.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyEventHelperInfo
{
public:
  // The process-wide record, made on first use.
  static CWyEventHelperInfo* Get();

  // True while a paint event is being handled.
  bool IsPaintEvent() const { return m_paintDepth > 0; }

  // The event processor brackets each paint event it handles.
  void EnterPaintEvent() { ++m_paintDepth; }
  void LeavePaintEvent() { --m_paintDepth; }

private:
  int m_paintDepth = 0;
};
