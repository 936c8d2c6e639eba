// The byte-stream form of CWyVariant: a record of the tag and its payload in
// QDataStream's encoding, with nested variants as Base64 texts, and the
// names under which object ids are stored and found again. Records are
// written and read on the bytes themselves: a device and a stream for every
// nested record cost more than the record.
//
// The stream is outside input. Every count is checked against the bytes
// that are left before anything is allocated, and a damaged record reads as
// zeros from the point where it fails. Nesting needs no depth limit: a
// nested record decodes from a text that holds it as Base64 in UTF-16, at
// least 8/3 of its size, so an array of n bytes nests at most log(n)/log(8/3)
// deep (22 levels for the largest QByteArray).
#include "core/WyVariant.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbSymUtil.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymbolTableRecord.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"

namespace
{
const quint32 kNullCount = 0xFFFFFFFFu;
// Transparency codes of the stream; 0 to 100 is a percentage by alpha.
const quint8 kTransparencyByLayer = 101;
const quint8 kTransparencyByBlock = 102;

// ---------------------------------------------------------------- symbol tables

struct TableKeyword
{
  OdDbObjectId (OdDbDatabase::*tableId)() const;
  wchar_t const* keyword;
};

// In the order in which an owner is tested.
const TableKeyword kTableKeywords[] = {
  {&OdDbDatabase::getBlockTableId, L"BLOCK"},   {&OdDbDatabase::getLayerTableId, L"LAYER"},
  {&OdDbDatabase::getLinetypeTableId, L"LTYPE"}, {&OdDbDatabase::getTextStyleTableId, L"STYLE"},
  {&OdDbDatabase::getUCSTableId, L"CCS"},        {&OdDbDatabase::getViewTableId, L"VIEW"},
  {&OdDbDatabase::getViewportTableId, L"VPORT"}, {&OdDbDatabase::getRegAppTableId, L"APPID"},
  {&OdDbDatabase::getDimStyleTableId, L"DIMSTYLE"},
};

// Empty for a table that is none of the nine.
wchar_t const* keywordOfTable(OdDbDatabase const* pDb, OdDbObjectId const& tableId)
{
  for (TableKeyword const& entry : kTableKeywords)
    if ((pDb->*entry.tableId)() == tableId)
      return entry.keyword;
  return L"";
}

OdDbObjectId recordOfTable(OdDbDatabase const* pDb, CWyString const& keyword, CWyString const& name)
{
  for (TableKeyword const& entry : kTableKeywords)
    if (keyword.compare(entry.keyword) == 0)
    {
      OdDbSymbolTablePtr const pTable = OdDbSymbolTable::cast((pDb->*entry.tableId)().openObject());
      return pTable.isNull() ? OdDbObjectId::kNull : pTable->getAt(OdString(name));
    }
  return OdDbObjectId::kNull;
}

OdDbDictionaryPtr namedObjectsOf(OdDbDatabase const* pDb)
{
  return OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject());
}

// ---------------------------------------------------------------- Base64

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each byte as a Base64 digit, -1 for a byte outside the
// alphabet ('=' among them); made at compile time, so a load during static
// initialisation finds it too.
constexpr std::array<signed char, 256> kBase64Digits = [] {
  std::array<signed char, 256> digits{};
  for (signed char& digit : digits)
    digit = -1;
  for (int value = 0; value < 64; ++value)
    digits[static_cast<unsigned char>(kBase64Alphabet[value])] = static_cast<signed char>(value);
  return digits;
}();

qint64 base64Length(qint64 size)
{
  return (size + 2) / 3 * 4;
}

// One group of up to three bytes as four Base64 digits in UTF-16 units.
// The bytes are read before the units are written, so the two may overlap.
void widenGroup(char const* pGroup, int have, char* pUnits)
{
  unsigned bits = unsigned(static_cast<unsigned char>(pGroup[0])) << 16;
  if (have > 1)
    bits |= unsigned(static_cast<unsigned char>(pGroup[1])) << 8;
  if (have > 2)
    bits |= static_cast<unsigned char>(pGroup[2]);
  char const digits[4] = {kBase64Alphabet[bits >> 18], kBase64Alphabet[(bits >> 12) & 63],
                          have > 1 ? kBase64Alphabet[(bits >> 6) & 63] : '=',
                          have > 2 ? kBase64Alphabet[bits & 63] : '='};
  for (int i = 0; i < 4; ++i)
  {
    pUnits[2 * i] = 0;
    pUnits[2 * i + 1] = digits[i];
  }
}

