// How the database tells the editor, which lives in a family above it, of
// saves and of changes of header variables. The editor installs its sink
// once; until then nobody is told.
#pragma once
#include "root/OdString.h"

class OdDbDatabase;

struct OdDbEditorEvents
{
  void (*saveComplete)(OdDbDatabase* pDb, const OdString& fileName);
  void (*sysVarWillChange)(OdDbDatabase* pDb, const OdString& name);
  void (*sysVarChanged)(OdDbDatabase* pDb, const OdString& name);
};

void odDbSetEditorEvents(const OdDbEditorEvents* pEvents);
// Null until the editor installs its sink.
const OdDbEditorEvents* odDbEditorEvents();
