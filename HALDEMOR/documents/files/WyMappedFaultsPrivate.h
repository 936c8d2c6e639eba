// Mapped files that shrink under their reader: touching a page past the new
// end raises SIGBUS, which would end the process. While a range is watched,
// the handler puts a page of zeros in the place of the faulting page and
// raises the range's flag, so that the reader sees the fault after its copy
// and can report it. Faults outside every watched range go to the handler
// that was there before.
#pragma once
#include <csignal>
#include <cstddef>

namespace WyMappedFaults
{
// False when the table of watched ranges is full: the range must then not be
// read through its mapping.
bool Watch(const void* pStart, std::size_t length, volatile std::sig_atomic_t* pFaulted);
void Forget(const void* pStart);
} // namespace WyMappedFaults
