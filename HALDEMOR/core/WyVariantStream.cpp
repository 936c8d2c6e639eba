// The byte-stream form of CWyVariant: a QDataStream record of the tag and
// its payload, with nested variants as Base64 texts, and the names under
// which object ids are stored and found again.
//
// The stream is outside input. Every count is checked against the bytes
// that are left before anything is allocated, and a damaged record reads as
// zeros from the point where it fails. Nesting needs no depth limit: a
// nested record decodes from a text that holds it as Base64 in UTF-16, at
// least 8/3 of its size, so an array of n bytes nests at most log(n)/log(8/3)
// deep (22 levels for the largest QByteArray).
#include "core/WyVariant.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include "db/DbDatabase.h"
#include "db/DbDictionary.h"
#include "db/DbSymUtil.h"
#include "db/DbSymbolTable.h"
#include "db/DbSymbolTableRecord.h"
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

// ---------------------------------------------------------------- reading

// The bytes the stream still holds.
qint64 bytesLeft(QDataStream& in)
{
  return in.device()->bytesAvailable();
}

// A count the rest of the stream cannot hold marks the stream as run dry,
// so everything after it reads as zeros, without allocating for it.
bool countFits(QDataStream& in, quint32 count)
{
  if (count <= bytesLeft(in))
    return true;
  in.device()->seek(in.device()->size());
  in.setStatus(QDataStream::ReadPastEnd);
  return false;
}

QString readText(QDataStream& in)
{
  char head[sizeof(quint32)];
  if (in.device()->peek(head, sizeof head) == qint64(sizeof head))
  {
    quint32 const count = qFromBigEndian<quint32>(head);
    if (count != kNullCount && count > bytesLeft(in) - qint64(sizeof head))
    {
      countFits(in, count);
      return QString();
    }
  }
  QString text;
  in >> text;
  return text;
}

// A byte count and the bytes, as QDataStream writes a QByteArray.
QByteArray readBytes(QDataStream& in)
{
  quint32 count = 0;
  in >> count;
  if (count == kNullCount || !countFits(in, count))
    return QByteArray();
  return in.device()->read(count);
}

// Nested records travel as Base64 texts, ASCII only, so they go between
// bytes and UTF-16 directly rather than through a QString. A unit beyond
// Latin-1 reads as '?', as QString::toLatin1 makes it.
QByteArray readLatin1Text(QDataStream& in)
{
  // In place: character i is written where unit i/2 was already read.
  QByteArray text = readBytes(in);
  int const length = text.size() / 2;
  char* pText = text.data();
  for (int i = 0; i < length; ++i)
    pText[i] = pText[2 * i] == 0 ? pText[2 * i + 1] : '?';
  text.truncate(length);
  return text;
}

void writeLatin1Text(QDataStream& out, QByteArray const& latin1)
{
  QByteArray units(latin1.size() * 2, '\0');
  // The loop runs over the units rather than the text, so every write is
  // inside the buffer the units were allocated in.
  char const* pChar = latin1.constData();
  char* const pUnits = units.data();
  for (int i = 1; i < units.size(); i += 2)
    pUnits[i] = *pChar++;
  out.writeBytes(units.constData(), uint(units.size()));
}

template <class T>
T readValue(QDataStream& in)
{
  T value{};
  in >> value;
  return value;
}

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

// QBuffer is a QObject and costly to make, so the records of one nesting
// level share one buffer, one after the other.
class BufferPool
{
public:
  QBuffer& At(size_t level)
  {
    while (m_buffers.size() <= level)
      m_buffers.push_back(std::make_unique<QBuffer>());
    return *m_buffers[level];
  }

private:
  std::vector<std::unique_ptr<QBuffer>> m_buffers;
};

class Reader
{
public:
  Reader(QIODevice& device, CWyDocument* document, BufferPool& pool, size_t level)
    : m_in(&device), m_pDocument(document), m_pool(pool), m_level(level)
  {
  }

