/*
 * Holds one value in a result buffer whose type code says what it is. The constructors choose the
 * code and store the value, and the conversion operators read it back through the getter of the
 * wanted type. The four comparisons share orderOf, which knows numeric codes only. Write files the
 * code and then the value, and Read takes them back in the same order, so the two switches behind
 * them must stay in step. The database member serves to resolve object ids and to look up
 * annotation scales by name.
 */
#include "core/WyResBufVariant.h"

#include <cmath>
#include <optional>

#include "core/WyDrawingLinkPrivate.h"
#include "db/filer/DbDwgFiler.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/filer/DxfCode.h"
#include "documents/WyDatabase.h"
#include "root/OdError.h"

namespace
{
const int kRtNoValue = -1;
const int kGroupInt64 = 160;
const int kGroupInt8 = 280;
const int kGroupBool = 290;
const int kGroupBinary = 310;
const int kGroupSoftPointer = 330;

// The setter's argument type and the value's type are deduced separately, so a setter that takes a
// const reference and one that takes a plain value both fit.
template <class Arg, class Value>
OdResBufPtr holding(int restype, void (OdResBuf::*set)(Arg), Value const& value)
{
  OdResBufPtr pResBuf = OdResBuf::newRb(restype);
  (pResBuf.get()->*set)(value);
  return pResBuf;
}

// Booleans, shorts and the SDK enumerations are stored through here; the value is cut to 16 bits,
// so it has to lie between -32768 and 32767 to come back unchanged.
OdResBufPtr holdingInt16(int value)
{
  return holding(OdResBuf::kRtInt16, &OdResBuf::setInt16, OdInt16(value));
}

// The codes the ordering reads as numbers.
enum class Numeric
{
  None,
  Real,
  Integer,
  Bool
};

Numeric numericOf(int restype)
{
  switch (restype)
  {
  case OdResBuf::kRtDouble:
  case OdResBuf::kRtAngle:
  case OdResBuf::kRtOrient:
    return Numeric::Real;
  case OdResBuf::kRtInt16:
  case OdResBuf::kRtInt32:
  case kGroupInt8:
    return Numeric::Integer;
  case kGroupBool:
    return Numeric::Bool;
  // A code not listed has no order, which includes strings, points and the 160 that the 64 bit
  // constructor uses. The comparisons with such a value are all false.
  default:
    return Numeric::None;
  }
}

OdInt32 integerOf(const OdResBuf& resBuf)
{
  switch (resBuf.restype())
  {
  case OdResBuf::kRtInt16:
    return resBuf.getInt16();
  case kGroupInt8:
    return resBuf.getInt8();
  case kGroupBool:
    return resBuf.getBool() ? 1 : 0;
  // orderOf sends only integer and boolean codes here, so what is left for this branch is
  // kRtInt32.
  default:
    return resBuf.getInt32();
  }
}

template <class T>
int sign(T a, T b)
{
  // Comparing instead of subtracting avoids overflow, as for the smallest integer against 1.
  return a < b ? -1 : b < a ? 1 : 0;
}

// The sign of a - b; none when the pair is not ordered (a NaN included).
// Two booleans compare as 0 and 1, which gives (not a) and b for a < b.
std::optional<int> orderOf(const OdResBuf& a, const OdResBuf& b)
{
  const Numeric left = numericOf(a.restype());
  const Numeric right = numericOf(b.restype());
  if (left == Numeric::None || right == Numeric::None)
    return std::nullopt;
  // A boolean takes part only on the left, against 5003, 5010 or 290.
  if (left == Numeric::Bool || right == Numeric::Bool)
  {
    // A 290 holding true against a 32 bit 2 compares 1 with 2 and gives -1. With the sides
    // exchanged, or with a real or a 280 on the right, there is no order. A variant made from a
    // C++ bool carries kRtInt16 and so compares as an integer, outside this rule.
    const int code = b.restype();
    if (left != Numeric::Bool ||
        (code != OdResBuf::kRtInt16 && code != OdResBuf::kRtInt32 && code != kGroupBool))
      return std::nullopt;
  }
  if (left == Numeric::Real || right == Numeric::Real)
  {
    const double x = a.getDouble();
    const double y = b.getDouble();
    // sign would give 0 for a NaN, since neither side is less, and the pair would pass for equal.
    if (std::isnan(x) || std::isnan(y))
      return std::nullopt;
    return sign(x, y);
  }
  return sign(integerOf(a), integerOf(b));
}

// eEndOfFile unless count bytes remain in the filer.
void needBytes(OdDbDwgFiler& filer, OdInt32 count)
{
  const OdUInt64 position = filer.tell();
  // A position past the length counts as nothing left instead of wrapping. With length 100 and
  // position 96, a count of 4 passes and 5 throws.
  const OdUInt64 left = filer.length() > position ? filer.length() - position : 0;
  if (count < 0 || OdUInt64(count) > left)
    throw OdError(eEndOfFile);
}

OdBinaryData readBytes(OdDbDwgFiler& filer)
{
  const OdInt32 count = filer.rdInt32();
  // The count comes from the filed data, so it is checked before resize allocates that much
  // memory.
  needBytes(filer, count);
  OdBinaryData bytes;
  bytes.resize(OdBinaryData::size_type(count));
  filer.rdBytes(bytes.asArrayPtr(), OdUInt32(count));
  return bytes;
}

void writeBytes(OdDbDwgFiler& filer, const OdBinaryData& bytes)
{
  // The count goes first as 32 bits because readBytes needs it to size the array.
  filer.wrInt32(OdInt32(bytes.size()));
  filer.wrBytes(bytes.getPtr(), bytes.size());
}

// The value of the code's kind; false for a kind without a filed form.
bool writeValue(OdDbDwgFiler& filer, const OdResBuf& resBuf)
{
  // Object ids are resolved against the database being filed, not against the variant's own.
  const OdDbDatabase* pDb = filer.database();
  switch (OdDxfCode::_getType(resBuf.restype()))
  {
  case OdDxfCode::Unknown:
    // A color and the empty code -1 are the two codes of unknown kind that can be filed. The empty
    // code succeeds with no value bytes, and another unknown code writes nothing and gives false.
    if (resBuf.restype() == OdResBuf::kRtColor)
      resBuf.getColor().dwgOut(&filer);
    return resBuf.restype() == OdResBuf::kRtColor || resBuf.restype() == kRtNoValue;
  case OdDxfCode::Name:
  case OdDxfCode::String:
  case OdDxfCode::LayerName:
    filer.wrString(resBuf.getString());
    return true;
  case OdDxfCode::Bool:
    filer.wrBool(resBuf.getBool());
    return true;
  case OdDxfCode::Integer8:
    filer.wrInt8(resBuf.getInt8());
    return true;
  case OdDxfCode::Integer16:
    filer.wrInt16(resBuf.getInt16());
    return true;
  case OdDxfCode::Integer32:
    filer.wrInt32(resBuf.getInt32());
    return true;
  case OdDxfCode::Double:
  case OdDxfCode::Angle:
    filer.wrDouble(resBuf.getDouble());
    return true;
  case OdDxfCode::Point:
    filer.wrPoint3d(resBuf.getPoint3d());
    return true;
  case OdDxfCode::BinaryChunk:
    writeBytes(filer, resBuf.getBinaryChunk());
    return true;
  // A plain object id is filed as a soft pointer, and readValue takes it back the same way.
  case OdDxfCode::SoftPointerId:
  case OdDxfCode::ObjectId:
    filer.wrSoftPointerId(resBuf.getObjectId(pDb));
    return true;
  case OdDxfCode::Handle:
    filer.wrDbHandle(resBuf.getHandle());
    return true;
  case OdDxfCode::HardPointerId:
    filer.wrHardPointerId(resBuf.getObjectId(pDb));
    return true;
  case OdDxfCode::SoftOwnershipId:
    filer.wrSoftOwnershipId(resBuf.getObjectId(pDb));
    return true;
  case OdDxfCode::HardOwnershipId:
    filer.wrHardOwnershipId(resBuf.getObjectId(pDb));
    return true;
  // No value bytes are written for such a kind, though Write has already put its code into the
  // filer.
  default:
    return false;
  }
}

bool readValue(OdDbDwgFiler& filer, OdResBuf& resBuf)
{
  // Each case has to make the read call that matches the write call in writeValue. A mismatch
  // would leave the filer in the wrong place for whatever follows. A kind that is not handled
  // consumes nothing.
  switch (OdDxfCode::_getType(resBuf.restype()))
  {
  case OdDxfCode::Unknown:
    if (resBuf.restype() != OdResBuf::kRtColor)
      return resBuf.restype() == kRtNoValue;
    {
      OdCmColor color;
      color.dwgIn(&filer);
      resBuf.setColor(color);
    }
    return true;
  case OdDxfCode::Name:
  case OdDxfCode::String:
  case OdDxfCode::LayerName:
    resBuf.setString(filer.rdString());
    return true;
  case OdDxfCode::Bool:
    resBuf.setBool(filer.rdBool());
    return true;
  case OdDxfCode::Integer8:
    resBuf.setInt8(filer.rdInt8());
    return true;
  case OdDxfCode::Integer16:
    resBuf.setInt16(filer.rdInt16());
    return true;
  case OdDxfCode::Integer32:
    resBuf.setInt32(filer.rdInt32());
    return true;
  case OdDxfCode::Double:
  case OdDxfCode::Angle:
    resBuf.setDouble(filer.rdDouble());
    return true;
  case OdDxfCode::Point:
    resBuf.setPoint3d(filer.rdPoint3d());
    return true;
  case OdDxfCode::BinaryChunk:
    resBuf.setBinaryChunk(readBytes(filer));
    return true;
  case OdDxfCode::SoftPointerId:
  case OdDxfCode::ObjectId:
    resBuf.setObjectId(filer.rdSoftPointerId());
    return true;
  case OdDxfCode::Handle:
    resBuf.setHandle(filer.rdDbHandle());
    return true;
  case OdDxfCode::HardPointerId:
    resBuf.setObjectId(filer.rdHardPointerId());
    return true;
  case OdDxfCode::SoftOwnershipId:
    resBuf.setObjectId(filer.rdSoftOwnershipId());
    return true;
  case OdDxfCode::HardOwnershipId:
    resBuf.setObjectId(filer.rdHardOwnershipId());
    return true;
  default:
    return false;
  }
}
} // namespace

