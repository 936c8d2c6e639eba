// Registration of the database's classes in the class dictionary.
#pragma once
#include "SdkExport.h"

class OdRxClass;

// Records a class of the database for odDbRegisterClasses. Every
// ODDB_DEFINE_MEMBERS makes one in the class's own file, so a new kind of
// object is its class alone: nothing else needs an edit.
class SDK_EXPORT OdDbClassRegistrar
{
public:
  explicit OdDbClassRegistrar(OdRxClass* (*desc)());
};

// Registers every recorded class, once per process; a reader then finds any
// of them by name or DXF name. Every database calls it.
SDK_EXPORT void odDbRegisterClasses();