  // Reads the record into result, a null variant; false for a tag that
  // leaves the target of Load as it was.
  bool Read(CWyVariant& result);

private:
  // A nested record, loaded into the part: a fresh null variant.
  void nested(CWyVariant& part);
  void element(CWyVariantCollectionElement& item);
  void collection(CWyVariantCollection& collection);

  QDataStream m_in;
  CWyDocument* m_pDocument;
  BufferPool& m_pool;
  size_t m_level;
};

void Reader::nested(CWyVariant& part)
{
  QBuffer& buffer = m_pool.At(m_level + 1);
  buffer.setData(QByteArray::fromBase64(readLatin1Text(m_in)));
  buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  Reader(buffer, m_pDocument, m_pool, m_level + 1).Read(part);
  buffer.close();
}

void Reader::element(CWyVariantCollectionElement& item)
{
  item.SetTag(CWyVariant::kNull);
  item.SetValue(CWyVariant::kNull);
  nested(*item.GetTag());
  nested(*item.GetValue());
}

void Reader::collection(CWyVariantCollection& collection)
{
  qint32 const count = readValue<qint32>(m_in);
  collection.m_bFlag = readValue<bool>(m_in);
  collection.m_nActiveIndex = readValue<qint32>(m_in);
  // An item takes at least the 8 bytes of its two texts; items stop where
  // the stream runs dry.
  if (count > 0)
    collection.m_Items.reserve(size_t(std::min<qint64>(count, bytesLeft(m_in) / 8)));
  for (qint32 i = 0; i < count && !m_in.atEnd(); ++i)
    element(collection.m_Items.emplace_back());
}

bool Reader::Read(CWyVariant& result)
{
  switch (readValue<qint32>(m_in))
  {
  case CWyVariant::kTypeNull:
    return true;
  case CWyVariant::kTypeVoid:
  {
    QByteArray const bytes = readBytes(m_in);
    result = CWyVariant(bytes.constData(), bytes.size());
    return true;
  }
  case CWyVariant::kTypeDouble:
  {
    double const value = readValue<double>(m_in);
    // Records without the units flag came before it was stored.
    result = CWyVariant(value, m_in.atEnd() || readValue<bool>(m_in));
    return true;
  }
  case CWyVariant::kTypeString:
    result = CWyVariant(CWyString(readText(m_in)));
    return true;
  case CWyVariant::kTypeInt32:
    result = CWyVariant(int(readValue<qint32>(m_in)));
    return true;
  case CWyVariant::kTypeColor:
  {
    OdCmColor color;
    color.setColor(readValue<quint32>(m_in));
    result = CWyVariant(color);
    return true;
  }
  case CWyVariant::kTypeCollection:
    result = CWyVariant(CWyVariantCollection());
    collection(result.GetCollection());
    return true;
  case CWyVariant::kTypeCollectionElement:
  {
    CWyVariantCollectionElement loaded;
    element(loaded);
    result = CWyVariant(loaded);
    return true;
  }
  case CWyVariant::kTypeObjectId:
  {
    CWyString const path(readText(m_in));
    CWyString const name(readText(m_in));
    result = CWyVariant(resolveId(m_pDocument, path, name));
    return true;
  }
  case CWyVariant::kTypePoint2d:
  {
    double const x = readValue<double>(m_in);
    result = CWyVariant(OdGePoint2d(x, readValue<double>(m_in)));
    return true;
  }
  case CWyVariant::kTypePoint3d:
  {
    double const x = readValue<double>(m_in);
    double const y = readValue<double>(m_in);
    result = CWyVariant(OdGePoint3d(x, y, readValue<double>(m_in)));
    return true;
  }
  case CWyVariant::kTypeTransparency:
    result = CWyVariant(transparencyOfCode(quint8(readValue<qint8>(m_in))));
    return true;
  default:
    return false;
  }
}

// ---------------------------------------------------------------- writing

class Writer
{
public:
  Writer(BufferPool& pool, size_t level) : m_pool(pool), m_level(level) {}

