#include "services/resources/WyResourceChecks.h"

#include <cstring>
#include <unordered_set>
#include <vector>

namespace WyResourceChecks
{
namespace
{
// Unsigned numbers inside the bytes; every read says whether it fitted.
class ByteView
{
public:
  explicit ByteView(const QByteArray& bytes)
      : m_data(reinterpret_cast<const uchar*>(bytes.constData())),
        m_size(static_cast<quint64>(bytes.size()))
  {
  }

  quint64 Size() const { return m_size; }
  bool Holds(quint64 at, quint64 length) const { return at <= m_size && length <= m_size - at; }
  bool Starts(const char* text) const
  {
    const size_t length = std::strlen(text);
    return Holds(0, length) && std::memcmp(m_data, text, length) == 0;
  }
  bool Big(quint64 at, int count, quint64& value) const { return read(at, count, true, value); }
  bool Little(quint64 at, int count, quint64& value) const { return read(at, count, false, value); }

private:
  bool read(quint64 at, int count, bool bigEndian, quint64& value) const
  {
    if (!Holds(at, static_cast<quint64>(count)))
      return false;
    value = 0;
    for (int i = 0; i < count; ++i)
    {
      const quint64 byte = m_data[at + static_cast<quint64>(bigEndian ? i : count - 1 - i)];
      value = (value << 8) | byte;
    }
    return true;
  }

  const uchar* m_data;
  quint64 m_size;
};

// rcc: "qres", the format version, the offsets of the tree, the data and the
// names, and from format 3 on a word of flags; numbers most significant first.
constexpr quint64 kRccFirstVersion = 1;
constexpr quint64 kRccLastVersion = 3;
constexpr quint64 kRccFlagsVersion = 3;
// A node: the offset of its name and its flags, then the child count and the
// number of the first child, or the locale and the offset of the file's data;
// from format 2 on a modification time follows.
constexpr quint64 kRccNodeSize = 14;
constexpr quint64 kRccTimeSize = 8;
// A name: its length in UTF-16 units, a hash, then the units. Qt reads the
// length and the data sizes as signed numbers.
constexpr quint64 kRccNameHeaderSize = 6;
constexpr quint64 kRccMaxNameLength = 0x7FFF;
constexpr quint64 kRccMaxDataSize = 0x7FFFFFFF;
enum RccNodeFlag : quint64
{
  kRccZlib = 0x01,
  kRccFolder = 0x02,
  kRccZstd = 0x04
};
constexpr quint64 kZstdMagic = 0xFD2FB528;

class RccTree
{
public:
  explicit RccTree(const QByteArray& rcc) : m_bytes(rcc) {}

  bool IsWhole() { return readHeader() && walk(); }

private:
  bool readHeader()
  {
    if (!m_bytes.Starts("qres") || !m_bytes.Big(4, 4, m_version) || m_version < kRccFirstVersion ||
        m_version > kRccLastVersion || !m_bytes.Big(8, 4, m_tree) || !m_bytes.Big(12, 4, m_data) ||
        !m_bytes.Big(16, 4, m_names))
      return false;
    m_nodeSize = kRccNodeSize + (m_version >= 2 ? kRccTimeSize : 0);
    const quint64 headerSize = m_version >= kRccFlagsVersion ? 24 : 20;
    return m_bytes.Holds(0, headerSize) && m_bytes.Holds(m_tree, m_nodeSize) &&
           m_data < m_bytes.Size() && m_names < m_bytes.Size();
  }

  // Every node once, from the root down, without recursion: a tree of
  // hostile depth must not cost stack.
  bool walk()
  {
    const quint64 nodes = (m_bytes.Size() - m_tree) / m_nodeSize;
    std::vector<bool> reached(nodes, false);
    std::vector<quint64> pending{0};
    reached[0] = true;
    while (!pending.empty())
    {
      const quint64 node = pending.back();
      pending.pop_back();
      const quint64 at = m_tree + node * m_nodeSize;
      quint64 name = 0;
      quint64 flags = 0;
      if (!m_bytes.Big(at, 4, name) || !m_bytes.Big(at + 4, 2, flags) ||
          !(node == 0 ? nameLength(name) <= kRccMaxNameLength : isPathName(name)))
        return false;
      const bool folder = (flags & kRccFolder) != 0;
      if (folder ? !childrenFit(at, reached, pending) : node == 0 || !fileFits(at, flags))
        return false;
    }
    return true;
  }

