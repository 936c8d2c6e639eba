#include "services/accessors/WyBlipPoint.h"

#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "snap/WyTrackerContext.h"

namespace
{
const int kBlipSize = 2;
} // namespace

CWyBlipPoint::~CWyBlipPoint() = default;

int CWyBlipPoint::GetBlipSize() const
{
  return kBlipSize;
}

int CWyBlipPoint::GetBlipDistance() const
{
  return GetWySystemServices()->GetHostAppServices()->getAPERTURE();
}

OdUInt32 CWyBlipPoint::GetBlipColor(CWyTrackerContext* pContext) const
{
  return pContext->GetMarkColor();
}
