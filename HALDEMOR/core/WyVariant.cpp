/*
 * Stores one value at a time under a type tag, m_nType, which decides which field of the
 * WY_VARIANT base counts. Constructors set tag and field together; copying goes through SetValue,
 * while moving takes the base over and leaves the source null. A raw block is freed by hand and
 * each variant owns its own copy, so the tag must still be kTypeVoid when releaseVoid runs.
 * Getters answer a wrong type with a neutral value, except GetString, which converts several types
 * to text. Comparison is built on those getters.
 */
#include "core/WyVariant.h"

#include <cstring>
#include <memory>
#include <utility>

#include "root/OdAlloc.h"
#include "root/OdString.h"

const CWyVariant CWyVariant::kNull;
CWyVariantCollection CWyVariant::m_NullCollection;
const CWyVariantCollectionElement CWyVariant::m_NullCollectionElement;
char const* const CWyVariant::varies = "*VARIES*";

namespace
{
const double kEqualTolerance = 1e-10;

// Lets unique_ptr return a block through odrxFree, the counterpart of the odrxAlloc in copyBlock;
// the default delete would not match.
struct BlockFree
{
  void operator()(unsigned char* pBlock) const { odrxFree(pBlock); }
};
using BlockPtr = std::unique_ptr<unsigned char, BlockFree>;

BlockPtr copyBlock(void const* data, int size)
{
  BlockPtr pBlock(static_cast<unsigned char*>(odrxAlloc(static_cast<size_t>(size))));
  // For size 0 the data may be null, which memcpy must not be given even for zero bytes.
  if (size > 0)
    std::memcpy(pBlock.get(), data, static_cast<size_t>(size));
  return pBlock;
}

bool nearlyEqual(double a, double b)
{
  double const difference = a - b;
  // Written as a negation, so a difference of exactly the tolerance counts as equal, and so does a
  // NaN difference, such as infinity minus infinity.
  return !(difference < -kEqualTolerance || difference > kEqualTolerance);
}

bool equalPoints(OdGePoint3d const& a, OdGePoint3d const& b)
{
  return nearlyEqual(a.x, b.x) && nearlyEqual(a.y, b.y) && nearlyEqual(a.z, b.z);
}

bool equalBlocks(CWyVariant const& a, CWyVariant const& b)
{
  int sizeA = 0;
  int sizeB = 0;
  void const* pA = a.GetVoid(&sizeA);
  void const* pB = b.GetVoid(&sizeB);
  return sizeA == sizeB && (sizeA == 0 || std::memcmp(pA, pB, static_cast<size_t>(sizeA)) == 0);
}

// Element variants match by their tags alone: both absent, or both equal.
bool equalElementTags(CWyVariantCollectionElement const& a, CWyVariantCollectionElement const& b)
{
  CWyVariant const* pTagA = a.GetTag();
  CWyVariant const* pTagB = b.GetTag();
  if (!pTagA || !pTagB)
    return !pTagA && !pTagB;
  // Both tags exist here. The comparison goes back into operator== for variants, so the tags' own
  // type decides how they are matched.
  return *pTagA == *pTagB;
}
} // namespace

CWyVariant::CWyVariant() : m_nType(kTypeNull) {}

// Delegating first gives the object a null tag: SetValue calls releaseVoid, which reads m_nType
// and would otherwise act on an unset one.
CWyVariant::CWyVariant(CWyVariant const& other) : CWyVariant()
{
  SetValue(other);
}

// The source is cleared once its base has been moved, so that two variants never free the same
// block.
CWyVariant::CWyVariant(CWyVariant&& other) : WY_VARIANT(std::move(other)), m_nType(other.m_nType)
{
  other.dropMovedValue();
}

// A null pointer gives a null variant.
CWyVariant::CWyVariant(CWyVariant const* pOther) : CWyVariant()
{
  if (pOther)
    SetValue(*pOther);
}

CWyVariant::CWyVariant(void const* data, int size) : m_nType(kTypeVoid)
{
  // The bytes are copied, so the caller keeps its own buffer and may release it at once.
  m_pVoid = copyBlock(data, size).release();
  m_nVoidSize = size;
}

CWyVariant::CWyVariant(double value, bool useUnitsConversion) : m_nType(kTypeDouble)
{
  m_dValue = value;
  m_bUseUnitsConversion = useUnitsConversion;
}

