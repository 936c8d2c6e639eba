// The text side of the expression parser: where the next macro, LISP or
// DIESEL token at the front of a text ends. Every scan is one forward loop
// over UTF-16 units with counters, so deep nesting and long tokens cost
// linear time and no stack.
#include "commands/WyExpressionParser.h"

#include <QtCore/QString>

#include <cstddef>
#include <string_view>

namespace
{
typedef std::u16string_view Text;

Text viewOf(const CWyString& text)
{
  const QString& master = text;
  return Text(reinterpret_cast<const char16_t*>(master.constData()), static_cast<size_t>(master.size()));
}

bool isLetterOrDigit(char16_t ch)
{
  return QChar(ch).isLetterOrNumber();
}

bool startsWithLISP(Text text)
{
  return (!text.empty() && text[0] == u'(') || (text.size() > 1 && text[0] == u'\'' && text[1] == u'(');
}

// The length of the expression that starts at open (a "("), balanced by
// parentheses outside strings; inside a string a backslash makes the
// character after it plain. 0 when the text ends first.
size_t balancedLength(Text text, size_t open)
{
  size_t depth = 0;
  bool inString = false;
  for (size_t i = open; i < text.size(); ++i)
  {
    const char16_t ch = text[i];
    if (inString && ch == u'\\')
      ++i;
    else if (ch == u'"')
      inString = !inString;
    else if (!inString && ch == u'(')
      ++depth;
    else if (!inString && ch == u')' && --depth == 0)
      return i + 1;
  }
  return 0;
}

size_t lispLength(Text text)
{
  if (!text.empty() && text[0] == u'!')
  {
    size_t end = 1;
    while (end < text.size() && isLetterOrDigit(text[end]))
      ++end;
    return end;
  }
  if (!startsWithLISP(text))
    return 0;
  return balancedLength(text, text[0] == u'(' ? 0 : 1);
}

size_t dieselLength(Text text)
{
  if (text.size() < 2 || text[0] != u'$' || text[1] != u'(')
    return 0;
  return balancedLength(text, 1);
}

bool isRepeatPrefix(Text text)
{
  static const char16_t kPrefix[] = u"*^C^C";
  if (text.size() < 5)
    return false;
  for (size_t i = 0; i < 5; ++i)
    if (QChar(text[i]).toUpper() != QChar(kPrefix[i]))
      return false;
  return true;
}

struct ScanFlags
{
  bool m_bWhiteSpace;
  bool m_bMacro;
  bool m_bQuotes;
  bool m_bRepeat;
};

// Where the macro token that starts at start ends (exclusive), or 0 when the
// text ends before it does.
class MacroScan
{
public:
  MacroScan(Text text, size_t start, const ScanFlags& flags)
    : m_text(text), m_start(start), m_flags(flags), m_bNoGrouping(flags.m_bQuotes)
  {
  }

  size_t Run()
  {
    for (m_i = m_start; m_i < m_text.size(); ++m_i)
    {
      const bool inside = (m_nQuotes % 2 == 1) && !m_bNoGrouping;
      if (Examine(inside) || (!m_flags.m_bMacro && !inside && Follow()))
        return m_end;
    }
    return 0;
  }

private:
  bool First() const { return m_i == m_start; }
  char16_t Previous() const { return m_i > m_start ? m_text[m_i - 1] : u'\0'; }
  bool End(size_t end)
  {
    m_end = end;
    return true;
  }
  // Ends here keeping the character, or before it when it starts the next.
  bool EndHere() { return End(m_i + 1); }
  bool EndBefore() { return First() ? EndHere() : End(m_i); }

