/*
 * Finds the current user profile and its settings store, and reads and writes integer settings in
 * a store. The lookup goes from system services to profile manager to profile to store, and gives
 * null as soon as one link is missing. The two integer helpers take the store by reference, so
 * callers check the looked-up pointer before using them.
 */
#include "services/accessors/WyProfileManager.h"

#include "db/filer/ResBuf.h"
#include "services/accessors/WySystemServices.h"

CWySettingsStore::~CWySettingsStore() = default;
CWyOpenSaveOptions::~CWyOpenSaveOptions() = default;
CWyReferenceOptions::~CWyReferenceOptions() = default;
CWyProfileOptions::~CWyProfileOptions() = default;
CWyFileLocations::~CWyFileLocations() = default;
CWySnapMarkerOptions::~CWySnapMarkerOptions() = default;
CWyColorOptions::~CWyColorOptions() = default;
CWyDisplayOptions::~CWyDisplayOptions() = default;
CWyInterfaceSizeOptions::~CWyInterfaceSizeOptions() = default;
CWyHelpOptions::~CWyHelpOptions() = default;
CWyUserProfile::~CWyUserProfile() = default;
CWyProfileManager::~CWyProfileManager() = default;

CWyUserProfile* WyCurrentProfile()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyProfileManager* pManager = pServices ? pServices->GetProfileManager() : nullptr;
  return pManager ? pManager->GetCurrentProfile() : nullptr;
}

CWySettingsStore* WyCurrentSettingsStore()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  return pProfile ? pProfile->GetSettingsStore() : nullptr;
}

void WySetInt32Setting(CWySettingsStore& store, const CWyString& group, const CWyString& key, OdInt32 value)
{
  // The store carries values as result buffers, so the integer gets a new buffer of its own.
  OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt32);
  pValue->setInt32(value);
  store.set(group, key, pValue);
}

OdInt32 WyInt32Setting(CWySettingsStore& store, const CWyString& group, const CWyString& key, OdInt32 fallback)
{
  const OdResBufPtr pValue = store.get(group, key, 1);
  // Only an absent value gives the fallback: with fallback 5, a stored 0 still reads as 0.
  return pValue.isNull() ? fallback : pValue->getInt32();
}
