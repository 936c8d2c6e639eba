// The action macro and the action recorder: interfaces the application
// implements (ReservedNN keeps the place of operation NN) and no code of the
// library calls.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyString;

class HALDEMOR_EXPORT CWyActionMacro
{
public:
  virtual ~CWyActionMacro();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)

  // "ACTMR", the group of action macros: one object for every call.
  static const CWyString& GroupName();

protected:
  CWyActionMacro() = default;
};

class HALDEMOR_EXPORT CWyActionRecorder
{
public:
  virtual ~CWyActionRecorder();

  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
  WY_RESERVED_SLOT(14)
  WY_RESERVED_SLOT(15)

protected:
  CWyActionRecorder() = default;
};
