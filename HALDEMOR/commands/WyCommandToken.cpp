#include "commands/WyCommandToken.h"

#include <algorithm>
#include <vector>

#include "commands/WyCommand.h"
#include "commands/WyCommandContext.h"
#include "commands/WyExpressionParser.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbSysVarDictionary.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "ed/EdCommandStack.h"
#include "root/RxDictionary.h"
#include "services/accessors/WyAppInfo.h"
#include "services/accessors/WyApplications.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const wchar_t kSetVariable[] = L"_SETVARIABLE";
const wchar_t kTrimmed[] = L" \n";

// Names the command stack does not know by themselves, compared without
// regard to case.
const struct
{
  const wchar_t* typed;
  const wchar_t* command;
} kBuiltInAliases[] = {
  {L"DIMSTYLE", L"_DIMENSIONSTYLE"},
  {L"_DIMSTYLE", L"_DIMENSIONSTYLE"},
};

OdEdCommandPtr lookup(const CWyString& name, int mode, const CWyString& group = CWyString())
{
  return odedRegCmds()->lookupCmd(name, mode, group);
}

CWyString upper(const CWyString& text)
{
  return CWyString(text).makeUpper();
}

bool hasFlag(const OdEdCommandPtr& pCommand, OdInt32 flag)
{
  return !pCommand.isNull() && (pCommand->flags() & flag) != 0;
}

// Whether the active document's command runs for a user at the prompt.
bool isInteractive(CWyDocument* pDocument)
{
  const CWyCommandContext* pContext = pDocument->GetCommandContext();
  return pContext && !pContext->IsNonInteractive() && !pContext->IsDialogSuppressed();
}

// The dictionary entry of the key when its getter gives the database a
// value; null otherwise.
OdDbSysVarEntryPtr readableVariable(const OdString& key, const OdDbDatabase* pDb)
{
  const OdRxDictionaryPtr pVariables = OdRxDictionary::cast(odrxSysRegistry()->getAt(L"ODDB_SYSVARDICT").get());
  if (pVariables.isNull() || !pDb)
    return OdDbSysVarEntryPtr();
  const OdDbSysVarEntryPtr pEntry = OdDbSysVarEntry::cast(pVariables->getAt(key).get());
  if (pEntry.isNull() || !pEntry->getter() || pEntry->getter()(pDb).isNull())
    return OdDbSysVarEntryPtr();
  return pEntry;
}

// The application that declares the name, and the declared name.
CWyAppInfo* declaringApplication(CWyApplications& apps, const CWyString& name, CWyString& declared)
{
  const CWyCommandToken::special_compare matches(name);
  std::vector<CWyString> names;
  for (int i = 0; i < apps.GetAppCount(); ++i)
  {
    CWyAppInfo* pApp = apps.GetAppAt(i);
    if (!pApp)
      continue;
    for (auto list : {&CWyAppInfo::GetPrimaryCommandNames, &CWyAppInfo::GetSecondaryCommandNames})
    {
      names.clear();
      (pApp->*list)(names);
      const auto it = std::find_if(names.begin(), names.end(), matches);
      if (it != names.end())
      {
        declared = *it;
        return pApp;
      }
    }
  }
  return nullptr;
}
} // namespace

CWyCommandToken::CWyCommandToken() = default;

CWyCommandToken::CWyCommandToken(const CWyString& text, CWyExpressionParser* pParser)
  : m_token(text),
    m_bSelectionChangesAllowed(pParser && !pParser->IsSelectionSetModificationsProhibited()),
    m_pParser(pParser)
{
  if (!CWyExpressionParser::ExtractLISPToken(text).isEmpty())
  {
    m_bLISP = true;
    return;
  }
  const int dot = text.reverseFindW(L'.');
  if (dot >= 0)
  {
    m_group = text.left(dot);
    if (!m_group.isEmpty())
      m_group = StripPrefixes(m_group);
    if (m_group.isEmpty())
      m_group = CWyCommand::GetBuiltInGroupName();
  }
  const CWyString name = dot >= 0 ? text.mid(dot + 1) : text;
  if (name.isEmpty())
    return;
  m_name = StripPrefixes(name);
  // Prefixes alone ("_", "'") name nothing: no lookup, no load, no alias.
  if (m_name.isEmpty())
    return;
  Resolve();
  if (m_pCommand.isNull() || m_bSetVarReadOnly)
    ApplyAlias();
}

CWyCommandToken::~CWyCommandToken() = default;

CWyCommandToken::CWyCommandToken(const CWyCommandToken&) = default;

CWyCommandToken& CWyCommandToken::operator=(const CWyCommandToken&) = default;

CWyString CWyCommandToken::StripPrefixes(const CWyString& text)
{
  int n = 0;
  for (; n < text.getLength(); ++n)
  {
    const wchar_t ch = text.getAtWU(n);
    if (ch == L'_')
      m_bGlobal = true;
    else if (ch == L'\'')
      m_bQuoted = true;
    else
      break;
  }
  CWyString rest = text.mid(n);
  rest.trimLeft(kTrimmed);
  rest.trimRight(kTrimmed);
  return rest;
}

