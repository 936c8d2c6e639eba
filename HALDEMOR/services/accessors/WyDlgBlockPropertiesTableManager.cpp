#include "services/accessors/WyDlgBlockPropertiesTableManager.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<CWyDlgBlockPropertiesTableManager*> s_managers;
} // namespace

CWyDlgBlockPropertiesTableManager::CWyDlgBlockPropertiesTableManager()
{
  s_managers.push_back(this);
}

CWyDlgBlockPropertiesTableManager::~CWyDlgBlockPropertiesTableManager()
{
  // A manager that goes out of turn takes only itself off the stack, so the
  // current entry is never a destroyed manager.
  const auto it = std::find(s_managers.rbegin(), s_managers.rend(), this);
  if (it != s_managers.rend())
    s_managers.erase(std::next(it).base());
}

CWyDlgBlockPropertiesTableManager* CWyDlgBlockPropertiesTableManager::Get()
{
  return s_managers.empty() ? nullptr : s_managers.back();
}
