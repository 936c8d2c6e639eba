// Boundary utilities that the application registers, one per integer slot.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "root/OdArray.h"

class HALDEMOR_EXPORT CWyBoundaryUtils
{
public:
  virtual ~CWyBoundaryUtils() = default;
  // The loops of the object's boundary; the default finds none (0) and
  // leaves the array alone.
  virtual int getBoundaryLoops(OdDbObjectId id, bool flag, OdArray<OdDbEntityPtr>& loops);
  virtual void ignoreObjectEvaluation(bool ignore);
};

// The utilities of a slot, or null. Storing null keeps the slot, empty.
HALDEMOR_EXPORT CWyBoundaryUtils* GetWyBoundaryUtils(int index);
HALDEMOR_EXPORT void SetWyBoundaryUtils(CWyBoundaryUtils* pUtils, int index);
