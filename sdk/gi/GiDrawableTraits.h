// What a drawable sets on the graphics system before it draws: the traits of
// the drawable as a whole and of each of its sub-entities. The device
// implements them; only the members that callers use exist so far.
#pragma once
#include "SdkExport.h"
#include "cm/CmEntityColor.h"
#include "root/RxObject.h"

class SDK_EXPORT OdGiDrawableTraits : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiDrawableTraits);

protected:
  OdGiDrawableTraits() = default;
};

class SDK_EXPORT OdGiSubEntityTraits : public OdGiDrawableTraits
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiSubEntityTraits);

public:
  // The colour the following geometry is drawn in, any colour method.
  virtual void setTrueColor(const OdCmEntityColor& color) = 0;
  virtual OdCmEntityColor trueColor() const = 0;

protected:
  OdGiSubEntityTraits() = default;
};

typedef OdSmartPtr<OdGiSubEntityTraits> OdGiSubEntityTraitsPtr;