CWyResBufVariant::CWyResBufVariant(OdString const& value)
  : m_pResBuf(holding(OdResBuf::kRtString, &OdResBuf::setString, value))
{
}

// Stored as a 16 bit 1 or 0 and not under the boolean code 290.
CWyResBufVariant::CWyResBufVariant(bool value) : m_pResBuf(holdingInt16(value ? 1 : 0)) {}

CWyResBufVariant::CWyResBufVariant(signed char value)
  : m_pResBuf(holding(kGroupInt8, &OdResBuf::setInt8, OdInt8(value)))
{
}

CWyResBufVariant::CWyResBufVariant(short value) : m_pResBuf(holdingInt16(value)) {}

CWyResBufVariant::CWyResBufVariant(int value)
  : m_pResBuf(holding(OdResBuf::kRtInt32, &OdResBuf::setInt32, OdInt32(value)))
{
}

CWyResBufVariant::CWyResBufVariant(OdInt64 value)
  : m_pResBuf(holding(kGroupInt64, &OdResBuf::setInt64, value))
{
}

// The bits are kept and the unsigned conversion restores them: 4294967295 is stored as -1 and
// comes back as 4294967295.
CWyResBufVariant::CWyResBufVariant(unsigned int value) : CWyResBufVariant(int(value)) {}

