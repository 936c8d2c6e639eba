// Result buffers and colours as text and back, and LISP typed by the user.
#include <algorithm>
#include <cmath>
#include <optional>

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include "cm/CmColor.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "db/filer/ResBuf.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const QString s_sRGB = QStringLiteral("RGB:");

// DXF group codes that chains carry beside the classic codes.
const int kGroupReal = 40;
const int kGroupInt16 = 70;
const int kGroupInt32 = 90;
const int kGroupInt8 = 280;

const double kNumberTolerance = 1e-10;

std::optional<double> numericValue(const OdResBuf& item)
{
  switch (item.restype())
  {
  case OdResBuf::kRtDouble:
  case kGroupReal:
    return item.getDouble();
  case OdResBuf::kRtInt16:
  case kGroupInt16:
    return item.getInt16();
  case OdResBuf::kRtInt32:
  case kGroupInt32:
    return item.getInt32();
  case kGroupInt8:
    return item.getInt8();
  default:
    return std::nullopt;
  }
}

int sign(double value)
{
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The plain text of a buffer and the rest of its chain.
QString plainText(const OdResBufPtr& pChain)
{
  CWyString text;
  (void)CWyUtilsDocuments::ConvertToString(text, pChain, nullptr, CWyUtilsDocuments::kPlain);
  return text;
}

OdCmColor indexColour(int index)
{
  // An index colour of its own also for 0, which setColorIndex would turn
  // into by block: the method in the top byte, the index below.
  OdCmColor colour;
  colour.setColor((OdUInt32(OdCmEntityColor::kByACI) << 24) | OdUInt32(index));
  return colour;
}

bool isControl(ushort u)
{
  return (u < 0x20 && u != '\t') || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Where the reading of an expression stands: in a string (after an escape),
// in a comment, or so many parentheses deep.
struct LispReading
{
  void Read(ushort u)
  {
    if (inComment)
      inComment = u != '\n' && u != '\r';
    else if (inString)
      ReadInString(u);
    else if (u == '"')
      inString = true;
    else if (u == ';')
      inComment = true;
    else if (u == '(')
      ++depth;
    else if (u == ')')
      --depth;
  }
  void ReadInString(ushort u)
  {
    if (escaped)
      escaped = false;
    else if (u == '\\')
      escaped = true;
    else
      inString = u != '"';
  }
  bool AtTopLevel() const { return depth <= 0 && !inString; }

  int depth = 0;
  bool inString = false;
  bool inComment = false;
  bool escaped = false;
};

// The evaluation reads the text as the command line does: a line break or
// other control character where no parenthesis, string or comment is open
// ends the expression, and what follows it would run as a command. The
// symbol form ("!name") is read to the end of its line, so it may hold none.
bool reachesCommandLine(const QString& text)
{
  if (text.startsWith(QLatin1Char('!')))
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
  LispReading reading;
  for (const QChar c : text)
  {
    reading.Read(c.unicode());
    if (reading.AtTopLevel() && isControl(c.unicode()))
      return true;
  }
  return false;
}

bool isLispExpression(const QString& text)
{
  return text.startsWith(QLatin1Char('!')) ||
         (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')));
}

// The result types that carry no printable value; the caller gets the type.
bool isUnprintedResult(int restype)
{
  switch (restype)
  {
  case WyResult::kFailed:
  case OdResBuf::kRtNone:
  case OdResBuf::kRtVoid:
  case OdResBuf::kRtListBeg:
  case OdResBuf::kRtListEnd:
  case OdResBuf::kRtNil:
  case OdResBuf::kRtT:
    return true;
  default:
    return false;
  }
}

// The units formatter of the active document's drawing; none without one.
const CWyUnitsFormatter* activeUnitsFormatter()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  const CWyDatabase* pDatabase = pDocument ? pDocument->GetDatabase() : nullptr;
  return pDatabase ? pDatabase->GetUnitsFormatter() : nullptr;
}

void removeEnclosingQuotes(CWyString& text)
{
  const QString& value = text;
  if (value.size() > 1 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    text = value.mid(1, value.size() - 2);
}
} // namespace

int CWyUtilsDocuments::CompareResBuf(OdSmartPtr<OdResBuf> a, OdSmartPtr<OdResBuf> b)
{
  if (a.isNull())
    return b.isNull() ? 0 : -1;
  if (b.isNull())
    return 1;
  const std::optional<double> valueA = numericValue(*a);
  const std::optional<double> valueB = numericValue(*b);
  if (valueA && valueB)
  {
    const double difference = *valueA - *valueB;
    return std::fabs(difference) <= kNumberTolerance ? 0 : sign(difference);
  }
  if (a->restype() != b->restype())
    return a->restype() < b->restype() ? -1 : 1;
  QCollator collator{QLocale()};
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator.compare(plainText(a), plainText(b));
}

OdCmColor CWyUtilsDocuments::ConvertStringToColor(const OdString& text, OdCmColor fallback)
{
  QString body = CWyString(text);
  const bool trueColour = body.startsWith(s_sRGB, Qt::CaseInsensitive);
  if (trueColour)
    body.remove(0, s_sRGB.size());
  const QStringList parts = body.split(QLatin1Char(','), Qt::KeepEmptyParts);
  if (parts.size() != (trueColour ? 3 : 1))
    return fallback;
  int values[3] = {};
  for (int i = 0; i < parts.size(); ++i)
  {
    bool ok = false;
    values[i] = parts[i].toInt(&ok, 10);
    if (!ok || values[i] < 0 || values[i] > 255)
      return fallback;
  }
  if (!trueColour)
    return indexColour(values[0]);
  OdCmColor colour;
  colour.setRGB(OdUInt8(values[0]), OdUInt8(values[1]), OdUInt8(values[2]));
  return colour;
}

OdString CWyUtilsDocuments::ConvertColorToString(const OdCmColor& colour)
{
  if (colour.colorMethod() == OdCmEntityColor::kByACI)
    return CWyString(QString::number(colour.colorIndex()));
  return CWyString(s_sRGB + QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

CWyString CWyUtilsDocuments::ConvertFromArray(const std::vector<CWyString>& items, const CWyString& separator)
{
  const CWyString between = separator.isEmpty() ? CWyString(L";") : separator;
  CWyString joined;
  for (std::size_t i = 0; i < items.size(); ++i)
  {
    if (i > 0)
      joined += between;
    joined += items[i];
  }
  return joined;
}

int CWyUtilsDocuments::GetEvaluatedLispExpressionResult(CWyString expression, CWyString& result)
{
  const QString& text = expression;
  if (!isLispExpression(text))
    return WyResult::kOk;
  if (reachesCommandLine(text))
    return WyResult::kFailed;
  CWySystemServices* pServices = GetWySystemServices();
  if (!pServices)
    return WyResult::kOk;
  CWySystemServices::CWyExpressionParserData options;
  options.m_bHiddenCommandAllowed = true;
  const OdResBufPtr pValue =
    pServices->EvaluateExpression(&options, int(OdResBuf::kRtString), expression.wide_strU(), int(OdResBuf::kRtNone));
  if (pValue.isNull())
    return WyResult::kOk;
  if (isUnprintedResult(pValue->restype()))
    return pValue->restype();
  (void)ConvertToString(result, pValue, activeUnitsFormatter(), kLisp);
  removeEnclosingQuotes(result);
  return WyResult::kOk;
}