  // The root's name is never read; it must fit all the same. Above
  // kRccMaxNameLength when the name does not fit.
  quint64 nameLength(quint64 offset) const
  {
    const quint64 at = m_names + offset;
    quint64 length = 0;
    if (!m_bytes.Big(at, 2, length) || !m_bytes.Holds(at + kRccNameHeaderSize, 2 * length))
      return kRccMaxNameLength + 1;
    return length;
  }

  // A name that is one step of a path: empty, ".", ".." or a slash in it would
  // make a listing of ":/" walk into the same folder for ever. Each name is
  // read once; rcc writes distinct names apart from each other, so together
  // they are shorter than the file, and names overlapping beyond that would
  // make this check quadratic.
  bool isPathName(quint64 offset)
  {
    if (m_pathNames.count(offset))
      return true;
    const quint64 length = nameLength(offset);
    if (length == 0 || length > kRccMaxNameLength || length > m_nameUnitsLeft)
      return false;
    m_nameUnitsLeft -= length;
    const quint64 first = m_names + offset + kRccNameHeaderSize;
    quint64 unit = 0;
    quint64 dots = 0;
    for (quint64 i = 0; i < length; ++i)
    {
      m_bytes.Big(first + 2 * i, 2, unit);
      if (unit == '/')
        return false;
      dots += unit == '.' ? 1 : 0;
    }
    if (dots == length && length <= 2)
      return false;
    m_pathNames.insert(offset);
    return true;
  }

  // A child reached twice would be a cycle or a shared subtree.
  bool childrenFit(quint64 at, std::vector<bool>& reached, std::vector<quint64>& pending) const
  {
    quint64 count = 0;
    quint64 first = 0;
    if (!m_bytes.Big(at + 6, 4, count) || !m_bytes.Big(at + 10, 4, first) ||
        first > reached.size() || count > reached.size() - first)
      return false;
    for (quint64 child = first; child < first + count; ++child)
    {
      if (reached[child])
        return false;
      reached[child] = true;
      pending.push_back(child);
    }
    return true;
  }

  bool fileFits(quint64 at, quint64 flags) const
  {
    quint64 offset = 0;
    quint64 size = 0;
    if (!m_bytes.Big(at + 10, 4, offset) || !m_bytes.Big(m_data + offset, 4, size) ||
        size > kRccMaxDataSize)
      return false;
    const quint64 content = m_data + offset + 4;
    if (!m_bytes.Holds(content, size))
      return false;
    switch (flags & (kRccZlib | kRccZstd))
    {
    case 0:
      return true;
    case kRccZlib:
      return zlibSizeFits(content, size);
    case kRccZstd:
      return zstdSizeFits(content, size);
    default:
      return false;
    }
  }

  // Qt's zlib data begin with the unpacked size.
  bool zlibSizeFits(quint64 at, quint64 size) const
  {
    quint64 declared = 0;
    return size >= 4 && m_bytes.Big(at, 4, declared) &&
           declared <= static_cast<quint64>(kMaxUnpackedBytes);
  }

  // The content size of a zstd frame header (RFC 8878, 3.1.1.1): a frame
  // that does not declare it is refused too.
  bool zstdSizeFits(quint64 at, quint64 size) const
  {
    quint64 magic = 0;
    quint64 descriptor = 0;
    if (size < 5 || !m_bytes.Little(at, 4, magic) || magic != kZstdMagic ||
        !m_bytes.Big(at + 4, 1, descriptor))
      return false;
    const quint64 sizeFlag = descriptor >> 6;
    const bool singleSegment = (descriptor & 0x20) != 0;
    const int dictionaryBytes[] = {0, 1, 2, 4};
    const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : 1 << sizeFlag;
    const quint64 sizeAt =
      at + 5 + (singleSegment ? 0 : 1) + static_cast<quint64>(dictionaryBytes[descriptor & 3]);
    quint64 declared = 0;
    if (sizeBytes == 0 || sizeAt + static_cast<quint64>(sizeBytes) > at + size ||
        !m_bytes.Little(sizeAt, sizeBytes, declared))
      return false;
    return declared + (sizeBytes == 2 ? 256 : 0) <= static_cast<quint64>(kMaxUnpackedBytes);
  }

