#include "root/OdArray.h"

#include "root/OdAssert.h"
#include "root/OdError.h"

OdArrayBuffer* OdArrayBuffer::empty() noexcept
{
  // Constant-initialised, so arrays made by static initialisers of other
  // files find it ready.
  static OdArrayBuffer s_empty{{2}, 0, 0};
  return &s_empty;
}

void OdArrayBuffer::throwInvalidIndex()
{
  ODA_FAIL();
  throw OdError_InvalidIndex();
}
