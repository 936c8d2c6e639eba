// $ACADVER names of the drawing versions.
#pragma once
#include <string_view>

#include "SdkExport.h"
#include "db/core/OdDb.h"

// kDHL_Unknown for a name of no version.
SDK_EXPORT OdDb::DwgVersion odDbDxfVersionOfName(std::string_view name);
// Empty for kDHL_Unknown.
SDK_EXPORT std::string_view odDbDxfVersionName(OdDb::DwgVersion version);
