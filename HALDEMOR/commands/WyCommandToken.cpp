#include "commands/WyCommandToken.h"

#include "commands/WyCommand.h"

CWyCommandToken::CWyCommandToken() = default;

CWyCommandToken::~CWyCommandToken() = default;

CWyCommandToken::CWyCommandToken(const CWyCommandToken&) = default;

CWyCommandToken& CWyCommandToken::operator=(const CWyCommandToken&) = default;

OdSmartPtr<CWyCommand> CWyCommandToken::GetCommand() const
{
  return m_pCommand;
}

void CWyCommandToken::SetCommand(CWyCommand* pCommand)
{
  m_pCommand = pCommand;
}
