// Command-line input from arbitrary bytes. The first byte picks the flags;
// the rest is text for the scanners, which must answer a prefix of it (or
// the whole text and one blank, for a LISP expression alone) under all 32 flag
// sets, and a result-buffer chain for GetToken: control bytes 1 to 6 start
// elements (raw text, an integer, a list begin, a list end, an end of input, a
// NaN real). Every token must shrink the input; nothing may hang.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <QtCore/QString>

#include "commands/WyExpressionParser.h"

namespace
{
constexpr int kRawText = 1000;

void require(bool condition)
{
  if (!condition)
    std::abort();
}

bool isPrefix(const CWyString& result, const CWyString& text)
{
  const QString& r = result;
  const QString& t = text;
  return t.startsWith(r) || r == t + QLatin1Char(' ');
}

void checkScanners(const CWyString& text)
{
  for (int flags = 0; flags < 32; ++flags)
  {
    const CWyString token = CWyExpressionParser::ExtractToken(text, flags & 1, flags & 2, flags & 4, flags & 8,
                                                              flags & 16);
    require(isPrefix(token, text));
  }
  require(static_cast<const QString&>(text).startsWith(CWyExpressionParser::ExtractLISPToken(text)));
  require(static_cast<const QString&>(text).startsWith(CWyExpressionParser::ExtractDIESELToken(text)));
}

class FuzzParser : public CWyExpressionParser
{
public:
  FuzzParser(const OdResBufPtr& pInput, unsigned flags) : CWyExpressionParser(nullptr, pInput), m_flags(flags) {}

  CWyString Tokenize(const CWyString& text, OdResBufPtr& pToken) override
  {
    const CWyString cut = ExtractToken(text, m_flags & 1, m_flags & 2, m_flags & 4, m_flags & 8, m_flags & 16);
    require(isPrefix(cut, text));
    pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(OdString(cut));
    return cut;
  }

private:
  unsigned m_flags;
};

OdResBufPtr element(char code)
{
  switch (code)
  {
  case 2:
  {
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtInt16);
    pItem->setInt16(7);
    return pItem;
  }
  case 3:
    return OdResBuf::newRb(OdResBuf::kRtListBeg);
  case 4:
    return OdResBuf::newRb(OdResBuf::kRtListEnd);
  case 5:
    return OdResBuf::newRb(OdResBuf::kRtNone);
  case 6:
  {
    OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtDouble);
    pItem->setDouble(std::numeric_limits<double>::quiet_NaN());
    return pItem;
  }
  default:
    return OdResBuf::newRb(kRawText);
  }
}

OdResBufPtr chainOf(const uint8_t* data, size_t size)
{
  OdResBufPtr pFirst = OdResBuf::newRb(kRawText);
  OdResBuf* pLast = pFirst.get();
  QByteArray text;
  auto flush = [&] { pLast->setString(OdString(CWyString::from_utf8_str(text.toStdString()))); };
  for (size_t i = 0; i < size; ++i)
  {
    const char code = static_cast<char>(data[i]);
    if (code < 1 || code > 6)
    {
      text.append(code);
      continue;
    }
    if (pLast->restype() == kRawText)
      flush();
    text.clear();
    const OdResBufPtr pItem = element(code);
    pLast->setNext(pItem.get());
    pLast = pItem.get();
  }
  if (pLast->restype() == kRawText)
    flush();
  return pFirst;
}

// Elements and characters still to read.
size_t sizeOf(const CWyExpressionParser& parser)
{
  size_t size = 0;
  for (OdResBufPtr pItem = parser.GetBuffer(); !pItem.isNull(); pItem = pItem->next())
    size += 1 + (pItem->restype() == kRawText ? pItem->getString().getLength() : 0);
  return size;
}

void checkChain(const uint8_t* data, size_t size, unsigned flags)
{
  FuzzParser parser(chainOf(data, size), flags);
  size_t left = sizeOf(parser);
  OdResBufPtr pToken;
  while (parser.GetToken(pToken))
  {
    require(!pToken.isNull());
    const size_t now = sizeOf(parser);
    require(now < left);
    left = now;
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const unsigned flags = data[0];
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
  checkScanners(CWyString(QString::fromUtf8(bytes)));
  checkChain(data + 1, size - 1, flags);
  return 0;
}
