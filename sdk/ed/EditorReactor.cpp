#include "ed/EditorReactor.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEditorReactor, OdRxObject)

void OdEditorReactor::saveComplete(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::sysVarWillChange(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::sysVarChanged(OdDbDatabase*, const OdString&) {}
