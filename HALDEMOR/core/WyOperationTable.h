// Interfaces whose operations keep fixed places (the application is built
// against the order) are declared from one list of positions, counted from 1
// among the interface's own operations:
//
//   #define WY_FOO_OPERATIONS(OP, SLOT, DECADE, CENTURY)
//     SLOT(1)                                   position 1, the application's
//     OP(2, virtual int Bar() = 0;)             position 2, a declaration
//     DECADE(1)                                 positions 10 to 19
//     CENTURY(1)                                positions 100 to 199
//
// WY_DECLARE_OPERATIONS declares them in that order inside the class;
// WY_CHECK_OPERATIONS fails the build unless the entries follow each other
// without gap or overlap from 1 to the interface's count, so that every
// operation sits at the position written beside it. A list may take further
// kinds of entry; the interface then spells out the two expansions itself.
// Positions are written without leading zeros (08 is no number).
#pragma once
#include <cstddef>

#include "core/WyReservedSlots.h"

struct WyOperationSpan
{
  int first;
  int count;
};

// The spans run from position 1 to `total` one after the other.
template <std::size_t N>
constexpr bool WyOperationsInPlace(const WyOperationSpan (&spans)[N], int total)
{
  int next = 1;
  for (const WyOperationSpan& span : spans)
  {
    if (span.first != next || span.count < 1)
      return false;
    next += span.count;
  }
  return next == total + 1;
}

#define WY_OPERATION_DECLARATION(position, ...) __VA_ARGS__
#define WY_OPERATION_SPAN(position, ...) WyOperationSpan{position, 1},
#define WY_SLOT_SPAN(position) WyOperationSpan{position, 1},
#define WY_DECADE_SPAN(D) WyOperationSpan{D##0, 10},
#define WY_CENTURY_SPAN(C) WyOperationSpan{C##00, 100},

#define WY_DECLARE_OPERATIONS(LIST)                                                \
  LIST(WY_OPERATION_DECLARATION, WY_RESERVED_SLOT, WY_RESERVED_DECADE, WY_RESERVED_CENTURY)

#define WY_CHECK_OPERATIONS(Class, LIST, total)                                    \
  namespace WyOperationTables                                                      \
  {                                                                                \
  inline constexpr WyOperationSpan k##Class[] = {                                  \
    LIST(WY_OPERATION_SPAN, WY_SLOT_SPAN, WY_DECADE_SPAN, WY_CENTURY_SPAN)};        \
  static_assert(WyOperationsInPlace(k##Class, total),                              \
                #Class ": an operation is not at the position written beside it"); \
  }