// Without a profile, or with an expansion that is empty or the name itself,
// no alias applies. One expansion only, so that aliases of aliases cannot
// loop.
void CWyCommandToken::ApplyAlias()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  if (!pProfile)
    return;
  const CWyString alias = pProfile->ExpandCommandAlias(m_name);
  if (alias.isEmpty() || alias.compare(m_name) == 0)
    return;
  m_bAlias = true;
  m_name = StripPrefixes(alias);
  if (m_name.isEmpty())
    Store(OdEdCommandPtr());
  else
    Resolve();
}

OdEdCommandPtr CWyCommandToken::Resolve()
{
  Store(FindCommand());
  return m_pCommand;
}

OdEdCommandPtr CWyCommandToken::FindCommand()
{
  const CWyString name = m_bGlobal ? CWyString(L"_") + m_name : m_name;
  CWyString group = m_group;
  if (CWyDocument* pDocument = ACTIVE_DOCUMENT(); group.isEmpty() && pDocument)
    group = CWyCommand::GetLISPGroupName(pDocument);
  if (!group.isEmpty())
    if (OdEdCommandPtr pCommand = lookup(name, m_bGlobal ? kGlobalInGroup : kLocalInGroup, group);
        !pCommand.isNull())
      return pCommand;
  return FindWithoutGroup(upper(name));
}

OdEdCommandPtr CWyCommandToken::FindWithoutGroup(const CWyString& upperName)
{
  OdEdCommandPtr pCommand = lookup(upperName, kAnyName);
  if (pCommand.isNull())
  {
    const auto alias = std::find_if(std::begin(kBuiltInAliases), std::end(kBuiltInAliases),
                                    [&](const auto& a) { return upperName.equalNoCase(a.typed); });
    if (alias != std::end(kBuiltInAliases))
      pCommand = lookup(CWyString(alias->command), kAnyName);
    else if (upperName.startsWith(L'_'))
      pCommand = lookup(upperName.mid(1), kAnyName);
  }
  if (pCommand.isNull())
    pCommand = LoadCommandOnDemand(upperName, kAnyName);
  if (hasFlag(pCommand, OdEdCommand::kUndefined))
    pCommand = nullptr;
  if (pCommand.isNull())
    pCommand = SystemVariableCommand();
  return pCommand;
}

OdEdCommandPtr CWyCommandToken::SystemVariableCommand()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pDocument || !pHost || !pHost->IsSystemVariableName(upper(m_name), isInteractive(pDocument)))
    return OdEdCommandPtr();
  OdString ownName;
  OdString key;
  pHost->GetSystemVariableName(m_name, ownName);
  pHost->GetSystemVariableKey(ownName, key);
  const OdDbSysVarEntryPtr pEntry = readableVariable(key, pDocument->GetDatabase());
  if (pEntry.isNull())
    return OdEdCommandPtr();
  const OdEdCommandPtr pSetVariable = lookup(CWyString(kSetVariable), kAnyName);
  if (pSetVariable.isNull())
    return pSetVariable;
  m_bSetVar = true;
  m_bSetVarReadOnly = !pEntry->setter() || !m_name.equalNoCase(CWyString(ownName));
  return pSetVariable;
}

void CWyCommandToken::Store(const OdEdCommandPtr& pCommand)
{
  m_pCommand = pCommand;
  if (m_pCommand.isNull())
    return;
  if (hasFlag(m_pCommand, OdEdCommand::kLisp))
    m_bLISP = true;
  if (m_pCommand->isA()->name() == OdEdCommand_Impl::desc()->name())
    m_bWyARX = true;
  if (m_pParser && !m_pParser->IsHiddenCommandAllowed() && hasFlag(m_pCommand, OdEdCommand::kHidden))
    m_pCommand = nullptr;
}

OdEdCommandPtr CWyCommandToken::GetCommand() const
{
  return m_pCommand;
}

void CWyCommandToken::SetCommand(OdEdCommand* pCommand)
{
  m_pCommand = pCommand;
}

bool CWyCommandToken::IsLISPRegisteredCommand() const
{
  return hasFlag(m_pCommand, OdEdCommand::kLisp);
}

bool CWyCommandToken::operator==(const CWyCommandToken& other) const
{
  if (m_bLISP)
    return m_token.equalNoCase(other.m_token);
  return m_pCommand.get() == other.m_pCommand.get();
}

OdEdCommandPtr CWyCommandToken::LoadCommandOnDemand(CWyString name, int mode)
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyApplications* pApps = pServices ? pServices->GetApplications() : nullptr;
  CWyString declared;
  CWyAppInfo* pApp = pApps ? declaringApplication(*pApps, name, declared) : nullptr;
  if (!pApp)
    return OdEdCommandPtr();
  if (pApp->GetLoadState() != CWyAppInfo::kLoaded)
    pApps->LoadApplication(ACTIVE_DOCUMENT(), pApp->GetAppName());
  if (pApp->GetLoadState() != CWyAppInfo::kLoaded)
    return OdEdCommandPtr();
  return lookup(upper(declared), mode);
}

bool CWyCommandToken::special_compare::operator()(const CWyString& declared) const
{
  if (m_name.isEmpty() || declared.isEmpty())
    return false;
  if (m_name.equalNoCase(declared))
    return true;
  if (!m_name.startsWith(L'_'))
    return false;
  CWyString bare(m_name);
  bare.trimLeftW(L'_');
  return !bare.isEmpty() && bare.equalNoCase(declared);
}
