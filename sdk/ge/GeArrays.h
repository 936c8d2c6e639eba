// Arrays of geometric values; the elements are plain data, copied as bytes.
#pragma once
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

typedef OdArray<OdGePoint2d, OdMemoryAllocator<OdGePoint2d>> OdGePoint2dArray;
typedef OdArray<OdGePoint3d, OdMemoryAllocator<OdGePoint3d>> OdGePoint3dArray;
typedef OdArray<OdGeVector3d, OdMemoryAllocator<OdGeVector3d>> OdGeVector3dArray;
typedef OdArray<OdGeVector2d, OdMemoryAllocator<OdGeVector2d>> OdGeVector2dArray;
typedef OdArray<double, OdMemoryAllocator<double>> OdGeDoubleArray;
