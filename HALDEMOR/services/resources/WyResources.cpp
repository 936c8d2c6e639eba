#include "services/resources/WyResources.h"

WY_DEFINE_ACCESSOR(WyResources)

bool WyFeatureAcis()
{
  const CWyResources* pResources = GetWyResources();
  return pResources && pResources->featureAcis();
}
