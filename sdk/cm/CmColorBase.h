// The colour interface that formatters and property code take, whatever the
// colour class behind it.
#pragma once
#include "SdkExport.h"
#include "cm/CmEntityColor.h"

// Lets code read and change a colour without knowing which class stores it. The same colour can be
// seen as a method, a packed value, an index or three components, and the implementing class keeps
// these views in step.
class SDK_EXPORT OdCmColorBase
{
public:
  virtual ~OdCmColorBase() = default;

  virtual OdCmEntityColor::ColorMethod colorMethod() const = 0;
  virtual void setColorMethod(OdCmEntityColor::ColorMethod method) = 0;
  virtual OdUInt32 color() const = 0;
  virtual void setColor(OdUInt32 value) = 0;
  virtual OdInt16 colorIndex() const = 0;
  virtual void setColorIndex(OdInt16 index) = 0;
  virtual OdUInt8 red() const = 0;
  virtual OdUInt8 green() const = 0;
  virtual OdUInt8 blue() const = 0;
  virtual void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue) = 0;

protected:
  // Protected, so that a colour cannot be copied or assigned through the base alone, which would
  // leave out the derived class's data.
  OdCmColorBase() = default;
  OdCmColorBase(const OdCmColorBase&) = default;
  OdCmColorBase& operator=(const OdCmColorBase&) = default;
};
