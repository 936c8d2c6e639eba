// The camera of a view kept in the drawing: what the abstract-view protocol
// extensions read and set.
#pragma once
#include "db/ids/DbObjectId.h"
#include "db/core/OdDb.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdTypes.h"

// The defaults of a new view: a plan view of the origin, field 1 x 1,
// lens 50, no clipping, parallel, 100 circle sides, no frozen layers.
struct OdDbViewData
{
  OdGePoint3d target;
  // From the target towards the camera; not necessarily unit.
  OdGeVector3d direction = OdGeVector3d::kZAxis;
  OdGeVector3d upVector = OdGeVector3d::kYAxis;
  double fieldWidth = 1.0;
  double fieldHeight = 1.0;
  double lensLength = 50.0;
  bool perspective = false;
  bool frontClipOn = false;
  double frontClipDistance = 0.0;
  bool backClipOn = false;
  double backClipDistance = 0.0;
  OdUInt16 circleSides = 100;
  OdDbObjectIdArray frozenLayers;
};
