// The common part of the iterators of tables, blocks and dictionaries: a
// position in a snapshot of ids, so later changes of the container do not
// move it.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbIdIterator : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbIdIterator);

public:
  // The first (or last) id, past erased ones when skipErased.
  void start(bool atBeginning = true, bool skipErased = true);
  bool done() const { return m_pos < 0 || m_pos >= size(); }
  // The next (or previous) id, past erased ones when skipErased.
  void step(bool forward = true, bool skipErased = true);

protected:
  explicit OdDbIdIterator(const OdDbObjectIdArray& ids) : m_ids(ids) {}

  // Null when done.
  OdDbObjectId currentId() const { return done() ? OdDbObjectId::kNull : m_ids[position()]; }
  unsigned int position() const { return static_cast<unsigned int>(m_pos); }

private:
  int size() const { return static_cast<int>(m_ids.size()); }
  void skip(int direction, bool skipErased);

  OdDbObjectIdArray m_ids;
  int m_pos = 0;
};

// A new iterator of kind T over the container's snapshot, at its start.
template <class T, class... Args>
OdSmartPtr<T> odDbNewIdIterator(bool atBeginning, bool skipErased, const Args&... snapshot)
{
  OdSmartPtr<T> pIterator(new OdRxObjectImpl<T>(snapshot...), kOdRxObjAttach);
  pIterator->start(atBeginning, skipErased);
  return pIterator;
}
