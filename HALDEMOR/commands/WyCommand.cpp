#include "commands/WyCommand.h"

#include "commands/WyCommandContext.h"
#include "commands/WyUserIO.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "selection/WySelectionSetHelper.h"
#include "root/OdError.h"
#include "selection/WySelectionSet.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "views/WyHelp.h"

namespace
{
constexpr int kHelpFlags = 16;

CWyString defaultHelpFile()
{
  return GetWySystemServices()->GetProfileManager()->GetCurrentProfile()->GetHelpOptions()->GetDefaultHelpFile();
}

// The context as a CWyCommandContext, with the reference the query added;
// null for another kind of context and while the class is not registered.
CWyCommandContextPtr queryContext(OdEdCommandContext* pCmdCtx)
{
  const OdRxClass* pClass = CWyCommandContext::desc();
  if (!pCmdCtx || !pClass)
    return CWyCommandContextPtr();
  return CWyCommandContextPtr(static_cast<CWyCommandContext*>(pCmdCtx->queryX(pClass)), kOdRxObjAttach);
}

void restoreMainSelectionSet(CWyCommandContext* pContext)
{
  if (pContext)
    WySelectionSetHelper::RestoreMainSelectionSet(pContext->GetWyDocument());
}

void throwForResult(int result)
{
  switch (result)
  {
  case WyResult::kRejected:
    throw OdError(eNotApplicable);
  case WyResult::kFailed:
    throw OdError(eInvalidInput);
  case WyResult::kCancelled:
    throw OdEdCancel();
  default:
    return;
  }
}

CWyDatabase* databaseOf(OdEdCommandContext* pCmdCtx)
{
  CWyCommandContext* pContext = GetWyCommandContext(pCmdCtx);
  CWyDocument* pDocument = pContext ? pContext->GetWyDocument() : nullptr;
  return pDocument ? pDocument->GetDatabase() : nullptr;
}

bool hostFileDialogSetting()
{
  return GetWySystemServices()->GetHostAppServices()->GetFileDialogSetting();
}
} // namespace

const OdString CWyCommand::groupName() const
{
  return GetBuiltInGroupName();
}

void CWyCommand::execute(OdEdCommandContext* pCmdCtx)
{
  const CWyCommandContextPtr pContext = queryContext(pCmdCtx);
  int result = WyResult::kOk;
  try
  {
    result = run(pContext.get());
  }
  catch (...)
  {
    // The saved set comes back on this way out too; a failure of the restore
    // must not replace the command's own exception.
    try
    {
      restoreMainSelectionSet(pContext.get());
    }
    catch (...)
    {
    }
    throw;
  }
  restoreMainSelectionSet(pContext.get());
  throwForResult(result);
}

OdInt32 CWyCommand::undefine(bool undefineIt)
{
  if (undefineIt)
    AddFlags(kUndefined);
  else
    RemoveFlags(kUndefined);
  return m_flags;
}

OdInt32 CWyCommand::flags() const
{
  return m_flags;
}

void CWyCommand::Help() const
{
  GetWyHelp()->Help(defaultHelpFile(), GetHelpId(), false, nullptr, kHelpFlags);
}

int CWyCommand::GetHelpId() const
{
  return 0;
}

const OdString CWyCommand::displayName() const
{
  return localName();
}

void CWyCommand::SetFlags(int flags)
{
  m_flags = flags;
}

void CWyCommand::AddFlags(int flags)
{
  m_flags |= flags;
}

void CWyCommand::RemoveFlags(int flags)
{
  m_flags &= ~flags;
}

bool CWyCommand::HasFlag(int flag) const
{
  if (flag == 0)
    return !(m_flags & kModeless);
  return (m_flags & flag) == flag;
}

CWyString CWyCommand::GetBuiltInGroupName()
{
  return CWyString(L"*GLOBAL");
}

CWyString CWyCommand::GetLISPGroupName(const CWyDocument* pDocument)
{
  const unsigned int group = pDocument->GetDocumentLispGroupNumber();
  return CWyString(L"LISP_") + CWyString(std::to_wstring(group).c_str());
}

void CWyCommand::OpenHelp()
{
  GetWyHelp()->OpenHelp(defaultHelpFile(), false, nullptr, kHelpFlags);
}

CWyUserIO* GetWyUserIO(OdEdCommandContext* pCmdCtx)
{
  OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
  const OdSmartPtr<OdDbUserIO> pDbIO = OdDbUserIO::cast(pIO);
  return static_cast<CWyUserIO*>(pDbIO.get());
}

CWyCommandContext* GetWyCommandContext(OdEdCommandContext* pCmdCtx)
{
  return queryContext(pCmdCtx).get();
}

CWySelectionSetImpl* CreateWySelectionSet(OdEdCommandContext* pCmdCtx)
{
  CWyCommandContext* pContext = GetWyCommandContext(pCmdCtx);
  CWyDocument* pDocument = pContext ? pContext->GetWyDocument() : nullptr;
  CWySelectionSetImpl* pSet = pDocument ? ss_impl(pDocument->CreateSelectionSet(0, 0)) : nullptr;
  if (pSet)
    pSet->SetSelectionFlag(true);
  return pSet;
}

CWySelectionSetImpl* CreateSelectionSet(OdEdCommandContext* pCmdCtx)
{
  return CreateWySelectionSet(pCmdCtx);
}

OdSmartPtr<OdDbBlockTableRecord> GetActiveBlockTableRecord(OdEdCommandContext* pCmdCtx)
{
  CWyDatabase* pDb = databaseOf(pCmdCtx);
  if (!pDb)
    return OdSmartPtr<OdDbBlockTableRecord>();
  return OdDbBlockTableRecord::cast(pDb->GetActiveBlockId().openObject(OdDb::kForWrite));
}

OdSmartPtr<OdDbSymbolTable> GetActiveTextStyleTable(OdEdCommandContext* pCmdCtx)
{
  CWyDatabase* pDb = databaseOf(pCmdCtx);
  if (!pDb)
    return OdSmartPtr<OdDbSymbolTable>();
  return OdDbSymbolTable::cast(pDb->getTextStyleTableId().openObject(OdDb::kForWrite));
}

CWyView* GetActiveWyView(OdEdCommandContext* pCmdCtx)
{
  CWyCommandContext* pContext = GetWyCommandContext(pCmdCtx);
  CWyDocument* pDocument = pContext ? pContext->GetWyDocument() : nullptr;
  return pDocument ? pDocument->GetActiveView() : nullptr;
}

bool GetEffectiveFileDia(const CWyCommandContext* pContext)
{
  if (!pContext)
    return hostFileDialogSetting();
  if (pContext->IsDialogSuppressed())
    return false;
  if (pContext->IsNonInteractive())
    return pContext->GetDialogRequest() != 0;
  return hostFileDialogSetting();
}
