/*
 * Finds the command active in a document and, when its flags contain kSavesMainSelectionSet, saves
 * or restores the main selection set. Both operations go through the same check, so the flag is
 * read anew each time and a call made while no such command is active does nothing.
 */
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
  const OdEdCommandPtr pCommand = WySelectionSetHelper::GetActiveCommand(pDocument);
  if (!pCommand || !(pCommand->flags() & CWyCommand::kSavesMainSelectionSet))
    return nullptr;
  // The document cannot be null here: for a null one GetActiveCommand gives an empty command and
  // the function has already returned.
  return ss_impl(pDocument->GetMainSelectionSet());
}
} // namespace

OdEdCommandPtr WySelectionSetHelper::GetActiveCommand(CWyDocument* pDocument)
{
  CWyCommandContext* pContext = pDocument ? pDocument->GetCommandContext() : nullptr;
  CWyCommandToken* pToken = pContext ? pContext->GetCommandToken() : nullptr;
  return pToken ? pToken->GetCommand() : OdEdCommandPtr();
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
