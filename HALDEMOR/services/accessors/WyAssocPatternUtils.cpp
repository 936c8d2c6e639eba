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

bool CWyAssocPatternUtils::IsRectangularArray(OdDbObject*)
{
  return false;
}

bool CWyAssocPatternUtils::IsPolarArray(OdDbObject*)
{
  return false;
}

bool CWyAssocPatternUtils::IsPathArray(OdDbObject*)
{
  return false;
}
