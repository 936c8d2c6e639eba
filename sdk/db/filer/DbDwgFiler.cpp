#include "db/filer/DbDwgFiler.h"

#include <cstring>

#include "cm/CmColor.h"
#include "db/core/DbDatabase.h"
#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbDwgFiler, OdRxObject)

OdDbDwgFilerPtr OdDbDwgFiler::createObject(OdDbDatabase* pDb)
{
  return OdDbDwgFilerPtr(new OdRxObjectImpl<OdDbDwgFiler>(pDb), kOdRxObjAttach);
}

OdDbDatabase* OdDbDwgFiler::database() const { return m_pDatabase; }

void OdDbDwgFiler::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
  const OdInt64 base = seekType == OdDb::kSeekFromStart   ? 0
                       : seekType == OdDb::kSeekFromEnd ? OdInt64(m_data.size())
                                                        : OdInt64(m_position);
  // The room on either side keeps the sum from overflowing.
  if (offset < -base || offset > OdInt64(m_data.size()) - base)
    throw OdError(eEndOfFile);
  m_position = size_t(base + offset);
}

OdUInt64 OdDbDwgFiler::tell() const { return m_position; }

void OdDbDwgFiler::need(OdUInt64 count) const
{
  if (count > m_data.size() - m_position)
    throw OdError(eEndOfFile);
}

const OdUInt8* OdDbDwgFiler::take(OdUInt64 count)
{
  need(count);
  const OdUInt8* pBytes = m_data.data() + m_position;
  m_position += size_t(count);
  return pBytes;
}

OdUInt64 OdDbDwgFiler::rdUInt(unsigned int numBytes)
{
  const OdUInt8* pBytes = take(numBytes);
  OdUInt64 value = 0;
  for (unsigned int i = numBytes; i-- > 0;)
    value = (value << 8) | pBytes[i];
  return value;
}

void OdDbDwgFiler::wrUInt(OdUInt64 value, unsigned int numBytes)
{
  OdUInt8 bytes[8];
  for (unsigned int i = 0; i < numBytes; ++i)
    bytes[i] = OdUInt8(value >> (8 * i));
  wrBytes(bytes, numBytes);
}

bool OdDbDwgFiler::rdBool() { return rdUInt(1) != 0; }
OdInt8 OdDbDwgFiler::rdInt8() { return OdInt8(rdUInt(1)); }
OdInt16 OdDbDwgFiler::rdInt16() { return OdInt16(rdUInt(2)); }
OdInt32 OdDbDwgFiler::rdInt32() { return OdInt32(rdUInt(4)); }
OdInt64 OdDbDwgFiler::rdInt64() { return OdInt64(rdUInt(8)); }

double OdDbDwgFiler::rdDouble()
{
  const OdUInt64 bits = rdUInt(8);
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

OdString OdDbDwgFiler::rdString()
{
  const size_t start = m_position;
  const OdUInt32 count = OdUInt32(rdInt32());
  try
  {
    need(OdUInt64(count) * 4);
  }
  catch (const OdError&)
  {
    m_position = start;
    throw;
  }
  std::wstring text(count, L'\0');
  for (OdChar& ch : text)
    ch = OdChar(rdUInt(4));
  return OdString(text.c_str(), int(count));
}

void OdDbDwgFiler::rdBytes(void* buffer, OdUInt32 numBytes)
{
  const OdUInt8* pBytes = take(numBytes);
  if (numBytes)
    std::memcpy(buffer, pBytes, numBytes);
}

OdGePoint2d OdDbDwgFiler::rdPoint2d()
{
  need(2 * sizeof(double));
  const double x = rdDouble();
  return {x, rdDouble()};
}

OdGePoint3d OdDbDwgFiler::rdPoint3d()
{
  need(3 * sizeof(double));
  const double x = rdDouble();
  const double y = rdDouble();
  return {x, y, rdDouble()};
}

OdGeVector3d OdDbDwgFiler::rdVector3d() { return rdPoint3d().asVector(); }

OdDbHandle OdDbDwgFiler::rdDbHandle() { return OdDbHandle(rdUInt(8)); }

OdDbObjectId OdDbDwgFiler::rdId()
{
  const OdDbHandle handle = rdDbHandle();
  return handle.isNull() || !m_pDatabase ? OdDbObjectId::kNull
                                         : m_pDatabase->getOdDbObjectId(handle);
}

OdDbObjectId OdDbDwgFiler::rdSoftOwnershipId() { return rdId(); }
OdDbObjectId OdDbDwgFiler::rdHardOwnershipId() { return rdId(); }
OdDbObjectId OdDbDwgFiler::rdHardPointerId() { return rdId(); }
OdDbObjectId OdDbDwgFiler::rdSoftPointerId() { return rdId(); }

void OdDbDwgFiler::wrBool(bool value) { wrUInt(value ? 1 : 0, 1); }
void OdDbDwgFiler::wrInt8(OdInt8 value) { wrUInt(OdUInt8(value), 1); }
void OdDbDwgFiler::wrInt16(OdInt16 value) { wrUInt(OdUInt16(value), 2); }
void OdDbDwgFiler::wrInt32(OdInt32 value) { wrUInt(OdUInt32(value), 4); }
void OdDbDwgFiler::wrInt64(OdInt64 value) { wrUInt(OdUInt64(value), 8); }

void OdDbDwgFiler::wrDouble(double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof(bits));
  wrUInt(bits, 8);
}

void OdDbDwgFiler::wrString(const OdString& value)
{
  wrInt32(value.getLength());
  for (int i = 0; i < value.getLength(); ++i)
    wrUInt(OdUInt32(value.getAt(i)), 4);
}

void OdDbDwgFiler::wrBytes(const void* buffer, OdUInt32 numBytes)
{
  const size_t end = m_position + numBytes;
  if (end > m_data.size())
    m_data.resize(end);
  if (numBytes)
    std::memcpy(m_data.data() + m_position, buffer, numBytes);
  m_position = end;
}

void OdDbDwgFiler::wrPoint2d(const OdGePoint2d& value)
{
  wrDouble(value.x);
  wrDouble(value.y);
}

void OdDbDwgFiler::wrPoint3d(const OdGePoint3d& value)
{
  wrDouble(value.x);
  wrDouble(value.y);
  wrDouble(value.z);
}

void OdDbDwgFiler::wrVector3d(const OdGeVector3d& value) { wrPoint3d(OdGePoint3d::kOrigin + value); }

void OdDbDwgFiler::wrDbHandle(const OdDbHandle& value) { wrUInt(OdUInt64(value), 8); }

void OdDbDwgFiler::wrId(const OdDbObjectId& id) { wrDbHandle(id.getHandle()); }

void OdDbDwgFiler::wrSoftOwnershipId(const OdDbObjectId& id) { wrId(id); }
void OdDbDwgFiler::wrHardOwnershipId(const OdDbObjectId& id) { wrId(id); }
void OdDbDwgFiler::wrHardPointerId(const OdDbObjectId& id) { wrId(id); }
void OdDbDwgFiler::wrSoftPointerId(const OdDbObjectId& id) { wrId(id); }

// The colour's filed form lives with the filer: the colours' family is below.
void OdCmColor::dwgIn(OdDbDwgFiler* pFiler) { setColor(OdUInt32(pFiler->rdInt32())); }

void OdCmColor::dwgOut(OdDbDwgFiler* pFiler) const { pFiler->wrInt32(OdInt32(color())); }
