// The results of hidden-line removal: one record per curve with its visible
// and hidden pieces (each piece two consecutive points, start and end) and
// the traits it was drawn with, walked with start() and next().
#pragma once
#include "SdkExport.h"
#include "cm/CmEntityColor.h"
#include "ge/GeArrays.h"
#include "gi/GiDrawableTraits.h"
#include "root/RxObject.h"

class SDK_EXPORT OdGiHlrResults : public OdRxObject
{
public:
  // What a curve was drawn with.
  struct Traits
  {
    OdInt64 marker = 0;
    OdCmEntityColor color;
    OdDb::LineWeight lineweight = OdDb::LineWeight(0);
    // Left to the remover's users.
    OdUInt64 reserved = 0;
  };

  struct Data
  {
    Traits* pTraits = nullptr;
    OdGePoint3dArray visible;
    OdGePoint3dArray hidden;
    // The curve's running number within its remover, from 1.
    OdUInt32 number = 0;
  };

  // Back to the first record; next() answers the records in turn, then null.
  virtual void start() = 0;
  virtual Data* next() = 0;
};

typedef OdSmartPtr<OdGiHlrResults> OdGiHlrResultsPtr;
