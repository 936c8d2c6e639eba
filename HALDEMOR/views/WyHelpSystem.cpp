#include "views/WyHelpSystem.h"

#include "services/accessors/WyProfileManager.h"
#include "views/WyHelp.h"

namespace
{
// Web help opens with this value for the site's P.
const int kWebHelpP = 16;

// The current profile's help file; empty without a profile.
CWyString defaultHelpFile()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyHelpOptions* pHelp = pProfile ? pProfile->GetHelpOptions() : nullptr;
  return pHelp ? pHelp->GetDefaultHelpFile() : CWyString();
}
} // namespace

bool CWyHelpSystem::IsWebHelpEnabled() const
{
  return GetWyHelp()->IsWebHelpEnable();
}

bool CWyHelpSystem::OpenHelp(int topic, const CWyString& file, int flags)
{
  GetWyHelp()->Help(file.isEmpty() ? defaultHelpFile() : file, topic, false, nullptr, flags);
  return true;
}

bool CWyHelpSystem::OpenWebHelp(const CWyString& topic)
{
  GetWyHelp()->OpenHelp(topic, true, nullptr, kWebHelpP);
  return true;
}
