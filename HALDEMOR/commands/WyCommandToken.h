// CWyCommandToken: one command as the user typed it, with the command it
// resolved to. The command context hands out the token of the running
// command.
#pragma once
#include "HaldemorExport.h"
#include "root/SmartPtr.h"

class CWyCommand;

class HALDEMOR_EXPORT CWyCommandToken
{
public:
  CWyCommandToken();
  ~CWyCommandToken();
  CWyCommandToken(const CWyCommandToken&);
  CWyCommandToken& operator=(const CWyCommandToken&);

  // Null while the token names no command.
  OdSmartPtr<CWyCommand> GetCommand() const;
  void SetCommand(CWyCommand* pCommand);

private:
  OdSmartPtr<CWyCommand> m_pCommand;
};
