/*
 * Converts text between code pages, wide characters and UTF-8. One table ties each page id to its
 * Windows number and Qt codec name; the number lookups read it directly, while decode and
 * encodeEscaped reach their codec through a list built from it once. unicodeToUtf8 needs neither
 * and computes the bytes itself.
 */
#include "root/OdCharMapper.h"

#include <algorithm>
#include <cstdio>

#include <QtCore/QString>
#include <QtCore/QTextCodec>
#include <QtCore/QVector>

namespace
{
struct CodePage
{
  // Must equal the row's position, because codePageOf finds rows by index.
  OdCodePageId id;
  unsigned int ansi; // Windows code-page number, 0 when there is none
  const char* codec; // Qt codec name, null when Qt has no decoder for it
};

// Indexed by OdCodePageId.
const CodePage kCodePages[CP_CNT] = {
  {CP_UNDEFINED, 0, nullptr},
  {CP_ASCII, 20127, "US-ASCII"},
  {CP_8859_1, 28591, "ISO-8859-1"},
  {CP_8859_2, 28592, "ISO-8859-2"},
  {CP_8859_3, 28593, "ISO-8859-3"},
  {CP_8859_4, 28594, "ISO-8859-4"},
  {CP_8859_5, 28595, "ISO-8859-5"},
  {CP_8859_6, 28596, "ISO-8859-6"},
  {CP_8859_7, 28597, "ISO-8859-7"},
  {CP_8859_8, 28598, "ISO-8859-8"},
  {CP_8859_9, 28599, "ISO-8859-9"},
  {CP_DOS437, 437, "IBM437"},
  {CP_DOS850, 850, "IBM850"},
  {CP_DOS852, 852, "IBM852"},
  {CP_DOS855, 855, "IBM855"},
  {CP_DOS857, 857, "IBM857"},
  {CP_DOS860, 860, "IBM860"},
  {CP_DOS861, 861, "IBM861"},
  {CP_DOS863, 863, "IBM863"},
  {CP_DOS864, 864, "IBM864"},
  {CP_DOS865, 865, "IBM865"},
  {CP_DOS869, 869, "IBM869"},
  {CP_DOS932, 0, "Shift_JIS"}, // the DOS flavour has no number of its own
  {CP_MACINTOSH, 10000, "macintosh"},
  {CP_BIG5, 0, "Big5"},
  {CP_KSC5601, 0, "windows-949"},
  {CP_JOHAB, 0, nullptr},
  {CP_DOS866, 866, "IBM866"},
  {CP_ANSI_1250, 1250, "windows-1250"},
  {CP_ANSI_1251, 1251, "windows-1251"},
  {CP_ANSI_1252, 1252, "windows-1252"},
  {CP_GB2312, 0, "GB2312"},
  {CP_ANSI_1253, 1253, "windows-1253"},
  {CP_ANSI_1254, 1254, "windows-1254"},
  {CP_ANSI_1255, 1255, "windows-1255"},
  {CP_ANSI_1256, 1256, "windows-1256"},
  {CP_ANSI_1257, 1257, "windows-1257"},
  {CP_ANSI_874, 874, "windows-874"},
  {CP_ANSI_932, 932, "windows-31j"},
  {CP_ANSI_936, 936, "windows-936"},
  {CP_ANSI_949, 949, "windows-949"},
  {CP_ANSI_950, 950, "windows-950"},
  {CP_ANSI_1361, 1361, nullptr},
  {CP_ANSI_1200, 1200, "UTF-16LE"},
  {CP_ANSI_1258, 1258, "windows-1258"},
  {CP_RESERVED_45, 0, nullptr},
  {CP_UTF_8, 65001, "UTF-8"},
};

const CodePage& codePageOf(OdCodePageId id)
{
  // An id outside the table gets the CP_UNDEFINED row, so indexing stays in bounds.
  return id > CP_UNDEFINED && id < CP_CNT ? kCodePages[id] : kCodePages[CP_UNDEFINED];
}

// Codecs are made once per page; Qt keeps them for the life of the process.
QTextCodec* codecOf(OdCodePageId id)
{
  static const QVector<QTextCodec*> codecs = [] {
    QVector<QTextCodec*> all(CP_CNT, nullptr);
    // Stands in for pages with no codec name, such as CP_JOHAB, and for names this Qt does not
    // know.
    QTextCodec* fallback = QTextCodec::codecForName("windows-1252");
    for (const CodePage& cp : kCodePages)
    {
      QTextCodec* codec = cp.codec ? QTextCodec::codecForName(cp.codec) : nullptr;
      all[cp.id] = codec ? codec : fallback;
    }
    return all;
  }();
  return codecs[codePageOf(id).id];
}
} // namespace