CWyVariant::CWyVariant(CWyString const& value) : m_nType(kTypeString)
{
  m_sValue = value;
}

CWyVariant::CWyVariant(int value) : m_nType(kTypeInt32)
{
  m_nValue = value;
}

CWyVariant::CWyVariant(OdCmColor const& value) : m_nType(kTypeColor)
{
  m_Color = value;
}

CWyVariant::CWyVariant(CWyVariantCollection const& value) : m_nType(kTypeCollection)
{
  m_Collection = value;
}

CWyVariant::CWyVariant(CWyVariantCollectionElement const& value) : m_nType(kTypeCollectionElement)
{
  m_CollectionElement = value;
}

CWyVariant::CWyVariant(OdDbObjectId const& value) : m_nType(kTypeObjectId)
{
  m_Id = value;
}

CWyVariant::CWyVariant(OdGePoint2d const& value) : m_nType(kTypePoint2d)
{
  m_Point2d = value;
}

CWyVariant::CWyVariant(OdGePoint3d const& value) : m_nType(kTypePoint3d)
{
  m_Point3d = value;
}

CWyVariant::CWyVariant(OdCmTransparency const& value) : m_nType(kTypeTransparency)
{
  m_Transparency = value;
}

CWyVariant::~CWyVariant()
{
  releaseVoid();
  m_nType = kTypeNull;
}

void CWyVariant::releaseVoid()
{
  // The tag alone tells whether there is a block to free, so callers run this before they change
  // m_nType.
  if (m_nType == kTypeVoid)
    odrxFree(m_pVoid);
  m_pVoid = nullptr;
  m_nVoidSize = 0;
}

void CWyVariant::dropMovedValue()
{
  // Nothing is freed here: the block now belongs to the variant that was moved to.
  m_pVoid = nullptr;
  m_nVoidSize = 0;
  m_nType = kTypeNull;
}

CWyVariant& CWyVariant::operator=(CWyVariant const& other)
{
  SetValue(other);
  return *this;
}

CWyVariant& CWyVariant::operator=(CWyVariant&& other)
{
  if (&other != this)
  {
    // The old block has to go before the base assignment overwrites m_pVoid, or its address would
    // be lost.
    releaseVoid();
    static_cast<WY_VARIANT&>(*this) = std::move(other);
    m_nType = other.m_nType;
    other.dropMovedValue();
  }
  return *this;
}

void CWyVariant::SetValue(CWyVariant const& other)
{
  if (&other == this)
    return;
  // The copy's block is made first, so a failed allocation leaves this
  // variant as it was.
  BlockPtr pBlock;
  if (other.m_nType == kTypeVoid)
    pBlock = copyBlock(other.m_pVoid, other.m_nVoidSize);
  releaseVoid();
  static_cast<WY_VARIANT&>(*this) = other;
  // Must follow the base assignment, which also writes m_pVoid. For types other than kTypeVoid
  // pBlock is empty and the pointer becomes null.
  m_pVoid = pBlock.release();
  m_nType = other.m_nType;
}

CWyVariant& CWyVariant::operator+=(CWyVariant const& other)
{
  // A string added to a collection becomes its last and active item: with two items present, the
  // new one gets index 2. Every other pairing replaces the value, so a string added to a string is
  // assigned, not joined.
  if (m_nType == kTypeCollection && other.m_nType == kTypeString)
  {
    CWyVariantCollectionElement item;
    item.SetValue(CWyVariant(other.GetString()));
    m_Collection.m_Items.push_back(std::move(item));
    m_Collection.m_nActiveIndex = static_cast<int>(m_Collection.m_Items.size()) - 1;
  }
  else
    SetValue(other);
  return *this;
}

bool CWyVariant::IsNull() const
{
  return m_nType == kTypeNull;
}

int CWyVariant::GetType() const
{
  return m_nType;
}

bool CWyVariant::UseUnitsConversion() const
{
  return m_bUseUnitsConversion;
}

void const* CWyVariant::GetVoid(int* size) const
{
  // Cleared before the type check, so a caller reads 0 rather than an old value when there is no
  // block.
  if (size)
    *size = 0;
  if (m_nType != kTypeVoid)
    return nullptr;
  if (size)
    *size = m_nVoidSize;
  return m_pVoid;
}