  bool Examine(bool inside)
  {
    const bool macro = !m_flags.m_bMacro;
    switch (m_text[m_i])
    {
    case u';':
      return macro && !inside && EndBefore();
    case u'"':
      CountQuote();
      return false;
    case u'\\':
      return macro && First() && EndHere();
    case u'^':
    case u'$':
      return macro && !First() && End(m_i);
    case u'*':
      return macro && !m_flags.m_bRepeat && First() && isRepeatPrefix(m_text.substr(m_i)) && End(m_i + 3);
    case u' ':
      return !m_flags.m_bWhiteSpace && !inside && EndHere();
    case u'\n':
      return !inside && EndHere();
    case u'\t':
      return !m_flags.m_bWhiteSpace && !inside && EndBefore();
    default:
      return false;
    }
  }

  void CountQuote()
  {
    if (m_bNoGrouping)
      return;
    if (!First() && m_nQuotes == 0)
      m_bNoGrouping = true;
    if (Previous() != u'\\')
      ++m_nQuotes;
  }

  // What a character does after a leading "$" or "^".
  bool Follow()
  {
    const char16_t ch = m_text[m_i];
    switch (Previous())
    {
    case u'^':
      return EndHere();
    case u'$':
      if (ch == u'P' || ch == u'p')
        return EndHere();
      if (ch == u'M')
        SkipDiesel();
      return false;
    default:
      return false;
    }
  }

  // "$M=" and the DIESEL expression at the next "$" are one piece.
  void SkipDiesel()
  {
    const size_t dollar = m_text.find(u'$', m_i + 1);
    if (dollar == Text::npos)
      return;
    m_i = dollar + dieselLength(m_text.substr(dollar)) - 1;
  }

  Text m_text;
  size_t m_start;
  ScanFlags m_flags;
  bool m_bNoGrouping;
  size_t m_nQuotes = 0;
  size_t m_i = 0;
  size_t m_end = 0;
};

// A copy of its own, even of the whole text: the text may share the
// characters of a longer one.
CWyString prefixOf(const CWyString& text, size_t length)
{
  const QString& master = text;
  return CWyString(QString(master.constData(), static_cast<int>(length)));
}
} // namespace

CWyString CWyExpressionParser::ExtractToken(const CWyString& text, bool bWhiteSpaceIgnored,
                                            bool bMacroSymbolsIgnored, bool bDoubleQuotesIgnored,
                                            bool bRepeatPrefixIgnored, bool bLISPIgnored)
{
  const Text view = viewOf(text);
  size_t lisp = 0;
  if (!bLISPIgnored)
  {
    for (size_t length = lispLength(view); length != 0; length = lispLength(view.substr(lisp)))
      lisp += length;
    if (startsWithLISP(view) && (!bMacroSymbolsIgnored || lisp == 0))
      return lisp == view.size() ? prefixOf(text, lisp) + L" " : prefixOf(text, lisp);
  }
  const ScanFlags flags{bWhiteSpaceIgnored, bMacroSymbolsIgnored, bDoubleQuotesIgnored, bRepeatPrefixIgnored};
  return prefixOf(text, MacroScan(view, lisp, flags).Run());
}

CWyString CWyExpressionParser::ExtractLISPToken(const CWyString& text)
{
  return prefixOf(text, lispLength(viewOf(text)));
}

CWyString CWyExpressionParser::ExtractDIESELToken(const CWyString& text)
{
  return prefixOf(text, dieselLength(viewOf(text)));
}

bool CWyExpressionParser::CheckLISPBegin(const CWyString& text)
{
  return startsWithLISP(viewOf(text));
}

void CWyExpressionParser::TruncateRtNone(OdResBufPtr& pChain)
{
  if (pChain.isNull() || pChain->restype() == OdResBuf::kRtNone)
  {
    if (!pChain.isNull())
      pChain->setNext(nullptr);
    return;
  }
  for (OdResBuf* pItem = pChain.get(); pItem->next().get(); pItem = pItem->next().get())
  {
    if (pItem->next()->restype() == OdResBuf::kRtNone)
    {
      pItem->setNext(nullptr);
      return;
    }
  }
}
