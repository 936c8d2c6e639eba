// The application registry's operations at the places the library calls
// them by, after the virtual destructor.
#include <gtest/gtest.h>

#include "services/OperationOrder.h"
#include "services/accessors/WyApplications.h"

TEST(WyApplications, OperationOrder)
{
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyApplications, GetAppCount),
    WY_OPERATION(2, CWyApplications, GetAppAt),
    WY_OPERATION(3, CWyApplications, LoadApplication),
    WY_OPERATION(4, CWyApplications, Reserved04),
    WY_OPERATION(12, CWyApplications, Reserved12),
  });
}
