// CWyEventHelperInfo: the event processor's process-wide record of where
// event handling stands, read by code that must not start modal work inside
// a paint event.
#pragma once

class CWyEventHelperInfo
{
public:
  static CWyEventHelperInfo& Get();

  // True while the event processor is inside a paint event.
  bool IsPaintEvent() const { return m_nPaintDepth > 0; }

  // The event processor counts paint events in and out.
  int m_nPaintDepth = 0;

private:
  CWyEventHelperInfo() = default;
};
