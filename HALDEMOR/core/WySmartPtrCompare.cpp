/*
 * Orders three kinds of smart pointer by the address they hold and does not read the objects, so
 * null pointers compare too. Each operator< relies on the sign that Compare returns, so the two
 * must change together.
 */
#include "core/WySmartPtrCompare.h"

#include <climits>
#include <functional>

namespace
{
template <class T>
int compareAddresses(const T* a, const T* b)
{
  // std::less orders pointers to unrelated objects as well, which the built-in < does not promise.
  // Address 0x1000 against 0x2000 gives INT_MAX.
  if (std::less<const T*>()(a, b))
    return INT_MAX;
  if (std::less<const T*>()(b, a))
    return INT_MIN;
  return 0;
}
} // namespace

int Compare(const OdRxObjectPtr& a, const OdRxObjectPtr& b)
{
  return compareAddresses(a.get(), b.get());
}

bool operator<(const OdRxObjectPtr& a, const OdRxObjectPtr& b)
{
  return Compare(a, b) > 0;
}

bool operator==(const OdRxObjectPtr& a, const OdRxObjectPtr& b)
{
  return a.get() == b.get();
}

bool operator!=(const OdRxObjectPtr& a, const OdRxObjectPtr& b)
{
  return a.get() != b.get();
}

int Compare(const OdSmartPtr<OdDbObject>& a, const OdSmartPtr<OdDbObject>& b)
{
  return compareAddresses(a.get(), b.get());
}

bool operator<(const OdSmartPtr<OdDbObject>& a, const OdSmartPtr<OdDbObject>& b)
{
  return Compare(a, b) > 0;
}

int Compare(const OdSmartPtr<OdDbEntity>& a, const OdSmartPtr<OdDbEntity>& b)
{
  return compareAddresses(a.get(), b.get());
}

bool operator<(const OdSmartPtr<OdDbEntity>& a, const OdSmartPtr<OdDbEntity>& b)
{
  return Compare(a, b) > 0;
}