// Turns the size bytes at pBytes into their Base64 text in UTF-16 units
// over the same memory, which must have room for the units. The groups go
// from the last to the first: group g writes at 8g and no earlier group
// lies there, so every group is read before it is overwritten.
void widenToBase64Units(char* pBytes, qint64 size)
{
  qint64 const whole = size / 3;
  if (size % 3 != 0)
    widenGroup(pBytes + whole * 3, int(size % 3), pBytes + whole * 8);
  for (qint64 group = whole - 1; group >= 0; --group)
    widenGroup(pBytes + group * 3, 3, pBytes + group * 8);
}

// The digit of a UTF-16 unit, -1 for a unit outside the alphabet.
int base64Digit(char const* pUnit)
{
  return pUnit[0] == 0 ? kBase64Digits[static_cast<unsigned char>(pUnit[1])] : -1;
}

// Decodes a Base64 text of big-endian UTF-16 units into bytes. Like
// QByteArray::fromBase64 it passes over everything outside the alphabet,
// padding and units beyond Latin-1 included.
void decodeBase64Units(char const* pUnits, qint64 units, std::vector<char>& bytes)
{
  bytes.resize(size_t(units * 3 / 4));
  char* pOut = bytes.data();
  qint64 i = 0;
  // Whole groups of four digits, as long as nothing else comes between.
  for (; i + 4 <= units; i += 4)
  {
    char const* const pGroup = pUnits + 2 * i;
    int const digits[4] = {base64Digit(pGroup), base64Digit(pGroup + 2), base64Digit(pGroup + 4),
                           base64Digit(pGroup + 6)};
    if ((digits[0] | digits[1] | digits[2] | digits[3]) < 0)
      break;
    unsigned const bits = unsigned(digits[0]) << 18 | unsigned(digits[1]) << 12 | unsigned(digits[2]) << 6 |
                          unsigned(digits[3]);
    *pOut++ = char(bits >> 16);
    *pOut++ = char(bits >> 8);
    *pOut++ = char(bits);
  }
  // The rest digit by digit, passing over what is not one.
  unsigned buffer = 0;
  int bits = 0;
  for (; i < units; ++i)
  {
    int const digit = base64Digit(pUnits + 2 * i);
    if (digit < 0)
      continue;
    buffer = buffer << 6 | unsigned(digit);
    bits += 6;
    if (bits >= 8)
    {
      bits -= 8;
      *pOut++ = char(buffer >> bits);
      buffer &= (1u << bits) - 1;
    }
  }
  bytes.resize(size_t(pOut - bytes.data()));
}

// ---------------------------------------------------------------- reading

// The bytes of one record, read the way QDataStream reads them with its
// default settings: big-endian, and a value the bytes cannot supply reads
// as 0 and leaves nothing more to read.
class Input
{
public:
  Input(char const* pBytes, qint64 size) : m_pNext(pBytes), m_pEnd(pBytes + size) {}

  bool AtEnd() const { return m_pNext == m_pEnd; }
  qint64 Left() const { return m_pEnd - m_pNext; }

  template <class T>
  T Value()
  {
    if (Left() < qint64(sizeof(T)))
      return runDry(T{});
    T const value = qFromBigEndian<T>(m_pNext);
    m_pNext += sizeof(T);
    return value;
  }

