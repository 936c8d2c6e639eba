// What the user interface asks about the user's preferences, and the
// natural order of names.
#include <algorithm>

#include <QtCore/QLocale>
#include <QtCore/QString>

#include "core/WyString.h"
#include "documents/WyHostAppServices.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const char* const kKeywordDefaultColor = "#F89828";
const char* const kKeywordOptionColor = "#056CB6";

const wchar_t* const kFileDialogsGroup = L"filedialogs";
const wchar_t* const kXPStyleValue = L"usexpstyle";

const CWyHostAppServices* hostAppServices()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetHostAppServices() : nullptr;
}

CWyString keywordColor(OdUInt32 (CWyHostAppServices::*hostColor)() const, const char* fallback)
{
  const CWyHostAppServices* pHost = hostAppServices();
  if (!pHost)
    return CWyString(QString::fromLatin1(fallback));
  return CWyString(QStringLiteral("#%1").arg((pHost->*hostColor)(), 6, 16, QLatin1Char('0')));
}

// ---- natural order

bool isDigit(QChar c)
{
  const ushort u = c.unicode();
  return u < 128 ? (u >= '0' && u <= '9') : c.category() == QChar::Number_DecimalDigit;
}

int digitValue(QChar c)
{
  const ushort u = c.unicode();
  return u < 128 ? u - '0' : c.digitValue();
}

// One side of a comparison: the text and how far it has been read.
struct Cursor
{
  const QChar* text;
  int size;
  int at = 0;

  bool atEnd() const { return at >= size; }
  QChar current() const { return text[at]; }
  // Moves past the run of digits that starts here and answers where it
  // started.
  int skipDigits()
  {
    const int start = at;
    while (at < size && isDigit(text[at]))
      ++at;
    return start;
  }
};

// Two runs of digits by value, of any length: fewer significant digits is
// smaller, then digit by digit. Runs equal but for leading zeros are equal.
int compareNumbers(const QChar* a, int aEnd, const QChar* b, int bEnd, int aAt, int bAt)
{
  while (aAt < aEnd && digitValue(a[aAt]) == 0)
    ++aAt;
  while (bAt < bEnd && digitValue(b[bAt]) == 0)
    ++bAt;
  if (aEnd - aAt != bEnd - bAt)
    return aEnd - aAt < bEnd - bAt ? -1 : 1;
  for (; aAt < aEnd; ++aAt, ++bAt)
    if (const int difference = digitValue(a[aAt]) - digitValue(b[bAt]))
      return difference;
  return 0;
}

ushort caseKey(QChar c, Qt::CaseSensitivity sensitivity)
{
  const ushort u = c.unicode();
  if (sensitivity == Qt::CaseSensitive)
    return u;
  if (u < 128)
    return u >= 'A' && u <= 'Z' ? ushort(u + ('a' - 'A')) : u;
  return c.toCaseFolded().unicode();
}

// Runs of digits by value and before any other character, other characters
// one by one, a string before its continuations; 0 for strings that differ
// only in leading zeros (or, ignoring case, in case).
// Where the comparison has to start: the first unit in which the strings
// differ, moved back to the start of the run of digits it lies in. Names in
// a list share long prefixes, which this passes at the speed of memcmp.
int firstDifference(const QString& a, const QString& b)
{
  const int common = std::min(a.size(), b.size());
  const QChar* pa = a.constData();
  int at = int(std::mismatch(pa, pa + common, b.constData()).first - pa);
  while (at > 0 && isDigit(pa[at - 1]))
    --at;
  return at;
}

int naturalCompare(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity)
{
  const int start = firstDifference(a, b);
  Cursor ca{a.constData(), a.size(), start};
  Cursor cb{b.constData(), b.size(), start};
  while (!ca.atEnd() && !cb.atEnd())
  {
    const bool digitA = isDigit(ca.current());
    const bool digitB = isDigit(cb.current());
    if (digitA && digitB)
    {
      const int startA = ca.skipDigits();
      const int startB = cb.skipDigits();
      if (const int order = compareNumbers(ca.text, ca.at, cb.text, cb.at, startA, startB))
        return order;
      continue;
    }
    if (digitA != digitB)
      return digitA ? -1 : 1;
    const ushort keyA = caseKey(ca.current(), sensitivity);
    const ushort keyB = caseKey(cb.current(), sensitivity);
    if (keyA != keyB)
      return keyA < keyB ? -1 : 1;
    ++ca.at;
    ++cb.at;
  }
  return int(!ca.atEnd()) - int(!cb.atEnd());
}
} // namespace

CWyString CWyUtilsDocuments::getKwdDefaultColor()
{
  return keywordColor(&CWyHostAppServices::GetKeywordDefaultColor, kKeywordDefaultColor);
}

CWyString CWyUtilsDocuments::getKwdOptionColor()
{
  return keywordColor(&CWyHostAppServices::GetKeywordOptionColor, kKeywordOptionColor);
}

bool CWyUtilsDocuments::isOldNoteEditor()
{
  const QLocale::Language language = QLocale::system().language();
  if (language == QLocale::Arabic || language == QLocale::Hebrew)
    return true;
  const CWyHostAppServices* pHost = hostAppServices();
  return pHost &&
         static_cast<const QString&>(CWyString(pHost->GetNoteEditor())).compare(QLatin1String("OldEditor"), Qt::CaseInsensitive) == 0;
}

bool CWyUtilsDocuments::GetJlToggleXPStyle()
{
  CWySettingsStore* pStore = WyCurrentSettingsStore();
  return pStore && pStore->has(kFileDialogsGroup, kXPStyleValue) &&
         WyInt32Setting(*pStore, kFileDialogsGroup, kXPStyleValue, 0) != 0;
}

void CWyUtilsDocuments::SetJlToggleXPStyle()
{
  if (CWySettingsStore* pStore = WyCurrentSettingsStore())
    WySetInt32Setting(*pStore, kFileDialogsGroup, kXPStyleValue, GetJlToggleXPStyle() ? 0 : 1);
}

int CWyUtilsDocuments::LogicalStringCompare(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity)
{
  if (const int order = naturalCompare(a, b, sensitivity))
    return order;
  return QString::compare(a, b, sensitivity);
}
