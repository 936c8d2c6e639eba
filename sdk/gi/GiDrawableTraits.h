// What a drawable sets on the graphics system before it draws: the traits of
// the drawable as a whole and of each of its sub-entities. The device
// implements them; only the members that callers use exist so far.
#pragma once
#include "SdkExport.h"
#include "cm/CmEntityColor.h"
#include "cm/CmTransparency.h"
#include "root/RxObject.h"

class OdDbStub;
namespace OdDb
{
enum LineWeight : int;
}

// Whether closed geometry is filled.
enum OdGiFillType
{
  kOdGiFillAlways = 1,
  kOdGiFillNever = 2
};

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

  // The other traits; a device that does not keep one takes the setting and
  // answers the default.
  virtual void setColor(OdUInt16 colorIndex);
  virtual OdUInt16 color() const;
  virtual void setFillType(OdGiFillType fillType);
  virtual OdGiFillType fillType() const;
  virtual void setTransparency(const OdCmTransparency& transparency);
  virtual OdCmTransparency transparency() const;
  virtual void setLineWeight(OdDb::LineWeight lineWeight);
  virtual OdDb::LineWeight lineWeight() const;
  // The material's id; null for none.
  virtual void setMaterial(OdDbStub* materialId);
  virtual OdDbStub* material() const;
  // The graphics marker of the geometry that follows.
  virtual void setSelectionMarker(OdInt64 marker);
  virtual OdInt64 selectionMarker() const;
  virtual void setSelectionGeom(bool selectionFlag);
  virtual bool selectionGeom() const;
  virtual void setDrawFlags(OdUInt32 drawFlags);
  virtual OdUInt32 drawFlags() const;
  virtual void setSelectionFlags(OdUInt32 selectionFlags);
  virtual OdUInt32 selectionFlags() const;

protected:
  OdGiSubEntityTraits() = default;
};

typedef OdSmartPtr<OdGiSubEntityTraits> OdGiSubEntityTraitsPtr;
