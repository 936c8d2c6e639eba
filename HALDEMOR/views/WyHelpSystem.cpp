#include "views/WyHelpSystem.h"

#include "views/WyHelp.h"

namespace
{
// Web help opens with this value for the site's P.
const int kWebHelpP = 16;
} // namespace

bool CWyHelpSystem::IsWebHelpEnabled() const
{
  return GetWyHelp()->IsWebHelpEnable();
}

bool CWyHelpSystem::OpenHelp(int topic, const CWyString& file, int flags)
{
  GetWyHelp()->Help(file, topic, false, nullptr, flags);
  return true;
}

bool CWyHelpSystem::OpenWebHelp(const CWyString& topic)
{
  GetWyHelp()->OpenHelp(topic, true, nullptr, kWebHelpP);
  return true;
}
