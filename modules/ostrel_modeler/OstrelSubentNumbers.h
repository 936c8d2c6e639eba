// Sub-entity ids as the modules read them: the number of a piece of the
// B-rep, counted from 1.
#pragma once
#include <climits>

#include "db/ids/DbSubentId.h"

// The piece's number when the id names one of that type, else 0.
inline int ostrelNumberOf(const OdDbSubentId& id, OdDb::SubentType type)
{
  return id.type() == type && id.index() > 0 && id.index() <= INT_MAX ? int(id.index()) : 0;
}