CWyResBufVariant::CWyResBufVariant(double value)
  : m_pResBuf(holding(OdResBuf::kRtDouble, &OdResBuf::setDouble, value))
{
}

CWyResBufVariant::CWyResBufVariant(OdGePoint2d const& value)
  : m_pResBuf(holding(OdResBuf::kRtPoint2d, &OdResBuf::setPoint2d, value))
{
}

CWyResBufVariant::CWyResBufVariant(OdGePoint3d const& value)
  : m_pResBuf(holding(OdResBuf::kRtPoint3d, &OdResBuf::setPoint3d, value))
{
}

// Vectors share the point codes, so the stored code does not tell a vector from a point.
CWyResBufVariant::CWyResBufVariant(OdGeVector2d const& value)
  : m_pResBuf(holding(OdResBuf::kRtPoint2d, &OdResBuf::setVector2d, value))
{
}

CWyResBufVariant::CWyResBufVariant(OdGeVector3d const& value)
  : m_pResBuf(holding(OdResBuf::kRtPoint3d, &OdResBuf::setVector3d, value))
{
}

CWyResBufVariant::CWyResBufVariant(OdBinaryData const& value)
  : m_pResBuf(holding(kGroupBinary, &OdResBuf::setBinaryChunk, value))
{
}

CWyResBufVariant::CWyResBufVariant(OdCmColor const& value)
  : m_pResBuf(holding(OdResBuf::kRtColor, &OdResBuf::setColor, value))
{
}

// The serialized form travels as a 32 bit integer, which the transparency conversion passes to
// serializeIn.
CWyResBufVariant::CWyResBufVariant(OdCmTransparency const& value)
  : CWyResBufVariant(int(value.serializeOut()))
{
}

// The handle is stored as its text, under the string code.
CWyResBufVariant::CWyResBufVariant(OdDbHandle const& value) : CWyResBufVariant(value.ascii()) {}