  double Double()
  {
    quint64 const bits = Value<quint64>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  bool Bool() { return Value<qint8>() != 0; }

  // The bytes of a counted block, as QDataStream writes a QByteArray: none
  // for the null count, none and nothing more to read for a count beyond
  // the data.
  std::pair<char const*, quint32> Block()
  {
    quint32 const count = Value<quint32>();
    if (count == kNullCount)
      return {nullptr, 0};
    if (count > Left())
      return runDry(std::pair<char const*, quint32>(nullptr, 0));
    char const* const pBytes = m_pNext;
    m_pNext += count;
    return {pBytes, count};
  }

  // As QDataStream reads a QString: a missing count reads as 0, an empty
  // text; a count beyond the data gives a null text and nothing more to
  // read; an odd count gives a null text and leaves the units to be read as
  // what follows.
  QString Text()
  {
    if (Left() < qint64(sizeof(quint32)))
      return runDry(QString(QLatin1String("")));
    quint32 const count = qFromBigEndian<quint32>(m_pNext);
    if (count != kNullCount && count % 2 != 0 && count <= Left() - qint64(sizeof count))
    {
      m_pNext += sizeof count;
      return QString();
    }
    auto const [pUnits, size] = Block();
    if (!pUnits)
      return QString();
    QString text(int(size / 2), Qt::Uninitialized);
    qFromBigEndian<quint16>(pUnits, text.size(), text.data());
    return text;
  }

private:
  template <class T>
  T runDry(T value)
  {
    m_pNext = m_pEnd;
    return value;
  }

  char const* m_pNext;
  char const* m_pEnd;
};

OdCmTransparency transparencyOfCode(quint8 code)
{
  if (code == kTransparencyByLayer)
    return OdCmTransparency(OdCmTransparency::kByLayer);
  if (code == kTransparencyByBlock)
    return OdCmTransparency(OdCmTransparency::kByBlock);
  double const opacity = (100.0 - code) / 100.0;
  if (opacity < 0.0)
    return OdCmTransparency(OdUInt8(0));
  if (opacity > 1.0)
    return OdCmTransparency(OdUInt8(255));
  return OdCmTransparency(OdUInt8(opacity * 255.0));
}

OdDbObjectId resolveId(CWyDocument* document, CWyString const& path, CWyString const& name)
{
  OdDbDatabase const* pDb = document ? document->GetDatabase() : nullptr;
  // An empty path was saved for an object whose owner was not found; it
  // must not name an entry of the named-objects dictionary.
  if (!pDb || path.isEmpty())
    return OdDbObjectId::kNull;
  OdDbObjectId const recordId = recordOfTable(pDb, path, name);
  if (!recordId.isNull())
    return recordId;
  return CWyVariant::ResolvePath(namedObjectsOf(pDb), path, name);
}

// The decoded bytes of nested records, one buffer per nesting level, which
// the records of that level use one after the other.
class DecodePool
{
public:
  std::vector<char>& At(size_t level)
  {
    while (m_levels.size() <= level)
      m_levels.emplace_back();
    return m_levels[level];
  }

private:
  // A deque, so a deeper level added later leaves the buffers in use where
  // they are.
  std::deque<std::vector<char>> m_levels;
};

// ---------------------------------------------------------------- writing

// A record as QDataStream writes it with its default settings, big-endian,
// appended to one array.
class Output
{
public:
  // The record; the array keeps the room it grew to.
  QByteArray Bytes()
  {
    m_bytes.resize(m_size);
    return m_bytes;
  }

  template <class T>
  void Value(T value)
  {
    qToBigEndian(value, grow(sizeof value));
  }

  void Double(double value)
  {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Value(bits);
  }

  void Bool(bool value) { Value(qint8(value)); }

  void Block(char const* pBytes, quint32 size)
  {
    Value(size);
    if (size > 0)
      std::memcpy(grow(size), pBytes, size);
  }

  void Text(QString const& text)
  {
    if (text.isNull())
      return Value(kNullCount);
    Value(quint32(text.size()) * 2);
    qToBigEndian<quint16>(text.constData(), text.size(), grow(qint64(text.size()) * 2));
  }

  // What is written from here on becomes a nested record (EndNested).
  int BeginNested()
  {
    Value(quint32(0));
    return m_size;
  }