OdCodePageId OdCharMapper::ansiCpToAcadCp(unsigned int ansiCodePage)
{
  if (ansiCodePage == 0)
    return CP_UNDEFINED;
  // The first row with the number wins: 1252 gives CP_ANSI_1252, and a number in no row gives
  // CP_UNDEFINED.
  for (const CodePage& cp : kCodePages)
    if (cp.ansi == ansiCodePage)
      return cp.id;
  return CP_UNDEFINED;
}

unsigned int OdCharMapper::acadCpToAnsiCp(OdCodePageId codePage)
{
  return codePageOf(codePage).ansi;
}

std::wstring OdCharMapper::decode(const char* text, int length, OdCodePageId codePage)
{
  if (!text || length <= 0)
    return std::wstring();
  // Printable ASCII is itself in every page but UTF-16, and most text is
  // that: no codec, which makes a converter per call.
  const char* pEnd = text + length;
  if (codePage != CP_ANSI_1200 && std::all_of(text, pEnd, [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; }))
    return std::wstring(text, pEnd);
  // QString holds UTF-16; toUcs4 joins surrogate pairs, so a character above U+FFFF becomes one
  // element instead of two.
  const QVector<uint> ucs4 = codecOf(codePage)->toUnicode(text, length).toUcs4();
  return std::wstring(ucs4.begin(), ucs4.end());
}

std::string OdCharMapper::encodeEscaped(const OdChar* text, int length, OdCodePageId codePage)
{
  QTextCodec* pCodec = codecOf(codePage);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(length > 0 ? length : 0));
  for (int i = 0; i < length; ++i)
  {
    const uint cp = static_cast<uint>(text[i]);
    // ASCII is written as a single byte without asking the codec, whatever the page.
    if (cp < 0x80)
    {
      bytes += static_cast<char>(cp);
      continue;
    }
    const QString one = QString::fromUcs4(&cp, 1);
    // Asked one character at a time, so that only those the page lacks are escaped and their
    // neighbours keep their normal bytes.
    if (pCodec->canEncode(one))
    {
      bytes += pCodec->fromUnicode(one).toStdString();
      continue;
    }
    // Escapes go by UTF-16 unit, keeping each at four hex digits: U+4E2D on a page without it
    // gives \U+4E2D, and U+1F600 gives \U+D83D\U+DE00.
    for (const QChar unit : one)
    {
      // Exactly fits the seven characters of an escape and the terminator.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\U+%04X", unsigned(unit.unicode()));
      bytes += escape;
    }
  }
  return bytes;
}

void OdCharMapper::unicodeToUtf8(const OdChar* text, int length, OdAnsiCharArray& utf8)
{
  utf8.clear();
  // Four bytes is the longest UTF-8 form, so this room for every character and the terminator
  // spares the appends from growing the buffer.
  utf8.reserve(static_cast<unsigned int>(length > 0 ? length * 4 + 1 : 1));
  const auto put = [&utf8](unsigned int byte) { utf8.append(static_cast<char>(byte)); };
  for (int i = 0; i < length; ++i)
  {
    unsigned int cp = static_cast<unsigned int>(text[i]);
    // Surrogate values and numbers above U+10FFFF have no valid UTF-8 form, so the replacement
    // character U+FFFD takes their place.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      cp = 0xFFFD;
    if (cp < 0x80)
      put(cp);
    else if (cp < 0x800)
    {
      // The lead byte carries the top bits and each following byte six more: U+00E9 gives C3 A9.
      put(0xC0 | (cp >> 6));
      put(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
      // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC.
      put(0xE0 | (cp >> 12));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    }
    else
    {
      // Four bytes carry 3, 6, 6 and 6 bits: U+1F600 gives F0 9F 98 80.
      put(0xF0 | (cp >> 18));
      put(0x80 | ((cp >> 12) & 0x3F));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    }
  }
  // The terminator counts in the array's length, so the text has size() - 1 bytes and empty input
  // gives an array of one zero.
  put(0);
}
