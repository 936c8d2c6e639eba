// FacetModeler's shared values: its result codes and global tolerances.
#pragma once
#include "SdkExport.h"
#include "ge/GeTol.h"
#include "root/OdTypes.h"

namespace FacetModeler
{
// Results below 4096 are success.
enum Result
{
  erOk = 0,
  erWarningsEnd = 4096,
  erParamBounds = 4099
};

struct SDK_EXPORT FMGeGbl
{
  // The tolerance of FacetModeler's own tests, 1e-10 for both values;
  // writable like OdGeContext::gTol.
  static OdGeTol gTol;
};
} // namespace FacetModeler
