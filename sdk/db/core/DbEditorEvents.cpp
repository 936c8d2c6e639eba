#include "db/core/DbEditorEventsPrivate.h"

#include <atomic>

namespace
{
std::atomic<const OdDbEditorEvents*> s_pEvents{nullptr};
} // namespace

void odDbSetEditorEvents(const OdDbEditorEvents* pEvents)
{
  s_pEvents.store(pEvents, std::memory_order_release);
}

const OdDbEditorEvents* odDbEditorEvents()
{
  return s_pEvents.load(std::memory_order_acquire);
}
