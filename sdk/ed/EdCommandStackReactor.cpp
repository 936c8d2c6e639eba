#include "ed/EdCommandStackReactor.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdCommandStackReactor, OdRxObject)

void OdEdCommandStackReactor::commandWillStart(OdEdCommand*, OdEdCommandContext*) {}
void OdEdCommandStackReactor::commandEnded(OdEdCommand*, OdEdCommandContext*) {}
void OdEdCommandStackReactor::commandCancelled(OdEdCommand*, OdEdCommandContext*) {}
void OdEdCommandStackReactor::commandFailed(OdEdCommand*, OdEdCommandContext*) {}
