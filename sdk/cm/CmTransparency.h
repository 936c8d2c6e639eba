// Transparency as one 32-bit value: the method in bits 24-31, the alpha in
// bits 0-7, where alpha 255 is opaque and 0 fully transparent.
#pragma once
#include "SdkExport.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdCmTransparency
{
public:
  enum transparencyMethod
  {
    kByLayer = 0,
    kByBlock = 1,
    kByAlpha = 2
  };

  // By layer: the value 0.
  OdCmTransparency() = default;
  // By alpha.
  explicit OdCmTransparency(OdUInt8 alpha) { setAlpha(alpha); }
  // The given method with alpha 0.
  explicit OdCmTransparency(transparencyMethod method) { setMethod(method); }

  transparencyMethod method() const { return transparencyMethod(m_value >> 24); }
  // Keeps the alpha bits.
  void setMethod(transparencyMethod method) { m_value = (OdUInt32(method) << 24) | (m_value & 0xFFFFFF); }
  OdUInt8 alpha() const { return OdUInt8(m_value & 0xFF); }
  // Makes the transparency by alpha.
  void setAlpha(OdUInt8 alpha) { m_value = (OdUInt32(kByAlpha) << 24) | alpha; }

  bool isByLayer() const { return method() == kByLayer; }
  bool isByBlock() const { return method() == kByBlock; }
  bool isByAlpha() const { return method() == kByAlpha; }

  // The whole 32-bit value, any method byte included.
  OdUInt32 serializeOut() const { return m_value; }
  void serializeIn(OdUInt32 value) { m_value = value; }

  bool operator==(const OdCmTransparency& other) const { return m_value == other.m_value; }
  bool operator!=(const OdCmTransparency& other) const { return m_value != other.m_value; }

private:
  OdUInt32 m_value = 0;
};
