// Operations of an interface that only the application calls keep their
// place in the slot order under a Reserved name; the library gives them empty
// bodies so that implementations override only what they use.
#pragma once

#define WY_RESERVED_SLOT(N) virtual void Reserved##N() {}

// Reserved<D>0 … Reserved<D>9.
#define WY_RESERVED_DECADE(D)                                                      \
  WY_RESERVED_SLOT(D##0)                                                           \
  WY_RESERVED_SLOT(D##1)                                                           \
  WY_RESERVED_SLOT(D##2)                                                           \
  WY_RESERVED_SLOT(D##3)                                                           \
  WY_RESERVED_SLOT(D##4)                                                           \
  WY_RESERVED_SLOT(D##5)                                                           \
  WY_RESERVED_SLOT(D##6)                                                           \
  WY_RESERVED_SLOT(D##7)                                                           \
  WY_RESERVED_SLOT(D##8)                                                           \
  WY_RESERVED_SLOT(D##9)

// Reserved01 … Reserved09.
#define WY_RESERVED_FIRST_DECADE                                                   \
  WY_RESERVED_SLOT(01)                                                             \
  WY_RESERVED_SLOT(02)                                                             \
  WY_RESERVED_SLOT(03)                                                             \
  WY_RESERVED_SLOT(04)                                                             \
  WY_RESERVED_SLOT(05)                                                             \
  WY_RESERVED_SLOT(06)                                                             \
  WY_RESERVED_SLOT(07)                                                             \
  WY_RESERVED_SLOT(08)                                                             \
  WY_RESERVED_SLOT(09)

// Reserved<C>00 … Reserved<C>99.
#define WY_RESERVED_CENTURY(C)                                                     \
  WY_RESERVED_DECADE(C##0)                                                         \
  WY_RESERVED_DECADE(C##1)                                                         \
  WY_RESERVED_DECADE(C##2)                                                         \
  WY_RESERVED_DECADE(C##3)                                                         \
  WY_RESERVED_DECADE(C##4)                                                         \
  WY_RESERVED_DECADE(C##5)                                                         \
  WY_RESERVED_DECADE(C##6)                                                         \
  WY_RESERVED_DECADE(C##7)                                                         \
  WY_RESERVED_DECADE(C##8)                                                         \
  WY_RESERVED_DECADE(C##9)
