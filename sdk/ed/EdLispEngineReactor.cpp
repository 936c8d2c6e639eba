#include "ed/EdLispEngineReactor.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEdLispEngineReactor, OdRxObject)

void OdEdLispEngineReactor::lispWillStart(const OdString&) {}
void OdEdLispEngineReactor::lispEnded() {}
void OdEdLispEngineReactor::lispCancelled() {}
