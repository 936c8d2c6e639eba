// Boundary utilities that the application registers, one per integer slot.
#pragma once
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "root/OdArray.h"

class CWyBoundaryUtils
{
public:
  virtual ~CWyBoundaryUtils() = default;
  // The loops of the object's boundary; the default finds none (0) and
  // leaves the array alone.
  virtual int getBoundaryLoops(OdDbObjectId id, bool flag, OdArray<OdDbEntityPtr>& loops);
  virtual void ignoreObjectEvaluation(bool ignore);
};

// The utilities of a slot, or null. Storing null keeps the slot, empty.
CWyBoundaryUtils* GetWyBoundaryUtils(int index);
void SetWyBoundaryUtils(CWyBoundaryUtils* pUtils, int index);
