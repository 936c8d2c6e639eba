#include "ed/EdCommandStack.h"

#include <algorithm>

#include "ed/EdCommandStackReactor.h"
#include "ed/Editor.h"
#include "root/OdAsciiCasePrivate.h"
#include "root/OdError.h"
#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdCommandStack, OdRxObject)

namespace
{
// Names of commands and groups are the same without regard to the case of
// ASCII letters.
bool sameName(const OdString& a, const OdString& b)
{
  return a.getLength() == b.getLength() && odAsciiUpper(a) == odAsciiUpper(b).c_str();
}

// A global name matches the name as it is or after one leading "_"; a local
// name matches only as it is.
bool matches(const OdEdCommand& command, const OdString& name, int lookupFlags)
{
  if (lookupFlags & OdEdCommandStack::kGlobal)
  {
    const OdString global = command.globalName();
    if (sameName(global, name) ||
        (name.getLength() > 1 && name.c_str()[0] == L'_' && sameName(global, name.mid(1))))
      return true;
  }
  return (lookupFlags & OdEdCommandStack::kLocal) && sameName(command.localName(), name);
}

bool anyCommand(const OdEdCommand&)
{
  return true;
}

bool definedCommand(const OdEdCommand& command)
{
  return (command.flags() & OdEdCommand::kUndefined) == 0;
}

template <class Notify>
void tell(const std::vector<OdSmartPtr<OdEdCommandStackReactor>>& reactors, Notify notify)
{
  for (const OdSmartPtr<OdEdCommandStackReactor>& pReactor : reactors)
    notify(*pReactor);
}
} // namespace

void OdEdCommandStack::addCommand(OdEdCommand* pCommand)
{
  if (!pCommand || pCommand->globalName().isEmpty())
    throw OdError(eInvalidInput);
  const OdString groupName = pCommand->groupName();
  Group* pGroup = groupOf(groupName);
  if (!pGroup)
  {
    m_groups.push_back({groupName, {}});
    pGroup = &m_groups.back();
  }
  const OdString globalName = pCommand->globalName();
  for (const OdEdCommandPtr& pKnown : pGroup->commands)
    if (sameName(pKnown->globalName(), globalName))
      throw OdError(eDuplicateKey);
  pGroup->commands.push_back(pCommand);
}

OdEdCommandPtr OdEdCommandStack::addCommand(const OdString& groupName, const OdString& globalName,
                                            const OdString& localName, OdInt32 flags,
                                            OdEdCommand_Impl::Function pFunction)
{
  const OdEdCommandPtr pCommand =
    OdEdCommand_Impl::createObject(groupName, globalName, localName, flags, pFunction);
  addCommand(pCommand.get());
  return pCommand;
}

OdEdCommandPtr OdEdCommandStack::lookupCmd(const OdString& cmdName, int lookupFlags,
                                           const OdString& groupName) const
{
  return find(cmdName, lookupFlags, groupName, &anyCommand);
}

OdEdCommandPtr OdEdCommandStack::find(const OdString& cmdName, int lookupFlags, const OdString& groupName,
                                      Accepts accepts) const
{
  if (cmdName.isEmpty())
    return OdEdCommandPtr();
  const auto inGroup = [&](const Group& group) -> OdEdCommandPtr {
    for (const OdEdCommandPtr& pCommand : group.commands)
      if (accepts(*pCommand) && matches(*pCommand, cmdName, lookupFlags))
        return pCommand;
    return OdEdCommandPtr();
  };
  const Group* pGroup = groupName.isEmpty() ? nullptr : groupOf(groupName);
  if (pGroup)
    if (const OdEdCommandPtr pFound = inGroup(*pGroup); !pFound.isNull())
      return pFound;
  if (lookupFlags & kOnlyGroup)
    return OdEdCommandPtr();
  for (const Group& group : m_groups)
    if (&group != pGroup)
      if (const OdEdCommandPtr pFound = inGroup(group); !pFound.isNull())
        return pFound;
  return OdEdCommandPtr();
}

const OdEdCommandStack::Group* OdEdCommandStack::groupOf(const OdString& groupName) const
{
  for (const Group& group : m_groups)
    if (sameName(group.name, groupName))
      return &group;
  return nullptr;
}

OdEdCommandStack::Group* OdEdCommandStack::groupOf(const OdString& groupName)
{
  return const_cast<Group*>(static_cast<const OdEdCommandStack*>(this)->groupOf(groupName));
}

void OdEdCommandStack::removeCmd(const OdString& groupName, const OdString& globalName)
{
  Group* pGroup = groupOf(groupName);
  if (!pGroup)
    return;
  std::vector<OdEdCommandPtr>& commands = pGroup->commands;
  commands.erase(std::remove_if(commands.begin(), commands.end(),
                                [&](const OdEdCommandPtr& p) { return sameName(p->globalName(), globalName); }),
                 commands.end());
}

void OdEdCommandStack::removeGroup(const OdString& groupName)
{
  m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                [&](const Group& group) { return sameName(group.name, groupName); }),
                 m_groups.end());
}

void OdEdCommandStack::executeCommand(const OdString& cmdName, OdEdCommandContext* pCmdCtx)
{
  const OdEdCommandPtr pCommand = find(cmdName, kGlobal | kLocal, OdString(), &definedCommand);
  if (pCommand.isNull())
    throw OdError(eKeyNotFound);
  OdEdCommand* pCmd = pCommand.get();
  tell(listeners(), [&](OdEdCommandStackReactor& r) { r.commandWillStart(pCmd, pCmdCtx); });
  try
  {
    pCmd->execute(pCmdCtx);
  }
  catch (const OdEdCancel&)
  {
    tell(listeners(), [&](OdEdCommandStackReactor& r) { r.commandCancelled(pCmd, pCmdCtx); });
    throw;
  }
  catch (...)
  {
    tell(listeners(), [&](OdEdCommandStackReactor& r) { r.commandFailed(pCmd, pCmdCtx); });
    throw;
  }
  tell(listeners(), [&](OdEdCommandStackReactor& r) { r.commandEnded(pCmd, pCmdCtx); });
}

void OdEdCommandStack::addReactor(OdEdCommandStackReactor* pReactor)
{
  if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
    m_reactors.push_back(pReactor);
}

void OdEdCommandStack::removeReactor(OdEdCommandStackReactor* pReactor)
{
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}

std::vector<OdSmartPtr<OdEdCommandStackReactor>> OdEdCommandStack::listeners() const
{
  std::vector<OdSmartPtr<OdEdCommandStackReactor>> reactors(m_reactors.begin(), m_reactors.end());
  for (OdEditorReactor* pEditorReactor : odedEditor()->reactors())
  {
    const OdSmartPtr<OdEdCommandStackReactor> pSide(
      static_cast<OdEdCommandStackReactor*>(pEditorReactor->queryX(OdEdCommandStackReactor::desc())),
      kOdRxObjAttach);
    if (!pSide.isNull() && std::find(reactors.begin(), reactors.end(), pSide) == reactors.end())
      reactors.push_back(pSide);
  }
  return reactors;
}

OdEdCommandStack* odedRegCmds()
{
  // Never destroyed, like the editor: commands of static objects may leave
  // at exit.
  static OdStaticRxObject<OdEdCommandStack>* const s_pStack = new OdStaticRxObject<OdEdCommandStack>();
  return s_pStack;
}