  // The bytes written since BeginNested, start, become their Base64 text.
  void EndNested(int start)
  {
    qint64 const size = m_size - start;
    qint64 const units = base64Length(size);
    grow(units * 2 - size);
    widenToBase64Units(m_pBytes + start, size);
    qToBigEndian(quint32(units * 2), m_pBytes + start - sizeof(quint32));
  }

private:
  // Room for size more bytes at the end; where it begins. The array grows
  // by doubling and is cut to the record at the end.
  char* grow(qint64 size)
  {
    qint64 const end = m_size + size;
    if (end > m_bytes.size())
    {
      if (end > std::numeric_limits<int>::max())
        qBadAlloc();
      m_bytes.resize(int(std::min<qint64>(std::max<qint64>(end, 2 * qint64(m_bytes.size())),
                                          std::numeric_limits<int>::max())));
      m_pBytes = m_bytes.data();
    }
    char* const pRoom = m_pBytes + m_size;
    m_size = int(end);
    return pRoom;
  }

  QByteArray m_bytes;
  char* m_pBytes = nullptr;
  int m_size = 0;
};
} // namespace

// ---------------------------------------------------------------- the two sides

class CWyVariant::Reader
{
public:
  Reader(Input& in, CWyDocument* document, DecodePool& pool, size_t level)
    : m_in(in), m_pDocument(document), m_pool(pool), m_level(level)
  {
  }

  // Reads the record into result, a null variant; false for a record that
  // leaves the target of Load as it was.
  bool Read(CWyVariant& result);

private:
  // The payload of the tag, into the field of its kind.
  bool payload(int tag, CWyVariant& result);
  // A nested record, loaded into the part: a fresh null variant.
  void nested(CWyVariant& part);
  void element(CWyVariantCollectionElement& item);
  void collection(CWyVariantCollection& collection);

  Input& m_in;
  CWyDocument* m_pDocument;
  DecodePool& m_pool;
  size_t m_level;
};

void CWyVariant::Reader::nested(CWyVariant& part)
{
  auto const [pUnits, size] = m_in.Block();
  std::vector<char>& bytes = m_pool.At(m_level + 1);
  decodeBase64Units(pUnits, size / 2, bytes);
  Input in(bytes.data(), qint64(bytes.size()));
  Reader(in, m_pDocument, m_pool, m_level + 1).Read(part);
}

void CWyVariant::Reader::element(CWyVariantCollectionElement& item)
{
  item.SetTag(CWyVariant::kNull);
  item.SetValue(CWyVariant::kNull);
  nested(*item.GetTag());
  nested(*item.GetValue());
}

void CWyVariant::Reader::collection(CWyVariantCollection& collection)
{
  qint32 const count = m_in.Value<qint32>();
  collection.m_bFlag = m_in.Bool();
  collection.m_nActiveIndex = m_in.Value<qint32>();
  // An item takes at least the 8 bytes of its two texts; items stop where
  // the stream runs dry.
  if (count > 0)
    collection.m_Items.reserve(size_t(std::min<qint64>(count, m_in.Left() / 8)));
  for (qint32 i = 0; i < count && !m_in.AtEnd(); ++i)
    element(collection.m_Items.emplace_back());
}

bool CWyVariant::Reader::Read(CWyVariant& result)
{
  qint32 const tag = m_in.Value<qint32>();
  if (!payload(tag, result))
    return false;
  result.m_nType = tag;
  return true;
}

