// Filters that decide which objects may be modified, and the process-wide
// chain they run in. The application and its plug-ins write the filters;
// everything runs on the GUI thread.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/ids/DbObjectId.h"

class HALDEMOR_EXPORT CWyDbModificationFilter
{
public:
  virtual ~CWyDbModificationFilter() = default;
  // The ids of those objects that may be modified; more or other ids than
  // were given are allowed.
  virtual OdArray<OdDbObjectId> FilterObjects(const OdArray<OdDbObjectId>& ids) = 0;
};

class HALDEMOR_EXPORT CWyModificationFilterManager
{
public:
  virtual ~CWyModificationFilterManager();

  static CWyModificationFilterManager* GetManager();

  // Appended unless null or registered already; the manager does not own it.
  void AddFilter(CWyDbModificationFilter* filter);
  void RemoveFilter(CWyDbModificationFilter* filter);
  // The ids through every filter in the order of registration, each working
  // on what the one before returned; the ids themselves without filters.
  OdArray<OdDbObjectId> FilterObjects(const OdArray<OdDbObjectId>& ids) const;

private:
  CWyModificationFilterManager() = default;

  std::vector<CWyDbModificationFilter*> m_filters;
};
