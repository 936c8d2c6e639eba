// The kind of value that a DXF group code or a result-buffer code carries.
#pragma once
#include "SdkExport.h"

class SDK_EXPORT OdDxfCode
{
public:
  enum Type
  {
    Unknown = 0,
    Name = 1,
    String = 2,
    Bool = 3,
    Integer8 = 4,
    Integer16 = 5,
    Integer32 = 6,
    Double = 7,
    Angle = 8,
    Point = 9,
    BinaryChunk = 10,
    LayerName = 11,
    SoftPointerId = 12,
    Handle = 13,
    ObjectId = 14,
    HardPointerId = 15,
    SoftOwnershipId = 16,
    HardOwnershipId = 17,
    Integer64 = 18
  };

  // The public DXF ranges as ezdxf reads them, and the result-buffer codes
  // 5000-5011; Unknown for every other code and for colour (5011).
  static Type _getType(int code);
};
