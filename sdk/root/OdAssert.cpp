/*
 * Sends failed assertions to one process-wide handler, held in an atomic so that it can be swapped
 * while other threads assert.
 */
#include "root/OdAssert.h"

#include <atomic>
#include <cstdio>

namespace
{
void defaultAssert(const char* expression, const char* fileName, int lineNo)
{
  std::fprintf(stderr, "SDK assertion failed: %s (%s:%d)\n", expression, fileName, lineNo);
}

std::atomic<OdAssertFunc>& assertFunc()
{
  // Made on first use, so assertions during static initialisation already find a handler.
  static std::atomic<OdAssertFunc> func{&defaultAssert};
  return func;
}
} // namespace

void OdAssert(const char* expression, const char* fileName, int lineNo)
{
  assertFunc().load()(expression, fileName, lineNo);
}

OdAssertFunc odSetAssertFunc(OdAssertFunc func)
{
  return assertFunc().exchange(func ? func : &defaultAssert);
}
