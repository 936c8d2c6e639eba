#include "commands/WyCommand.h"
#include "commands/WyCommandContext.h"
#include "commands/WyCommandToken.h"
#include "documents/WyDocument.h"
#include "selection/WySelectionSetHelper.h"
#include "selection/WySelectionSet.h"

namespace
{
// The main selection set when the active command asks to keep it, else null.
CWySelectionSetImpl* keptMainSelectionSet(CWyDocument* pDocument)
{
  const CWyCommandPtr pCommand = WySelectionSetHelper::GetActiveCommand(pDocument);
  if (!pCommand || !(pCommand->flags() & CWyCommand::kSavesMainSelectionSet))
    return nullptr;
  return ss_impl(pDocument->GetMainSelectionSet());
}
} // namespace

CWyCommandPtr WySelectionSetHelper::GetActiveCommand(CWyDocument* pDocument)
{
  CWyCommandContext* pContext = pDocument ? pDocument->GetCommandContext() : nullptr;
  CWyCommandToken* pToken = pContext ? pContext->GetCommandToken() : nullptr;
  return pToken ? pToken->GetCommand() : CWyCommandPtr();
}

void WySelectionSetHelper::SaveMainSelectionSet(CWyDocument* pDocument)
{
  if (CWySelectionSetImpl* pSet = keptMainSelectionSet(pDocument))
    pSet->Save();
}

void WySelectionSetHelper::RestoreMainSelectionSet(CWyDocument* pDocument)
{
  if (CWySelectionSetImpl* pSet = keptMainSelectionSet(pDocument))
    pSet->Restore();
}
