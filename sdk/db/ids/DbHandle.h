// The persistent 64-bit name of an object in a drawing; zero is no handle.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdDbHandle
{
public:
  OdDbHandle() = default;
  OdDbHandle(OdUInt64 value) : m_value(value) {}

  operator OdUInt64() const { return m_value; }
  bool isNull() const { return m_value == 0; }

  // Upper-case hexadecimal without leading zeros, as drawings file it; "0"
  // for the null handle.
  OdString ascii() const
  {
    OdString text;
    text.format(L"%llX", static_cast<unsigned long long>(m_value));
    return text;
  }

  bool operator==(const OdDbHandle& other) const { return m_value == other.m_value; }
  bool operator!=(const OdDbHandle& other) const { return m_value != other.m_value; }
  bool operator<(const OdDbHandle& other) const { return m_value < other.m_value; }

private:
  OdUInt64 m_value = 0;
};
