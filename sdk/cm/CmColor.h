// The colour of objects and properties: an entity colour behind the colour
// interface, with a display name and a filed form.
#pragma once
#include "SdkExport.h"
#include "cm/CmColorBase.h"
#include "root/OdString.h"

class OdDbDwgFiler;

class SDK_EXPORT OdCmColor : public OdCmColorBase
{
public:
  // By layer.
  OdCmColor() = default;

  OdCmEntityColor::ColorMethod colorMethod() const override { return m_color.colorMethod(); }
  void setColorMethod(OdCmEntityColor::ColorMethod method) override { m_color.setColorMethod(method); }
  OdUInt32 color() const override { return m_color.color(); }
  void setColor(OdUInt32 value) override { m_color.setColor(value); }
  OdInt16 colorIndex() const override { return m_color.colorIndex(); }
  void setColorIndex(OdInt16 index) override { m_color.setColorIndex(index); }
  OdUInt8 red() const override { return m_color.red(); }
  OdUInt8 green() const override { return m_color.green(); }
  OdUInt8 blue() const override { return m_color.blue(); }
  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue) override { m_color.setRGB(red, green, blue); }

  // "ByLayer", "ByBlock", "Red" … "White" for indices 1-7, other indices in
  // decimal, "Foreground", "None", a true colour as "r,g,b"; empty for any
  // other method.
  OdString colorNameForDisplay() const;

  // The packed value as one 32-bit integer; defined beside the DWG
  // filer (db/filer/DbDwgFiler.cpp), whose family is above the colours.
  void dwgIn(OdDbDwgFiler* pFiler);
  void dwgOut(OdDbDwgFiler* pFiler) const;

  bool operator==(const OdCmColor& other) const { return m_color == other.m_color; }
  bool operator!=(const OdCmColor& other) const { return m_color != other.m_color; }

private:
  OdCmEntityColor m_color;
};
