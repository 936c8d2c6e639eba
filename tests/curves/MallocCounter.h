// Counts the C heap allocations (malloc and calloc, through which SISL,
// OdArray and operator new allocate) made on this thread while it lives.
#pragma once

class MallocCounter
{
public:
  MallocCounter();
  ~MallocCounter();
  MallocCounter(const MallocCounter&) = delete;
  MallocCounter& operator=(const MallocCounter&) = delete;

  int count() const;
  // False in the sanitizer builds, which count nothing.
  static bool available();
};
