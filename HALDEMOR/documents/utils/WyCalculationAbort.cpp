/*
 * Looks up the active document and its input-point manager afresh at each poll, so a change of
 * document between polls is followed.
 */
#include "documents/utils/WyCalculationAbort.h"

#include "documents/WyDocument.h"
#include "snap/WyInputPointManager.h"

namespace Wy
{
bool IsCalculationAbortEvent()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  CWyInputPointManager* pManager = pDocument ? pDocument->GetInputPointManager() : nullptr;
  return pManager && pManager->IsCalculationAbortEvent();
}

int IsCalculationAbortEventWrapper()
{
  return IsCalculationAbortEvent() ? 1 : 0;
}
} // namespace Wy
