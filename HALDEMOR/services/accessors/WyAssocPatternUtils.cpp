#include "services/accessors/WyAssocPatternUtils.h"

namespace
{
CWyAssocPatternUtils* g_pAssocPatternUtils = nullptr;
} // namespace

CWyAssocPatternUtils::CWyAssocPatternUtils()
{
  g_pAssocPatternUtils = this;
}

CWyAssocPatternUtils::~CWyAssocPatternUtils()
{
  g_pAssocPatternUtils = nullptr;
}

CWyAssocPatternUtils* CWyAssocPatternUtils::Get()
{
  return g_pAssocPatternUtils;
}
