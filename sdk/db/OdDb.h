// The enumerations of the OdDb namespace that the database's classes share.
#pragma once
#include "root/OdTypes.h"

namespace OdDb
{
enum OpenMode
{
  kNotOpen = -1,
  kForRead = 0,
  kForWrite = 1,
  kForNotify = 2
};

enum SubentType
{
  kNullSubentType = 0,
  kFaceSubentType = 1,
  kEdgeSubentType = 2,
  kVertexSubentType = 3
};

enum MultiThreadedMode
{
  kSTMode = 0,
  kMTRendering = 1,
  kMTLoading = 2
};
} // namespace OdDb

namespace OdDb
{
// The shading of a viewport.
enum RenderMode
{
  k2DOptimized = 0,
  kWireframe = 1,
  kHiddenLine = 2,
  kFlatShaded = 3,
  kGouraudShaded = 4,
  kFlatShadedWithWireframe = 5,
  kGouraudShadedWithWireframe = 6
};
} // namespace OdDb
