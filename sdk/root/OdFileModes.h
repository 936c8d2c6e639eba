// How the SDK asks its system services to open a file: the access wanted, the
// sharing granted to other openers and what to do when the file exists or
// not. The numbers are those of the Windows file interface, which the SDK's
// callers pass through unchanged.
#pragma once

namespace Oda
{
// Bits; a stream opened for reading and writing has both.
enum FileAccessMode : unsigned int
{
  kFileRead = 0x80000000u,
  kFileWrite = 0x40000000u
};

enum FileShareMode
{
  kShareDenyReadWrite = 0x10,
  kShareDenyWrite = 0x20,
  kShareDenyRead = 0x30,
  kShareDenyNo = 0x40
};

enum FileCreationDisposition
{
  // Fails when the file exists.
  kCreateNew = 1,
  // Creates the file, or empties it when it exists.
  kCreateAlways = 2,
  // Fails when the file does not exist.
  kOpenExisting = 3,
  // Opens the file, creating it when it does not exist.
  kOpenAlways = 4,
  // Empties an existing file; fails when there is none.
  kTruncateExisting = 5
};
} // namespace Oda
