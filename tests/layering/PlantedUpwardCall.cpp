// A value type that asks for the active document. The documents are the
// host's, a layer above the value types, so the link of the value types'
// layer must refuse this call.
#include "documents/WyDocument.h"

CWyDocument* plantedUpwardCall()
{
  return ACTIVE_DOCUMENT();
}
