/*
 * Lets a capability be registered by name alone, passing 0 for the number.
 */
#include "services/resources/WyCapabilities.h"

#include "core/WyString.h"

WY_DEFINE_ACCESSOR(WyCapabilities)

CWyCapabilitiesReactor::~CWyCapabilitiesReactor() = default;

CWyCapabilities::~CWyCapabilities() = default;

void CWyCapabilities::RegisterCapability(const CWyString& name)
{
  RegisterCapability(name, 0);
}
