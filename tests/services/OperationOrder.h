// The order of virtual operations that the application and its plug-ins are
// built against: one table per interface lists operations with their number
// in that order, and the check compares each with the operation's vtable
// slot, so that two operations swapped in a header fail here.
#pragma once
#include <cstddef>
#include <initializer_list>

#include <gtest/gtest.h>

#include "support/SdkTestUtil.h"

struct NumberedOperation
{
  int number; // 1 for the first operation
  const char* name;
  std::ptrdiff_t slot;
};

// Picks one operation of an overload set by its signature.
template <class Signature, class Class>
constexpr Signature Class::*Overload(Signature Class::*operation)
{
  return operation;
}

#define WY_OPERATION(number, Class, operation)                                       \
  NumberedOperation { number, #operation, vtableSlot(&Class::operation) }
// The signature follows the name, e.g. sign, bool(QString, QByteArray, QByteArray&).
#define WY_OVERLOAD(number, Class, operation, ...)                                   \
  NumberedOperation                                                                  \
  {                                                                                  \
    number, #operation " " #__VA_ARGS__,                                             \
      vtableSlot(Overload<__VA_ARGS__>(&Class::operation))                           \
  }

// Operation n sits n - 1 slots after `firstSlot`, the slot of operation 1:
// 0 in a class without a virtual destructor, 2 after one declared first
// (it takes two slots).
inline void ExpectOperationOrder(std::ptrdiff_t firstSlot,
                                 std::initializer_list<NumberedOperation> operations)
{
  for (const NumberedOperation& operation : operations)
    EXPECT_EQ(operation.slot, firstSlot + operation.number - 1)
      << "operation " << operation.number << ", " << operation.name;
}
