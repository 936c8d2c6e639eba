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
  erParamBounds = 4099,
  // A piece or contour that does not start where the contour ends.
  erPointNotOnThis = 4100,
  // Coordinates or bulges that are not finite, or an operation code the
  // call does not know; nothing was changed.
  erInvalidInput = 4101,
  // The thread's abort poll asked to stop; the operands are as they were.
  erUserBreak = 4240
};

// The 64-bit metadata and 32-bit flags a piece carries through every
// operation.
struct Attributes2D
{
  OdUInt64 metadata = 0;
  OdUInt32 flags = 0;
};

struct SDK_EXPORT FMGeGbl
{
  // The tolerance of FacetModeler's own tests, 1e-10 for both values;
  // writable like OdGeContext::gTol.
  static OdGeTol gTol;
  // The deviation transformBy may leave where a matrix does not keep arcs
  // circular.
  static double gDefDev;
};
} // namespace FacetModeler
