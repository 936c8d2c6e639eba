// CWyFiler: typed values in a fixed binary layout on any OdStreamBuf: no
// header, no padding, every multi-byte value little-endian. The composite
// operations go through the virtual simple ones, so a derived filer that
// overrides wrDouble or wrBytes changes the composite layouts too.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdStreamBuf.h"

class OdGeEllipArc3d;
class OdGiEdgeData;
class OdGiFaceData;
class OdGiVertexData;
class OdGiTextStyle;
class OdGiSubEntityTraits;

class HALDEMOR_EXPORT CWyFiler
{
public:
  // A filer without a stream throws eNullObjectPointer from every read and
  // write.
  explicit CWyFiler(OdSmartPtr<OdStreamBuf> pStream);
  virtual ~CWyFiler();

  // A new filer over the stream, which the caller deletes; null for a null
  // stream.
  static CWyFiler* Create(OdSmartPtr<OdStreamBuf> pStream);

  // The next byte, left in the stream.
  virtual OdInt8 getInt8() const;
  // One byte; any value but 0 is true.
  virtual bool rdBool() const;
  // A 32-bit byte count and that many bytes of the locale's 8-bit encoding.
  // A negative count, or one beyond the bytes left, throws eEndOfFile before
  // anything is allocated.
  virtual CWyString rdString() const;
  virtual void rdBytes(void* buffer, unsigned int numBytes) const;
  virtual OdInt8 rdInt8() const;
  virtual OdInt16 rdInt16() const;
  virtual OdInt32 rdInt32() const;
  virtual OdInt64 rdInt64() const;
  virtual void* rdAddress() const;
  virtual double rdDouble() const;
  virtual OdGeExtents3d rdExtents() const;
  virtual OdGePoint2d rdPoint2d() const;
  virtual OdGePoint3d rdPoint3d() const;
  virtual OdGeVector3d rdVector3d() const;
  // From the identity, four rows of four doubles, each row one block of 32.
  virtual OdGeMatrix3d rdMatrix3d() const;

  virtual void wrBool(bool value);
  virtual void wrString(CWyString const& value);
  virtual void wrBytes(void const* buffer, unsigned int numBytes);
  virtual void wrInt8(OdInt8 value);
  virtual void wrInt16(OdInt16 value);
  virtual void wrInt32(OdInt32 value);
  virtual void wrInt64(OdInt64 value);
  // The pointer's value as a 64-bit integer.
  virtual void wrAddress(void const* value);
  virtual void wrDouble(double value);
  // The minimum point, then the maximum point.
  virtual void wrExtents(OdGeExtents3d const& value);
  virtual void wrPoint2d(OdGePoint2d const& value);
  virtual void wrPoint3d(OdGePoint3d const& value);
  virtual void wrVector3d(OdGeVector3d const& value);
  virtual void wrMatrix3d(OdGeMatrix3d const& value);
  // These kinds have no filed form: they take their argument and write
  // nothing.
  virtual void wrEdgeData(OdGiEdgeData const* pData);
  virtual void wrFaceData(OdGiFaceData const* pData);
  virtual void wrVertexData(OdGiVertexData const* pData);
  virtual void wrTextStyle(OdGiTextStyle const& style);
  virtual void wrEllipArc3d(OdGeEllipArc3d const& arc);
  virtual void wrSubEntTraits(OdGiSubEntityTraits const& traits);

private:
  OdStreamBuf& stream() const;
  template <class T>
  T readUnsigned() const;
  template <class T>
  void writeUnsigned(T value);

  OdSmartPtr<OdStreamBuf> m_pStream;
};