CWyResBufVariant::CWyResBufVariant(OdDbObjectId const& value)
  : m_pResBuf(holding(kGroupSoftPointer, &OdResBuf::setObjectId, value))
{
}

// The cast selects the object id constructor, so a hard pointer is stored under 330 as well.
CWyResBufVariant::CWyResBufVariant(OdDbHardPointerId const& value)
  : CWyResBufVariant(static_cast<OdDbObjectId const&>(value))
{
}

// This and the enumeration constructors below keep the number as a signed 16 bit value, so
// negative members survive: kLnWtByLayer is -1 and is read back as -1.
CWyResBufVariant::CWyResBufVariant(OdDb::EndCaps value) : m_pResBuf(holdingInt16(value)) {}
CWyResBufVariant::CWyResBufVariant(OdDb::JoinStyle value) : m_pResBuf(holdingInt16(value)) {}
CWyResBufVariant::CWyResBufVariant(OdDb::PlotStyleNameType value) : m_pResBuf(holdingInt16(value))
{
}
CWyResBufVariant::CWyResBufVariant(OdCodePageId value) : m_pResBuf(holdingInt16(value)) {}
CWyResBufVariant::CWyResBufVariant(OdDb::LineWeight value) : m_pResBuf(holdingInt16(value)) {}
CWyResBufVariant::CWyResBufVariant(OdDb::ProxyImage value) : m_pResBuf(holdingInt16(value)) {}

CWyResBufVariant::CWyResBufVariant(OdTimeStamp const& value)
  : CWyResBufVariant(value.julianFraction())
{
}

// Only the name is kept, and a null scale becomes 1:1. Reading the scale back needs a database
// that has a scale of that name.
CWyResBufVariant::CWyResBufVariant(OdDbAnnotationScalePtr const& pScale)
  : CWyResBufVariant(pScale.isNull() ? OdString(L"1:1") : pScale->getName())
{
}

CWyResBufVariant::CWyResBufVariant(OdResBufPtr const& pResBuf, CWyDatabase const* pDb)
  : m_pResBuf(OdResBuf::createObject()), m_pDatabase(pDb)
{
  // The contents are copied into a buffer of the variant's own, so assigning to the caller's
  // buffer later does not change this value.
  m_pResBuf->copyFrom(pResBuf.get());
}

CWyResBufVariant::~CWyResBufVariant() = default;

CWyResBufVariant::operator OdString() const { return m_pResBuf->getString(); }

CWyResBufVariant::operator bool() const
{
  // Only 8 and 16 bit integers and booleans can give true. A 32 bit integer, a double or a string
  // gives false whatever it holds.
  switch (OdDxfCode::_getType(m_pResBuf->restype()))
  {
  case OdDxfCode::Integer8:
  case OdDxfCode::Integer16:
    return m_pResBuf->getInt16() != 0;
  case OdDxfCode::Bool:
    return m_pResBuf->getBool();
  default:
    return false;
  }
}

CWyResBufVariant::operator signed char() const { return m_pResBuf->getInt8(); }
CWyResBufVariant::operator short() const { return m_pResBuf->getInt16(); }
CWyResBufVariant::operator int() const { return m_pResBuf->getInt32(); }
CWyResBufVariant::operator unsigned int() const { return unsigned(m_pResBuf->getInt32()); }
CWyResBufVariant::operator unsigned char() const
{
  // Read as 32 bits and cut to the low byte, so 300 gives 44.
  return static_cast<unsigned char>(m_pResBuf->getInt32());
}
CWyResBufVariant::operator unsigned short() const
{
  return static_cast<unsigned short>(m_pResBuf->getInt32());
}
CWyResBufVariant::operator double() const { return m_pResBuf->getDouble(); }
CWyResBufVariant::operator OdGePoint2d() const { return m_pResBuf->getPoint2d(); }
CWyResBufVariant::operator OdGePoint3d() const { return m_pResBuf->getPoint3d(); }
CWyResBufVariant::operator OdGeVector2d() const { return m_pResBuf->getVector2d(); }
CWyResBufVariant::operator OdGeVector3d() const { return m_pResBuf->getVector3d(); }
CWyResBufVariant::operator OdBinaryData() const { return m_pResBuf->getBinaryChunk(); }
CWyResBufVariant::operator OdCmColor() const { return m_pResBuf->getColor(); }

CWyResBufVariant::operator OdCmTransparency() const
{
  OdCmTransparency transparency;
  // The signed integer is turned back into the unsigned pattern that serializeOut gave.
  transparency.serializeIn(OdUInt32(m_pResBuf->getInt32()));
  return transparency;
}

