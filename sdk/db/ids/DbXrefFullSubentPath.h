// A sub-entity path that may run into external references: the path and the
// handles of the objects inside the attached drawings.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbHandle.h"
#include "root/OdArray.h"

class SDK_EXPORT OdDbXrefFullSubentPath : public OdDbFullSubentPath
{
public:
  using OdDbFullSubentPath::OdDbFullSubentPath;

  OdArray<OdDbHandle>& xrefObjHandles() { return m_xrefHandles; }
  const OdArray<OdDbHandle>& xrefObjHandles() const { return m_xrefHandles; }

private:
  OdArray<OdDbHandle> m_xrefHandles;
};
