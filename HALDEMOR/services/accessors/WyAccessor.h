// The accessor pair of a service interface that the application installs:
// one process-wide pointer, null at load, a getter that returns it unchanged
// and a setter that stores its argument. Neither checks, locks nor takes
// ownership; the installer owns the object and clears the pointer (sets null)
// before destroying it. Setting replaces the pointer and leaves the previous
// object alone.
//
//   WY_DECLARE_ACCESSOR(WyResources)   in the interface's header declares
//     extern CWyResources* gl_pWyResources;
//     CWyResources* GetWyResources();
//     void SetWyResources(CWyResources*);
//   WY_DEFINE_ACCESSOR(WyResources)    in one source file defines them.
//
// Interfaces whose pointer or accessors are named otherwise spell the names
// out: WY_DECLARE_ACCESSOR_NAMED(CWyAlloc, g_pWyAlloc, GetWyAlloc, SetWyAlloc)
// and WY_DEFINE_ACCESSOR_NAMED with the same arguments.
#pragma once
#include "HaldemorExport.h"

#define WY_DECLARE_ACCESSOR_NAMED(Interface, Pointer, Getter, Setter)              \
  HALDEMOR_EXPORT extern Interface* Pointer;                                       \
  HALDEMOR_EXPORT Interface* Getter();                                             \
  HALDEMOR_EXPORT void Setter(Interface* pInterface)

#define WY_DEFINE_ACCESSOR_NAMED(Interface, Pointer, Getter, Setter)               \
  Interface* Pointer = nullptr;                                                    \
  Interface* Getter() { return Pointer; }                                          \
  void Setter(Interface* pInterface) { Pointer = pInterface; }

#define WY_DECLARE_ACCESSOR(Name)                                                  \
  WY_DECLARE_ACCESSOR_NAMED(C##Name, gl_p##Name, Get##Name, Set##Name)

#define WY_DEFINE_ACCESSOR(Name)                                                   \
  WY_DEFINE_ACCESSOR_NAMED(C##Name, gl_p##Name, Get##Name, Set##Name)