CWyResBufVariant::operator OdDbHandle() const { return m_pResBuf->getHandle(); }
CWyResBufVariant::operator OdDbObjectId() const { return m_pResBuf->getObjectId(m_pDatabase); }
CWyResBufVariant::operator OdDbHardPointerId() const { return m_pResBuf->getObjectId(m_pDatabase); }
CWyResBufVariant::operator OdDb::EndCaps() const { return OdDb::EndCaps(m_pResBuf->getInt16()); }
CWyResBufVariant::operator OdDb::JoinStyle() const
{
  return OdDb::JoinStyle(m_pResBuf->getInt16());
}

CWyResBufVariant::operator OdDb::PlotStyleNameType() const
{
  return OdDb::PlotStyleNameType(m_pResBuf->getInt16());
}

CWyResBufVariant::operator OdCodePageId() const { return OdCodePageId(m_pResBuf->getInt16()); }
CWyResBufVariant::operator OdDb::LineWeight() const
{
  return OdDb::LineWeight(m_pResBuf->getInt16());
}
CWyResBufVariant::operator OdDb::ProxyImage() const
{
  return OdDb::ProxyImage(m_pResBuf->getInt16());
}

CWyResBufVariant::operator OdTimeStamp() const { return operator OdDbDate(); }

CWyResBufVariant::operator OdDbDate() const
{
  OdDbDate date;
  // Takes the same single double that the OdTimeStamp constructor stored from julianFraction.
  date.setJulianFraction(m_pResBuf->getDouble());
  return date;
}

CWyResBufVariant::operator OdDbAnnotationScalePtr() const
{
  // Each step may come up empty: without a database, a context manager or a scale collection the
  // result is a null pointer and not an error.
  const OdDbObjectContextManager* pManager =
    m_pDatabase ? m_pDatabase->objectContextManager() : nullptr;
  const OdDbObjectContextCollection* pScales =
    pManager ? pManager->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION) : nullptr;
  return pScales ? OdDbAnnotationScalePtr(pScales->getContext(m_pResBuf->getString()))
                 : OdDbAnnotationScalePtr();
}

// The buffer itself is handed out, not a copy, so a change made through the result also changes
// this variant.
OdResBufPtr CWyResBufVariant::GetResBuf() const { return m_pResBuf; }

bool CWyResBufVariant::operator<(CWyResBufVariant const& other) const
{
  // An unordered pair gives an empty result, and all four operators then return false. So when a <
  // b is false, a >= b need not be true, and sorting with these operators needs values that are
  // all ordered against each other.
  const std::optional<int> order = orderOf(*m_pResBuf, *other.m_pResBuf);
  return order && *order < 0;
}

bool CWyResBufVariant::operator<=(CWyResBufVariant const& other) const
{
  const std::optional<int> order = orderOf(*m_pResBuf, *other.m_pResBuf);
  return order && *order <= 0;
}

bool CWyResBufVariant::operator>(CWyResBufVariant const& other) const
{
  const std::optional<int> order = orderOf(*m_pResBuf, *other.m_pResBuf);
  return order && *order > 0;
}

bool CWyResBufVariant::operator>=(CWyResBufVariant const& other) const
{
  const std::optional<int> order = orderOf(*m_pResBuf, *other.m_pResBuf);
  return order && *order >= 0;
}

bool CWyResBufVariant::Write(OdDbDwgFiler* pFiler) const
{
  // The code goes first because Read needs it to create a buffer of the right type. It is filed in
  // 16 bits, which is also what Read takes.
  pFiler->wrInt16(OdInt16(m_pResBuf->restype()));
  return writeValue(*pFiler, *m_pResBuf);
}

bool CWyResBufVariant::Read(OdDbDwgFiler* pFiler)
{
  OdResBufPtr pResBuf = OdResBuf::newRb(pFiler->rdInt16());
  // The value is read into a new buffer, so an error thrown by the filer leaves the variant as it
  // was.
  const bool known = readValue(*pFiler, *pResBuf);
  const WyDrawingLink& link = wyDrawingLink();
  // The filer gives an SDK database, while the variant keeps a CWyDatabase. The link's function
  // maps one to the other, and where that function is not set the variant has no database.
  m_pDatabase = link.libraryDatabase ? link.libraryDatabase(pFiler->database()) : nullptr;
  // The new buffer is taken even when the kind is not known; it then carries the code that was
  // read but no value from the filer, and the caller learns this from the false result.
  m_pResBuf = pResBuf;
  return known;
}