double CWyVariant::GetDouble() const
{
  return m_nType == kTypeDouble ? m_dValue : 0.0;
}

int CWyVariant::GetInt32() const
{
  return m_nType == kTypeInt32 ? m_nValue : 0;
}

CWyString CWyVariant::GetString() const
{
  CWyString text;
  switch (m_nType)
  {
  case kTypeDouble:
    // Four decimals whatever the drawing's units: 2.5 gives "2.5000".
    text.format(L"%.4f", m_dValue);
    break;
  case kTypeString:
    text = m_sValue;
    break;
  case kTypeInt32:
    text.format(L"%i", m_nValue);
    break;
  case kTypeColor:
    text = m_Color.colorNameForDisplay();
    break;
  case kTypeCollection:
    // Calls GetString on the active item, so that item's type decides the text.
    text = m_Collection.GetActiveItemValue().GetString();
    break;
  // Null, raw blocks, collection elements, ids, points and transparencies have no text and give an
  // empty string.
  default:
    break;
  }
  return text;
}

OdCmColor const& CWyVariant::GetColor() const
{
  // Static because the result is a reference, which must outlive the call.
  static const OdCmColor colorNull;
  return m_nType == kTypeColor ? m_Color : colorNull;
}

OdCmTransparency const& CWyVariant::GetTransparency() const
{
  static const OdCmTransparency transparency;
  return m_nType == kTypeTransparency ? m_Transparency : transparency;
}

OdDbObjectId const& CWyVariant::GetId() const
{
  return m_nType == kTypeObjectId ? m_Id : OdDbObjectId::kNull;
}

OdGePoint2d const& CWyVariant::GetPoint2d() const
{
  return m_nType == kTypePoint2d ? m_Point2d : OdGePoint2d::kOrigin;
}

OdGePoint3d const& CWyVariant::GetPoint3d() const
{
  return m_nType == kTypePoint3d ? m_Point3d : OdGePoint3d::kOrigin;
}

CWyVariantCollectionElement const& CWyVariant::GetCollectionElement() const
{
  return m_nType == kTypeCollectionElement ? m_CollectionElement : m_NullCollectionElement;
}

CWyVariantCollection const& CWyVariant::GetCollection() const
{
  return m_nType == kTypeCollection ? m_Collection : m_NullCollection;
}

CWyVariantCollection& CWyVariant::GetCollection()
{
  return m_nType == kTypeCollection ? m_Collection : m_NullCollection;
}

bool operator==(CWyVariant const& a, CWyVariant const& b)
{
  // No conversion between types: the integer 1 and the double 1.0 are unequal.
  if (a.GetType() != b.GetType())
    return false;
  switch (a.GetType())
  {
  case CWyVariant::kTypeNull:
    return true;
  case CWyVariant::kTypeVoid:
    return equalBlocks(a, b);
  case CWyVariant::kTypeDouble:
    // Only the number counts; the units conversion flag is not compared.
    return nearlyEqual(a.GetDouble(), b.GetDouble());
  case CWyVariant::kTypeString:
    return a.GetString().compare(b.GetString()) == 0;
  case CWyVariant::kTypeInt32:
    return a.GetInt32() == b.GetInt32();
  case CWyVariant::kTypeColor:
    return a.GetColor() == b.GetColor();
  case CWyVariant::kTypeCollection:
    return a.GetCollection() == b.GetCollection();
  case CWyVariant::kTypeCollectionElement:
    return equalElementTags(a.GetCollectionElement(), b.GetCollectionElement());
  case CWyVariant::kTypeObjectId:
    return a.GetId() == b.GetId();
  case CWyVariant::kTypePoint2d:
    // Both points get z 0, so the 3D comparison applies its tolerance to x and y alone.
    return equalPoints(OdGePoint3d(a.GetPoint2d().x, a.GetPoint2d().y, 0.0),
                       OdGePoint3d(b.GetPoint2d().x, b.GetPoint2d().y, 0.0));
  case CWyVariant::kTypePoint3d:
    return equalPoints(a.GetPoint3d(), b.GetPoint3d());
  case CWyVariant::kTypeTransparency:
    // Compared by serialized value.
    return a.GetTransparency().serializeOut() == b.GetTransparency().serializeOut();
  default:
    return false;
  }
}

bool operator!=(CWyVariant const& a, CWyVariant const& b)
{
  return !(a == b);
}
