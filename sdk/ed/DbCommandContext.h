// The command context of drawing commands: the base database is a drawing.
#pragma once
#include "SdkExport.h"
#include "ed/EdCommandContext.h"

class OdDbDatabase;
class OdDbUserIO;

class SDK_EXPORT OdDbCommandContext : public OdEdCommandContext
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbCommandContext);

public:
  // The base database as a drawing; null when it is none.
  virtual OdDbDatabase* database();
  // The user IO as the drawing commands' one; null when it is another kind.
  OdDbUserIO* dbUserIO();
};

typedef OdSmartPtr<OdDbCommandContext> OdDbCommandContextPtr;
