// CWyScriptEngine: the application's script runner, installed through its
// accessor pair (GetWyScriptEngine). Its script mode is on while a script's
// tokens are processed.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyScriptEngine
{
public:
  virtual bool GetScriptMode() = 0;
  virtual void SetScriptMode(bool bOn) = 0;

protected:
  // Not deleted through this interface.
  ~CWyScriptEngine() = default;
};
