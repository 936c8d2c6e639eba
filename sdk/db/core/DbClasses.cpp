#include "db/core/DbClasses.h"

#include <mutex>
#include <vector>

namespace
{
struct Registry
{
  std::mutex mutex;
  std::vector<OdRxClass* (*)()> classes;
  bool registered = false;
};

// Made on first use: registrars run during static initialisation, in no
// particular order.
Registry& registry()
{
  static Registry s_registry;
  return s_registry;
}
} // namespace

OdDbClassRegistrar::OdDbClassRegistrar(OdRxClass* (*desc)())
{
  Registry& reg = registry();
  const std::lock_guard<std::mutex> lock(reg.mutex);
  // A class recorded after the first database registers at once.
  if (reg.registered)
    desc();
  else
    reg.classes.push_back(desc);
}

void odDbRegisterClasses()
{
  Registry& reg = registry();
  const std::lock_guard<std::mutex> lock(reg.mutex);
  if (reg.registered)
    return;
  for (OdRxClass* (*desc)() : reg.classes)
    desc();
  reg.classes.clear();
  reg.registered = true;
}
