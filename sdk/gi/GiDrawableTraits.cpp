/*
 * Gives the optional sub-entity traits defaults that keep nothing: the setters drop their value
 * and the getters answer a constant, so a value set here is not read back. A device that keeps a
 * trait overrides its setter and getter together.
 */
#include "gi/GiDrawableTraits.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiDrawableTraits, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiSubEntityTraits, OdGiDrawableTraits)

void OdGiSubEntityTraits::setColor(OdUInt16) {}

OdUInt16 OdGiSubEntityTraits::color() const
{
  return 256; // by layer
}

void OdGiSubEntityTraits::setFillType(OdGiFillType) {}

OdGiFillType OdGiSubEntityTraits::fillType() const
{
  return kOdGiFillNever;
}

void OdGiSubEntityTraits::setTransparency(const OdCmTransparency&) {}

OdCmTransparency OdGiSubEntityTraits::transparency() const
{
  return OdCmTransparency();
}

void OdGiSubEntityTraits::setLineWeight(OdDb::LineWeight) {}

OdDb::LineWeight OdGiSubEntityTraits::lineWeight() const
{
  // The enum has int as its fixed underlying type, so -1 is a valid value of it without a named
  // enumerator.
  return OdDb::LineWeight(-1); // by layer
}

void OdGiSubEntityTraits::setMaterial(OdDbStub*) {}

OdDbStub* OdGiSubEntityTraits::material() const
{
  return nullptr;
}

void OdGiSubEntityTraits::setSelectionMarker(OdInt64) {}

OdInt64 OdGiSubEntityTraits::selectionMarker() const
{
  return 0;
}

void OdGiSubEntityTraits::setSelectionGeom(bool) {}

bool OdGiSubEntityTraits::selectionGeom() const
{
  return false;
}

void OdGiSubEntityTraits::setDrawFlags(OdUInt32) {}

OdUInt32 OdGiSubEntityTraits::drawFlags() const
{
  return 0;
}

void OdGiSubEntityTraits::setSelectionFlags(OdUInt32) {}

OdUInt32 OdGiSubEntityTraits::selectionFlags() const
{
  return 0;
}
