// CWySelectionSet: a selection of entities of one document, implemented by
// the application and obtained from the document; CWySelectionSetImpl is the
// implementation base the application's set derives from. Declared here as
// far as commands use them: the selection flag of new sets and the saving
// and restoring of the document's main selection set around commands.
// Sets are deleted by whoever made them, so reference counting does nothing.
#pragma once
#include "HaldemorExport.h"
#include "db/select/DbSelectionSet.h"

class HALDEMOR_EXPORT CWySelectionSet : public OdStaticRxObject<OdDbSelectionSet>
{
public:
  ~CWySelectionSet() override;

  // Sets made for a command get true right after creation.
  virtual void SetSelectionFlag(bool flag) = 0;
};

class HALDEMOR_EXPORT CWySelectionSetImpl : public CWySelectionSet
{
public:
  ~CWySelectionSetImpl() override;

  // Keep and bring back the set's contents; nothing unless the set does so.
  virtual void Save();
  virtual void Restore();
  virtual void AllowDuplicates();
};

// Every set the library handles is the application's implementation; null
// stays null.
HALDEMOR_EXPORT CWySelectionSetImpl* ss_impl(CWySelectionSet* pSet);
HALDEMOR_EXPORT const CWySelectionSetImpl* ss_impl(const CWySelectionSet* pSet);
