/*
 * Writes and reads values as little-endian bytes on the stream that the filer holds. Integers,
 * booleans and doubles pass through one pair of templates, which turn an unsigned value into bytes
 * and back; signed and floating values are first recast to unsigned ones with the same bits.
 * Larger values are built from the virtual simple operations. Nothing in the stream tells the type
 * of a value, so a reader must make the same calls in the same order as the writer.
 */
#include "core/WyFiler.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "root/OdError.h"

namespace
{
const unsigned int kRowBytes = 4 * sizeof(double);

// Little-endian, whatever the platform's order.
template <class T>
void encode(T value, OdUInt8* pBytes)
{
  // Shifting works on the value, not on its memory, which makes the result independent of the
  // processor. The 16-bit value 0x1234 becomes the bytes 34 12. T must be unsigned.
  for (unsigned int i = 0; i < sizeof(T); ++i)
    pBytes[i] = OdUInt8(value >> (8 * i));
}

template <class T>
T decode(const OdUInt8* pBytes)
{
  T value = 0;
  // Runs from the last byte, the highest, to the first: 34 12 gives 0x12 and then 0x1234. The
  // decrement inside the test lets the unsigned index reach 0 without wrapping.
  for (unsigned int i = sizeof(T); i-- > 0;)
    value = T((OdUInt64(value) << 8) | pBytes[i]);
  return value;
}

OdUInt64 bitsOf(double value)
{
  OdUInt64 bits;
  // Copies the bit pattern, where a cast would convert the number and lose its fraction.
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

double doubleOf(OdUInt64 bits)
{
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

// Points and vectors alike are x, y and z through the virtual doubles.
template <class T>
T readXyz(const CWyFiler& filer)
{
  // C++ leaves the order of evaluating arguments open, so x and y are read into locals first and
  // only one read remains in the call.
  const double x = filer.rdDouble();
  const double y = filer.rdDouble();
  return T(x, y, filer.rdDouble());
}

template <class T>
void writeXyz(CWyFiler& filer, const T& value)
{
  filer.wrDouble(value.x);
  filer.wrDouble(value.y);
  filer.wrDouble(value.z);
}
} // namespace

CWyFiler::CWyFiler(OdSmartPtr<OdStreamBuf> pStream) : m_pStream(std::move(pStream)) {}

CWyFiler::~CWyFiler() = default;

CWyFiler* CWyFiler::Create(OdSmartPtr<OdStreamBuf> pStream)
{
  return pStream.isNull() ? nullptr : new CWyFiler(std::move(pStream));
}

// Every access to the stream goes through here, which puts the null check in one place. The method
// is const but gives a mutable stream: the const read operations still advance it.
OdStreamBuf& CWyFiler::stream() const
{
  if (m_pStream.isNull())
    throw OdError(eNullObjectPointer);
  return *m_pStream;
}

template <class T>
T CWyFiler::readUnsigned() const
{
  OdUInt8 bytes[sizeof(T)];
  stream().getBytes(bytes, sizeof(T));
  return decode<T>(bytes);
}

template <class T>
void CWyFiler::writeUnsigned(T value)
{
  OdUInt8 bytes[sizeof(T)];
  encode(value, bytes);
  stream().putBytes(bytes, sizeof(T));
}

OdInt8 CWyFiler::getInt8() const
{
  const OdInt8 value = OdInt8(readUnsigned<OdUInt8>());
  // Steps back over the byte just read, so the stream has to support seeking.
  stream().seek(-1, OdDb::kSeekFromCurrent);
  return value;
}

bool CWyFiler::rdBool() const { return readUnsigned<OdUInt8>() != 0; }

CWyString CWyFiler::rdString() const
{
  const OdInt32 count = rdInt32();
  OdStreamBuf& source = stream();
  const OdUInt64 position = source.tell();
  // A position at or past the end counts as nothing left, which keeps the unsigned subtraction
  // from wrapping. A count of 10 with 4 bytes left throws, and the stream then stands just after
  // the count.
  const OdUInt64 left = source.length() > position ? source.length() - position : 0;
  if (count < 0 || OdUInt64(count) > left)
    throw OdError(eEndOfFile);
  std::string bytes(size_t(count), '\0');
  // For a count of 0 this reads nothing, and &bytes[0] is still valid on an empty std::string.
  rdBytes(&bytes[0], unsigned(count));
  return CWyString::from_ansi_str(bytes);
}

void CWyFiler::rdBytes(void* buffer, unsigned int numBytes) const
{
  stream().getBytes(buffer, numBytes);
}

OdInt8 CWyFiler::rdInt8() const { return OdInt8(readUnsigned<OdUInt8>()); }
OdInt16 CWyFiler::rdInt16() const { return OdInt16(readUnsigned<OdUInt16>()); }
OdInt32 CWyFiler::rdInt32() const { return OdInt32(readUnsigned<OdUInt32>()); }
OdInt64 CWyFiler::rdInt64() const { return OdInt64(readUnsigned<OdUInt64>()); }

// The address means something only in the process that wrote it, while the object still exists.
void* CWyFiler::rdAddress() const { return reinterpret_cast<void*>(std::intptr_t(rdInt64())); }

double CWyFiler::rdDouble() const { return doubleOf(readUnsigned<OdUInt64>()); }

OdGeExtents3d CWyFiler::rdExtents() const
{
  // Read into a local first, so that the minimum point is taken from the stream before the
  // maximum.
  const OdGePoint3d minPoint = rdPoint3d();
  return OdGeExtents3d(minPoint, rdPoint3d());
}

OdGePoint2d CWyFiler::rdPoint2d() const
{
  const double x = rdDouble();
  return OdGePoint2d(x, rdDouble());
}

OdGePoint3d CWyFiler::rdPoint3d() const { return readXyz<OdGePoint3d>(*this); }

OdGeVector3d CWyFiler::rdVector3d() const { return readXyz<OdGeVector3d>(*this); }

OdGeMatrix3d CWyFiler::rdMatrix3d() const
{
  OdGeMatrix3d matrix;
  for (double* row : matrix.entry)
  {
    OdUInt8 bytes[kRowBytes];
    // Rows go through rdBytes and not rdDouble, so overriding rdDouble does not affect matrices.
    // Column 2 starts at byte 16 of its row, and the whole matrix takes 128 bytes.
    rdBytes(bytes, kRowBytes);
    for (unsigned int column = 0; column < 4; ++column)
      row[column] = doubleOf(decode<OdUInt64>(bytes + column * sizeof(double)));
  }
  return matrix;
}

void CWyFiler::wrBool(bool value) { writeUnsigned(OdUInt8(value ? 1 : 0)); }

void CWyFiler::wrString(CWyString const& value)
{
  const char* pText = value.ansi_str();
  // The text ends at its first NUL, and the NUL itself is not written. A text of 3 bytes takes 7
  // in the stream: 4 for the count and 3 for the text.
  const size_t count = std::strlen(pText);
  wrInt32(OdInt32(count));
  wrBytes(pText, unsigned(count));
}

void CWyFiler::wrBytes(void const* buffer, unsigned int numBytes)
{
  stream().putBytes(buffer, numBytes);
}

// The casts to unsigned keep the bits: -2 is written as FE, and rdInt8 turns it back into -2.
void CWyFiler::wrInt8(OdInt8 value) { writeUnsigned(OdUInt8(value)); }
void CWyFiler::wrInt16(OdInt16 value) { writeUnsigned(OdUInt16(value)); }
void CWyFiler::wrInt32(OdInt32 value) { writeUnsigned(OdUInt32(value)); }
void CWyFiler::wrInt64(OdInt64 value) { writeUnsigned(OdUInt64(value)); }

void CWyFiler::wrAddress(void const* value)
{
  wrInt64(OdInt64(reinterpret_cast<std::intptr_t>(value)));
}

void CWyFiler::wrDouble(double value) { writeUnsigned(bitsOf(value)); }

void CWyFiler::wrExtents(OdGeExtents3d const& value)
{
  // The order must match rdExtents, which takes the first point as the minimum.
  wrPoint3d(value.minPoint());
  wrPoint3d(value.maxPoint());
}

void CWyFiler::wrPoint2d(OdGePoint2d const& value)
{
  wrDouble(value.x);
  wrDouble(value.y);
}

void CWyFiler::wrPoint3d(OdGePoint3d const& value) { writeXyz(*this, value); }

void CWyFiler::wrVector3d(OdGeVector3d const& value) { writeXyz(*this, value); }

void CWyFiler::wrMatrix3d(OdGeMatrix3d const& value)
{
  for (const double* row : value.entry)
  {
    OdUInt8 bytes[kRowBytes];
    // Fills the row in memory and hands it on as one block, the counterpart of rdMatrix3d;
    // wrDouble is not involved.
    for (unsigned int column = 0; column < 4; ++column)
      encode(bitsOf(row[column]), bytes + column * sizeof(double));
    wrBytes(bytes, kRowBytes);
  }
}

// These calls leave no trace in the stream, so a reader has nothing to skip for them.
void CWyFiler::wrEdgeData(OdGiEdgeData const*) {}
void CWyFiler::wrFaceData(OdGiFaceData const*) {}
void CWyFiler::wrVertexData(OdGiVertexData const*) {}
void CWyFiler::wrTextStyle(OdGiTextStyle const&) {}
void CWyFiler::wrEllipArc3d(OdGeEllipArc3d const&) {}
void CWyFiler::wrSubEntTraits(OdGiSubEntityTraits const&) {}
