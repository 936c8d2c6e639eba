// Notifications of the SDK's command stack around each command it executes;
// every one has an empty default.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class OdEdCommand;
class OdEdCommandContext;

class SDK_EXPORT OdEdCommandStackReactor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEdCommandStackReactor);

public:
  virtual void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
  virtual void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
  virtual void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
  virtual void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
};
