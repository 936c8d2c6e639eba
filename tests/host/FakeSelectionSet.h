// A selection set of no entities that counts what commands ask of it:
// Save, Restore and the selection flag. m_restoreError, when set, is thrown
// by Restore after counting.
#pragma once
#include <vector>

#include "root/OdError.h"
#include "selection/WySelectionSet.h"

class CWyFakeSelectionSet : public CWySelectionSetImpl
{
public:
  OdDbDatabase* baseDatabase() const override { return nullptr; }
  OdSelectionSetIteratorPtr newIterator() const override { return OdSelectionSetIteratorPtr(); }
  OdUInt32 numEntities() const override { return 0; }
  bool isMember(const OdDbObjectId&) const override { return false; }
  void append(const OdDbObjectId&, OdDbSelectionMethod*) override {}
  void remove(const OdDbObjectId&) override {}
  using CWySelectionSetImpl::append;
  using CWySelectionSetImpl::remove;

  void SetSelectionFlag(bool flag) override { selectionFlags.push_back(flag); }
  void Save() override { ++saves; }
  void Restore() override
  {
    ++restores;
    if (m_restoreError != eOk)
      throw OdError(m_restoreError);
  }

  int saves = 0;
  int restores = 0;
  std::vector<bool> selectionFlags;
  OdResult m_restoreError = eOk;
};
