// CWyDimensionCalculator: the application's calculator of associative
// dimensions. The library reads only the point of its associative-point
// records, for manual dimension breaks.
#pragma once
#include "ge/GePoint3d.h"

class CWyDimensionCalculator
{
public:
  // One associative point of a dimension.
  struct CAssocPointInfo
  {
    OdGePoint3d m_point;
  };
};