bool CWyVariant::Reader::payload(int tag, CWyVariant& result)
{
  switch (tag)
  {
  case kTypeNull:
    return true;
  case kTypeVoid:
  {
    // Byte blocks were once stored as their tag alone; such a record holds
    // no value and leaves the variant as it was, as it always did.
    if (m_in.AtEnd())
      return false;
    auto const [pBytes, size] = m_in.Block();
    result = CWyVariant(pBytes, int(size));
    return true;
  }
  case kTypeDouble:
    result.m_dValue = m_in.Double();
    // Records without the units flag came before it was stored.
    result.m_bUseUnitsConversion = m_in.AtEnd() || m_in.Bool();
    return true;
  case kTypeString:
    result.m_sValue = CWyString(m_in.Text());
    return true;
  case kTypeInt32:
    result.m_nValue = m_in.Value<qint32>();
    return true;
  case kTypeColor:
    result.m_Color.setColor(m_in.Value<quint32>());
    return true;
  case kTypeCollection:
    collection(result.m_Collection);
    return true;
  case kTypeCollectionElement:
    element(result.m_CollectionElement);
    return true;
  case kTypeObjectId:
  {
    CWyString const path(m_in.Text());
    CWyString const name(m_in.Text());
    result.m_Id = resolveId(m_pDocument, path, name);
    return true;
  }
  case kTypePoint2d:
    result.m_Point2d.x = m_in.Double();
    result.m_Point2d.y = m_in.Double();
    return true;
  case kTypePoint3d:
    result.m_Point3d.x = m_in.Double();
    result.m_Point3d.y = m_in.Double();
    result.m_Point3d.z = m_in.Double();
    return true;
  case kTypeTransparency:
    result.m_Transparency = transparencyOfCode(quint8(m_in.Value<qint8>()));
    return true;
  default:
    return false;
  }
}

class CWyVariant::Writer
{
public:
  explicit Writer(Output& out) : m_out(out) {}

  void Record(CWyVariant const& variant);

private:
  void payload(CWyVariant const& variant);
  // The part's record as a Base64 text; an empty text for an absent part.
  void nested(CWyVariant const* pPart);
  void element(CWyVariantCollectionElement const& item);
  void collection(CWyVariantCollection const& collection);
  void transparency(OdCmTransparency const& transparency);

  Output& m_out;
};

void CWyVariant::Writer::Record(CWyVariant const& variant)
{
  m_out.Value(qint32(variant.m_nType));
  payload(variant);
}

void CWyVariant::Writer::nested(CWyVariant const* pPart)
{
  int const start = m_out.BeginNested();
  if (pPart)
    Record(*pPart);
  m_out.EndNested(start);
}

void CWyVariant::Writer::element(CWyVariantCollectionElement const& item)
{
  nested(item.GetTag());
  nested(item.GetValue());
}

void CWyVariant::Writer::collection(CWyVariantCollection const& collection)
{
  m_out.Value(qint32(collection.m_Items.size()));
  m_out.Bool(collection.m_bFlag);
  m_out.Value(qint32(collection.m_nActiveIndex));
  for (CWyVariantCollectionElement const& item : collection.m_Items)
    element(item);
}

void CWyVariant::Writer::transparency(OdCmTransparency const& transparency)
{
  switch (transparency.method())
  {
  case OdCmTransparency::kByAlpha:
    m_out.Value(qint8(int(transparency.alpha() / -255.0 * 100.0 + 100.0)));
    break;
  case OdCmTransparency::kByBlock:
    m_out.Value(qint8(kTransparencyByBlock));
    break;
  case OdCmTransparency::kByLayer:
    m_out.Value(qint8(kTransparencyByLayer));
    break;
  default:
    break;
  }
}

void CWyVariant::Writer::payload(CWyVariant const& variant)
{
  switch (variant.m_nType)
  {
  case kTypeVoid:
    m_out.Block(reinterpret_cast<char const*>(variant.m_pVoid), quint32(variant.m_nVoidSize));
    break;
  case kTypeDouble:
    m_out.Double(variant.m_dValue);
    m_out.Bool(variant.m_bUseUnitsConversion);
    break;
  case kTypeString:
    m_out.Text(variant.m_sValue);
    break;
  case kTypeInt32:
    m_out.Value(qint32(variant.m_nValue));
    break;
  case kTypeColor:
    m_out.Value(quint32(variant.m_Color.color()));
    break;
  case kTypeCollection:
    collection(variant.m_Collection);
    break;
  case kTypeCollectionElement:
    element(variant.m_CollectionElement);
    break;
  case kTypeObjectId:
  {
    CWyString path;
    CWyString name;
    GetIdDescription(variant.m_Id, path, name);
    m_out.Text(path);
    m_out.Text(name);
    break;
  }
  case kTypePoint2d:
    m_out.Double(variant.m_Point2d.x);
    m_out.Double(variant.m_Point2d.y);
    break;
  case kTypePoint3d:
    m_out.Double(variant.m_Point3d.x);
    m_out.Double(variant.m_Point3d.y);
    m_out.Double(variant.m_Point3d.z);
    break;
  case kTypeTransparency:
    transparency(variant.m_Transparency);
    break;
  default:
    break;
  }
}

