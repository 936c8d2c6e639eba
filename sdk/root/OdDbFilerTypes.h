// Filer enumerations of the database family that the root streams use.
#pragma once

namespace OdDb
{
enum FilerSeekType
{
  kSeekFromStart = 0,
  kSeekFromCurrent = 1,
  // The offset counts back from the end.
  kSeekFromEnd = 2
};
} // namespace OdDb