  ByteView m_bytes;
  std::unordered_set<quint64> m_pathNames;
  quint64 m_nameUnitsLeft = m_bytes.Size() / 2;
  quint64 m_version = 0;
  quint64 m_tree = 0;
  quint64 m_data = 0;
  quint64 m_names = 0;
  quint64 m_nodeSize = 0;
};

// ZIP: the end record, then the central directory it points to, one header
// per entry with the entry's sizes and the offset of its local header;
// numbers least significant first.
constexpr quint64 kEndRecordSignature = 0x06054b50;
constexpr quint64 kEndRecordSize = 22;
constexpr quint64 kMaxCommentSize = 0xFFFF;
constexpr quint64 kCentralSignature = 0x02014b50;
constexpr quint64 kCentralHeaderSize = 46;
constexpr quint64 kLocalHeaderSize = 30;
// Deflate makes at most 1032 bytes of one; a package whose entries declare
// more in all is lying about them.
constexpr quint64 kMaxDeflateRatio = 1032;

struct EntrySizes
{
  quint64 packed = 0;
  quint64 unpacked = 0;
  quint64 dataAt = 0;
};

// Backwards from the end, as Qt's reader looks for it.
bool findEndRecord(const ByteView& zip, quint64& at)
{
  for (quint64 back = 0; back <= kMaxCommentSize && kEndRecordSize + back <= zip.Size(); ++back)
  {
    at = zip.Size() - kEndRecordSize - back;
    quint64 signature = 0;
    if (zip.Little(at, 4, signature) && signature == kEndRecordSignature)
      return true;
  }
  return false;
}

// Qt's reader skips the local header's name and extra field to the data.
bool readLocalHeader(const ByteView& zip, quint64 at, EntrySizes& entry)
{
  quint64 nameSize = 0;
  quint64 extraSize = 0;
  if (!zip.Holds(at, kLocalHeaderSize) || !zip.Little(at + 26, 2, nameSize) ||
      !zip.Little(at + 28, 2, extraSize))
    return false;
  entry.dataAt = at + kLocalHeaderSize + nameSize + extraSize;
  return zip.Holds(entry.dataAt, entry.packed);
}

// The central header at `at`, which moves on to the next one.
bool readCentralHeader(const ByteView& zip, quint64& at, EntrySizes& entry)
{
  quint64 signature = 0;
  quint64 variable[3] = {}; // name, extra field, comment
  quint64 local = 0;
  if (!zip.Holds(at, kCentralHeaderSize) || !zip.Little(at, 4, signature) ||
      signature != kCentralSignature)
    return false;
  // All inside the fixed part checked above.
  zip.Little(at + 20, 4, entry.packed);
  zip.Little(at + 24, 4, entry.unpacked);
  for (int i = 0; i < 3; ++i)
    zip.Little(at + 28 + 2 * static_cast<quint64>(i), 2, variable[i]);
  zip.Little(at + 42, 4, local);
  at += kCentralHeaderSize + variable[0] + variable[1] + variable[2];
  return at <= zip.Size() && readLocalHeader(zip, local, entry);
}
} // namespace

bool IsWholeRcc(const QByteArray& rcc)
{
  return RccTree(rcc).IsWhole();
}

bool EntrySizesFit(const QByteArray& archive, int entries)
{
  const ByteView zip(archive);
  quint64 end = 0;
  quint64 count = 0;
  quint64 at = 0;
  if (!findEndRecord(zip, end) || !zip.Little(end + 10, 2, count) ||
      !zip.Little(end + 16, 4, at) || count != static_cast<quint64>(entries))
    return false;
  quint64 total = 0;
  for (quint64 i = 0; i < count; ++i)
  {
    EntrySizes entry;
    if (!readCentralHeader(zip, at, entry) ||
        entry.unpacked > static_cast<quint64>(kMaxUnpackedBytes))
      return false;
    total += entry.unpacked;
  }
  return total <= zip.Size() * kMaxDeflateRatio;
}
} // namespace WyResourceChecks