QByteArray CWyVariant::Save() const
{
  Output out;
  Writer(out).Record(*this);
  return out.Bytes();
}

void CWyVariant::Load(QByteArray& data, CWyDocument* document)
{
  Input in(data.constData(), data.size());
  DecodePool pool;
  CWyVariant loaded;
  if (Reader(in, document, pool, 0).Read(loaded))
    *this = std::move(loaded);
}

void CWyVariant::GetIdDescription(OdDbObjectId id, CWyString& path, CWyString& name)
{
  OdDbObjectPtr const pObject = id.openObject();
  if (pObject.isNull())
    return;
  OdDbDatabase const* pDb = pObject->database();
  if (pObject->isKindOf(OdDbSymbolTableRecord::desc()))
  {
    name = OdDbSymUtil::getSymbolName(id);
    path = keywordOfTable(pDb, pObject->ownerId());
    return;
  }
  // Objects that no dictionary owns, such as entities, have no name to be
  // stored under and are saved as two null texts.
  OdDbDictionaryPtr const pOwner = OdDbDictionary::cast(pObject->ownerId().openObject());
  if (pOwner.isNull())
    return;
  (void)BuildOwnerPath(namedObjectsOf(pDb), id, CWyString(), path); // not found: path stays as it was
  name = pOwner->nameAt(id);
}

bool CWyVariant::BuildOwnerPath(OdSmartPtr<OdDbDictionary> dictionary, OdDbObjectId id,
                                CWyString const& key, CWyString& path)
{
  if (dictionary.isNull())
    return false;
  // Depth first in entry order, without recursion and visiting each
  // dictionary once, so deep or cyclic dictionaries of a damaged drawing
  // end the search too. Entries that are no dictionaries are passed over.
  std::vector<std::pair<OdDbDictionaryPtr, CWyString>> pending{{dictionary, key}};
  std::set<OdDbObjectId> visited{dictionary->objectId()};
  while (!pending.empty())
  {
    auto const [pDictionary, dictionaryKey] = std::move(pending.back());
    pending.pop_back();
    if (pDictionary->has(id))
    {
      path += L"\\";
      path += dictionaryKey;
      return true;
    }
    std::vector<std::pair<OdDbDictionaryPtr, CWyString>> children;
    OdDbDictionaryIteratorPtr const pIt = pDictionary->newIterator(OdRx::kDictCollated);
    for (; !pIt->done(); pIt->next())
    {
      OdDbDictionaryPtr const pChild = OdDbDictionary::cast(pIt->getObject());
      if (pChild.isNull() || !visited.insert(pIt->objectId()).second)
        continue;
      CWyString const childName(pIt->name());
      children.emplace_back(pChild, dictionaryKey.isEmpty() ? childName : dictionaryKey + L"\\" + childName);
    }
    pending.insert(pending.end(), std::make_move_iterator(children.rbegin()),
                   std::make_move_iterator(children.rend()));
  }
  return false;
}

OdDbObjectId CWyVariant::ResolvePath(OdSmartPtr<OdDbDictionary> root, CWyString const& path,
                                     CWyString const& name)
{
  OdDbDictionaryPtr pCurrent = root;
  for (CWyString const& part : path.SplitW(L'\\'))
  {
    if (pCurrent.isNull() || !pCurrent->has(OdString(part)))
      return OdDbObjectId::kNull;
    pCurrent = OdDbDictionary::cast(pCurrent->getAt(OdString(part), OdDb::kForRead));
  }
  return pCurrent.isNull() ? OdDbObjectId::kNull : pCurrent->getAt(OdString(name));
}
