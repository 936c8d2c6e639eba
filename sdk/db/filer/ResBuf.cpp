#include "db/filer/ResBuf.h"

#include <cmath>
#include <limits>

#include "db/core/DbDatabase.h"
#include "db/core/DbObject.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdResBuf, OdRxObject)

namespace
{
// Toward zero, saturating at the ends of the range; NaN reads as 0.
OdInt64 truncated(double value)
{
  if (std::isnan(value))
    return 0;
  if (value <= double(std::numeric_limits<OdInt64>::min()))
    return std::numeric_limits<OdInt64>::min();
  if (value >= double(std::numeric_limits<OdInt64>::max()))
    return std::numeric_limits<OdInt64>::max();
  return OdInt64(value);
}

int hexDigit(OdChar ch)
{
  if (ch >= L'0' && ch <= L'9')
    return ch - L'0';
  if (ch >= L'A' && ch <= L'F')
    return ch - L'A' + 10;
  if (ch >= L'a' && ch <= L'f')
    return ch - L'a' + 10;
  return -1;
}

// One to sixteen hexadecimal digits and nothing else; anything else is the
// null handle.
OdDbHandle parseHandle(const OdString& text)
{
  if (text.isEmpty() || text.getLength() > 16)
    return OdDbHandle();
  OdUInt64 value = 0;
  for (int i = 0; i < text.getLength(); ++i)
  {
    const int digit = hexDigit(text.getAt(i));
    if (digit < 0)
      return OdDbHandle();
    value = (value << 4) | OdUInt64(digit);
  }
  return OdDbHandle(value);
}
} // namespace

OdResBuf::~OdResBuf()
{
  OdResBufPtr pNext = std::move(m_pNext);
  // A link that nobody else holds is cut from its successor before it goes.
  while (!pNext.isNull() && pNext->numRefs() == 1)
  {
    OdResBufPtr pAfter = std::move(pNext->m_pNext);
    pNext = std::move(pAfter);
  }
}

OdResBufPtr OdResBuf::createObject()
{
  return OdResBufPtr(new OdRxObjectImpl<OdResBuf>(), kOdRxObjAttach);
}

OdResBufPtr OdResBuf::newRb(int restype)
{
  OdResBufPtr pRb = createObject();
  pRb->setRestype(restype);
  return pRb;
}

void OdResBuf::copyFrom(const OdRxObject* pSource)
{
  const OdResBuf& source = odDbCopySource<OdResBuf>(pSource);
  // Everything is taken before anything changes: the source may be a link
  // of this chain that the assignment releases.
  const int restype = source.m_restype;
  Value value = source.m_value;
  OdResBufPtr pNext;
  OdResBuf* pTail = nullptr;
  for (const OdResBuf* pLink = source.m_pNext.get(); pLink; pLink = pLink->m_pNext.get())
  {
    OdResBufPtr pCopy = newRb(pLink->m_restype);
    pCopy->m_value = pLink->m_value;
    OdResBuf* pCopyLink = pCopy.get();
    (pTail ? pTail->m_pNext : pNext) = std::move(pCopy);
    pTail = pCopyLink;
  }
  m_restype = restype;
  m_value = std::move(value);
  m_pNext = std::move(pNext);
}

OdResBuf* OdResBuf::setNext(OdResBuf* pNext)
{
  m_pNext = pNext;
  return pNext;
}

OdInt64 OdResBuf::integer() const
{
  if (const OdInt64* pValue = std::get_if<OdInt64>(&m_value))
    return *pValue;
  if (const bool* pValue = std::get_if<bool>(&m_value))
    return *pValue ? 1 : 0;
  if (const double* pValue = std::get_if<double>(&m_value))
    return truncated(*pValue);
  return 0;
}

OdString OdResBuf::getString() const
{
  const OdString* pValue = std::get_if<OdString>(&m_value);
  return pValue ? *pValue : OdString();
}

bool OdResBuf::getBool() const
{
  if (const double* pValue = std::get_if<double>(&m_value))
    return *pValue != 0.0;
  return integer() != 0;
}

double OdResBuf::getDouble() const
{
  if (const double* pValue = std::get_if<double>(&m_value))
    return *pValue;
  return double(integer());
}

const OdGePoint3d* OdResBuf::point() const { return std::get_if<OdGePoint3d>(&m_value); }

OdGePoint2d OdResBuf::getPoint2d() const
{
  const OdGePoint3d* pPoint = point();
  return pPoint ? OdGePoint2d(pPoint->x, pPoint->y) : OdGePoint2d();
}

OdGePoint3d OdResBuf::getPoint3d() const
{
  const OdGePoint3d* pPoint = point();
  return pPoint ? *pPoint : OdGePoint3d();
}

OdGeVector2d OdResBuf::getVector2d() const
{
  const OdGePoint3d* pPoint = point();
  return pPoint ? OdGeVector2d(pPoint->x, pPoint->y) : OdGeVector2d();
}

OdGeVector3d OdResBuf::getVector3d() const { return getPoint3d().asVector(); }

OdBinaryData OdResBuf::getBinaryChunk() const
{
  const OdBinaryData* pValue = std::get_if<OdBinaryData>(&m_value);
  return pValue ? *pValue : OdBinaryData();
}

OdCmColor OdResBuf::getColor() const
{
  const OdCmColor* pValue = std::get_if<OdCmColor>(&m_value);
  return pValue ? *pValue : OdCmColor();
}

OdDbHandle OdResBuf::getHandle() const
{
  if (const OdDbHandle* pValue = std::get_if<OdDbHandle>(&m_value))
    return *pValue;
  if (const OdDbObjectId* pValue = std::get_if<OdDbObjectId>(&m_value))
    return pValue->getHandle();
  if (const OdString* pValue = std::get_if<OdString>(&m_value))
    return parseHandle(*pValue);
  return OdDbHandle();
}

OdDbObjectId OdResBuf::getObjectId(const OdDbDatabase* pDb) const
{
  if (const OdDbObjectId* pValue = std::get_if<OdDbObjectId>(&m_value))
    return *pValue;
  const OdDbHandle handle = getHandle();
  return handle.isNull() || !pDb ? OdDbObjectId::kNull : pDb->getOdDbObjectId(handle);
}
