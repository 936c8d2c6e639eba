#include "services/accessors/WyBoundaryUtils.h"

#include <map>

namespace
{
std::map<int, CWyBoundaryUtils*>& registry()
{
  static std::map<int, CWyBoundaryUtils*> s_utils;
  return s_utils;
}
} // namespace

int CWyBoundaryUtils::getBoundaryLoops(OdDbObjectId, bool, OdArray<OdDbEntityPtr>&)
{
  return 0;
}

void CWyBoundaryUtils::ignoreObjectEvaluation(bool) {}

CWyBoundaryUtils* GetWyBoundaryUtils(int index)
{
  const auto it = registry().find(index);
  return it == registry().end() ? nullptr : it->second;
}

void SetWyBoundaryUtils(CWyBoundaryUtils* pUtils, int index)
{
  registry()[index] = pUtils;
}
