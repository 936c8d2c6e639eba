// Makes every operator new on this thread throw std::bad_alloc while it
// lives, as an exhausted heap would; the C heap, through which SISL and
// OdArray allocate, is left alone.
#pragma once

class FailingAllocations
{
public:
  FailingAllocations();
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  // False in the sanitizer builds, whose runtimes own operator new.
  static bool available();
};
