#include "services/accessors/WyProfileManager.h"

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
