/*
 * Moves a signed position through the snapshot; walking off either end leaves it at -1 or size(),
 * which done() reports.
 */
#include "db/ids/DbIdIterator.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbIdIterator, OdRxObject)

void OdDbIdIterator::start(bool atBeginning, bool skipErased)
{
  // An empty snapshot gives -1 when started from the end, so done() holds at once.
  m_pos = atBeginning ? 0 : size() - 1;
  skip(atBeginning ? 1 : -1, skipErased);
}

void OdDbIdIterator::step(bool forward, bool skipErased)
{
  if (done())
    return;
  const int direction = forward ? 1 : -1;
  m_pos += direction;
  skip(direction, skipErased);
}

void OdDbIdIterator::skip(int direction, bool skipErased)
{
  while (skipErased && !done() && m_ids[position()].isErased())
    m_pos += direction;
}
