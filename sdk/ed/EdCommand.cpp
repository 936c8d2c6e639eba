#include "ed/EdCommand.h"

#include "root/RxClass.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdCommand, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdCommand_Impl, OdEdCommand)

const OdString OdEdCommand::localName() const
{
  return globalName();
}

OdRxModule* OdEdCommand::module() const
{
  return nullptr;
}

OdInt32 OdEdCommand::undefine(bool)
{
  return flags();
}

OdInt32 OdEdCommand::flags() const
{
  return 0;
}

OdSmartPtr<OdEdCommand_Impl> OdEdCommand_Impl::createObject(const OdString& groupName, const OdString& globalName,
                                                            const OdString& localName, OdInt32 flags,
                                                            Function pFunction)
{
  OdSmartPtr<OdEdCommand_Impl> pCommand(new OdRxObjectImpl<OdEdCommand_Impl>, kOdRxObjAttach);
  pCommand->m_groupName = groupName;
  pCommand->m_globalName = globalName;
  pCommand->m_localName = localName;
  pCommand->m_flags = flags;
  pCommand->m_pFunction = pFunction;
  return pCommand;
}

const OdString OdEdCommand_Impl::localName() const
{
  return m_localName.isEmpty() ? m_globalName : m_localName;
}

void OdEdCommand_Impl::execute(OdEdCommandContext* pCmdCtx)
{
  if (m_pFunction)
    m_pFunction(pCmdCtx);
}

OdInt32 OdEdCommand_Impl::undefine(bool undefineIt)
{
  m_flags = undefineIt ? m_flags | kUndefined : m_flags & ~kUndefined;
  return m_flags;
}