  QByteArray Record(CWyVariant const& variant);

private:
  void payload(QDataStream& out, CWyVariant const& variant);
  // The part's record as a Base64 text; an empty text for an absent part.
  void nested(QDataStream& out, CWyVariant const* pPart);
  void element(QDataStream& out, CWyVariantCollectionElement const& item);
  void collection(QDataStream& out, CWyVariantCollection const& collection);

  BufferPool& m_pool;
  size_t m_level;
};

QByteArray Writer::Record(CWyVariant const& variant)
{
  QBuffer& buffer = m_pool.At(m_level);
  buffer.setData(QByteArray());
  buffer.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  {
    QDataStream out(&buffer);
    out << qint32(variant.GetType());
    payload(out, variant);
  }
  buffer.close();
  return buffer.data();
}

void Writer::nested(QDataStream& out, CWyVariant const* pPart)
{
  writeLatin1Text(out, pPart ? Writer(m_pool, m_level + 1).Record(*pPart).toBase64() : QByteArray());
}

void Writer::element(QDataStream& out, CWyVariantCollectionElement const& item)
{
  nested(out, item.GetTag());
  nested(out, item.GetValue());
}

void Writer::collection(QDataStream& out, CWyVariantCollection const& collection)
{
  out << qint32(collection.m_Items.size()) << collection.m_bFlag << qint32(collection.m_nActiveIndex);
  for (CWyVariantCollectionElement const& item : collection.m_Items)
    element(out, item);
}

void writeTransparency(QDataStream& out, OdCmTransparency const& transparency)
{
  switch (transparency.method())
  {
  case OdCmTransparency::kByAlpha:
    out << qint8(int(transparency.alpha() / -255.0 * 100.0 + 100.0));
    break;
  case OdCmTransparency::kByBlock:
    out << qint8(kTransparencyByBlock);
    break;
  case OdCmTransparency::kByLayer:
    out << qint8(kTransparencyByLayer);
    break;
  default:
    break;
  }
}

void Writer::payload(QDataStream& out, CWyVariant const& variant)
{
  switch (variant.GetType())
  {
  case CWyVariant::kTypeVoid:
  {
    int size = 0;
    void const* pData = variant.GetVoid(&size);
    out.writeBytes(static_cast<char const*>(pData), uint(size));
    break;
  }
  case CWyVariant::kTypeDouble:
    out << variant.GetDouble() << variant.UseUnitsConversion();
    break;
  case CWyVariant::kTypeString:
    out << QString(variant.GetString());
    break;
  case CWyVariant::kTypeInt32:
    out << qint32(variant.GetInt32());
    break;
  case CWyVariant::kTypeColor:
    out << quint32(variant.GetColor().color());
    break;
  case CWyVariant::kTypeCollection:
    collection(out, variant.GetCollection());
    break;
  case CWyVariant::kTypeCollectionElement:
    element(out, variant.GetCollectionElement());
    break;
  case CWyVariant::kTypeObjectId:
  {
    CWyString path;
    CWyString name;
    CWyVariant::GetIdDescription(variant.GetId(), path, name);
    out << QString(path) << QString(name);
    break;
  }
  case CWyVariant::kTypePoint2d:
    out << variant.GetPoint2d().x << variant.GetPoint2d().y;
    break;
  case CWyVariant::kTypePoint3d:
    out << variant.GetPoint3d().x << variant.GetPoint3d().y << variant.GetPoint3d().z;
    break;
  case CWyVariant::kTypeTransparency:
    writeTransparency(out, variant.GetTransparency());
    break;
  default:
    break;
  }
}
} // namespace

QByteArray CWyVariant::Save() const
{
  BufferPool pool;
  return Writer(pool, 0).Record(*this);
}

void CWyVariant::Load(QByteArray& data, CWyDocument* document)
{
  BufferPool pool;
  QBuffer& buffer = pool.At(0);
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  CWyVariant loaded;
  if (Reader(buffer, document, pool, 0).Read(loaded))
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
