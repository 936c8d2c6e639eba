// Writing a whole buffer to a descriptor: write and send may take fewer bytes
// than asked or be interrupted by a signal, so they are repeated until every
// byte is out.
#pragma once
#include <cstddef>

#include "HaldemorExport.h"

namespace WyDescriptor
{
enum class Kind
{
  kFile,
  // A connected socket: sent without SIGPIPE when the peer has gone.
  kSocket
};

// False when a call fails with anything but EINTR (errno tells why) or
// accepts no byte.
HALDEMOR_EXPORT bool WriteAll(int descriptor, const char* data, std::size_t size, Kind kind = Kind::kFile);
} // namespace WyDescriptor
