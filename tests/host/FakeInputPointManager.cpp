#include "FakeInputPointManager.h"

bool CWyFakeInputPointManager::IsAbortRequested()
{
  ++polls;
  return abort || (m_allowedPolls >= 0 && polls > m_allowedPolls);
}
