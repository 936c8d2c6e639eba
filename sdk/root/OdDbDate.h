// The date type of drawing objects: a time stamp under the database's name,
// a type of its own so that overloads can tell the two apart.
#pragma once
#include "SdkExport.h"
#include "root/OdTimeStamp.h"

class SDK_EXPORT OdDbDate : public OdTimeStamp
{
public:
  OdDbDate() = default;
  OdDbDate(const OdTimeStamp& time) : OdTimeStamp(time) {}
};
