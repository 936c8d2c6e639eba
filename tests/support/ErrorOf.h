// The result code of the OdError a call throws.
#pragma once
#include "root/OdError.h"

// eOk when the call throws no OdError.
template <class F>
OdResult errorOf(F call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}
