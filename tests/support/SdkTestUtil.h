// Helpers shared by the SDK's tests.
#pragma once
#include <cstddef>
#include <cstring>
#include <utility>

#include "support/AssertRecorder.h"

// The vtable slot of a virtual member function, -1 for a non-virtual one. In
// the Itanium C++ ABI a pointer to a virtual member holds 1 + the slot's byte
// offset; a virtual destructor takes two slots.
template <class MemberFunction>
std::ptrdiff_t vtableSlot(MemberFunction pmf)
{
  static_assert(sizeof(pmf) == 2 * sizeof(std::ptrdiff_t), "Itanium member-function pointer");
  std::ptrdiff_t words[2];
  std::memcpy(words, &pmf, sizeof(pmf));
  if ((words[0] & 1) == 0)
    return -1;
  return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// A move assignment through references, so that the compiler does not see a
// move onto itself when to and from are one object.
template <class T>
void moveAssign(T& to, T& from)
{
  to = std::move(from);
}
