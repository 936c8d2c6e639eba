// Typed angles, orientations, colours and entity names. Angles are scanned by
// hand over the UTF-32 text, like lengths; every accepted form is deliberate.
#include <QCoreApplication>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "cm/CmColor.h"
#include "core/WyUnitsFormatter.h"
#include "core/WyUnitsFormatterPrivate.h"
#include "core/WyUtilsCore.h"
#include "documents/WyDatabase.h"
#include "root/OdError.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
const double kPi = 3.141592653589793;
const double kTwoPi = 2.0 * kPi;
// A full turn typed as such stays a full turn instead of folding to 0.
const double kFullTurnTolerance = 1e-10;

typedef const wchar_t* Scan;

bool skip(Scan& p, wchar_t c)
{
  if (*p != c)
    return false;
  ++p;
  return true;
}

bool skipNoCase(Scan& p, wchar_t lower)
{
  return skip(p, lower) || skip(p, wchar_t(std::towupper(lower)));
}

bool isNoCase(wchar_t c, wchar_t lower)
{
  return c == lower || c == wchar_t(std::towupper(lower));
}

// Degrees with optional minutes and seconds: D, Dd, DdM, DdM", DdM', DdM'S".
int angle(Scan& p, double& value)
{
  double degrees = 0.0;
  if (wyScanAngleNumber(p, degrees) != kOk)
    return kFailed;
  value = degrees;
  if (!skipNoCase(p, L'd') || *p == 0)
    return kOk;
  double minutes = 0.0;
  (void)wyScanAngleNumber(p, minutes); // no number leaves the minutes 0 and the text unread
  if (skip(p, L'"'))
  {
    // A number straight after the degrees with a seconds mark is seconds.
    value = degrees + minutes / 3600.0;
    return kOk;
  }
  value = degrees + minutes / 60.0;
  if (!skip(p, L'\'') || *p == 0)
    return kOk;
  double seconds = 0.0;
  if (wyScanAngleNumber(p, seconds) != kOk)
    return kOk;
  value += seconds / 3600.0;
  return skip(p, L'"') ? kOk : kFailed;
}

// The part of a bearing after N or S: an angle towards E or W, in degrees.
int bearing(Scan& p, double base, bool northern, double& value)
{
  skip(p, L' ');
  double offset = 0.0;
  if (angle(p, offset) != kOk)
    return kFailed;
  skip(p, L' ');
  // Angles run counter-clockwise from east.
  if (skipNoCase(p, L'e'))
    value = northern ? base - offset : base + offset;
  else if (skipNoCase(p, L'w'))
    value = northern ? base + offset : base - offset;
  else
    return kFailed;
  return kOk;
}

// A bare compass letter; it must end the text.
bool compassPoint(Scan p, double& degrees)
{
  static const struct
  {
    wchar_t letter;
    double degrees;
  } kPoints[] = {{L'e', 0.0}, {L'n', 90.0}, {L'w', 180.0}, {L's', 270.0}};
  if (p[0] == 0 || p[1] != 0)
    return false;
  for (const auto& point : kPoints)
    if (isNoCase(p[0], point.letter))
    {
      degrees = point.degrees;
      return true;
    }
  return false;
}

// The unit letter after an angle, or the end of the text for degrees, as
// the factor to radians. What follows the letter is not looked at.
bool unitFactor(Scan p, double& factor)
{
  skip(p, L' ');
  if (*p == 0 || isNoCase(*p, L'd'))
    factor = kPi / 180.0;
  else if (isNoCase(*p, L'g'))
    factor = kPi / 200.0;
  else if (isNoCase(*p, L'r'))
    factor = 1.0;
  else
    return false;
  return true;
}

// Whole turns are dropped, the sign is kept.
double foldTurns(double radians)
{
  if (std::fabs(radians - kTwoPi) <= kFullTurnTolerance)
    return radians;
  return std::fmod(radians, kTwoPi);
}

// The unit letter a units setting appends; false for an unknown setting.
bool unitLetter(int aunits, const wchar_t*& letter)
{
  switch (aunits)
  {
  case 0:
    letter = L"d";
    return true;
  case 1:
  case 4:
    letter = L"";
    return true;
  case 2:
    letter = L"g";
    return true;
  case 3:
    letter = L"r";
    return true;
  default:
    return false;
  }
}

CWyString trColorName(const char* name)
{
  return CWyString(QCoreApplication::translate("CWyUnitFormatter", name));
}

CWyString languageIndependent(const CWyString& name)
{
  CWyString result(L"_");
  result += name;
  return result;
}

// The colour index of a name; -1 for none. Translated names come first,
// then the language-independent ones with their leading underscore.
int colorIndexOfName(const CWyString& text)
{
  static const char* const kStandard[] = {
    QT_TRANSLATE_NOOP("CWyUnitFormatter", "RED"),  QT_TRANSLATE_NOOP("CWyUnitFormatter", "YELLOW"),
    QT_TRANSLATE_NOOP("CWyUnitFormatter", "GREEN"), QT_TRANSLATE_NOOP("CWyUnitFormatter", "CYAN"),
    QT_TRANSLATE_NOOP("CWyUnitFormatter", "BLUE"), QT_TRANSLATE_NOOP("CWyUnitFormatter", "MAGENTA"),
    QT_TRANSLATE_NOOP("CWyUnitFormatter", "WHITE")};
  static const struct
  {
    const wchar_t* name;
    int index;
  } kByBlockOrLayer[] = {{L"BYBLOCK", 0}, {L"BYLAYER", 256}};
  for (int i = 0; i < 7; ++i)
    if (text.equalNoCase(trColorName(kStandard[i])))
      return i + 1;
  for (const auto& entry : kByBlockOrLayer)
    if (text.equalNoCase(entry.name))
      return entry.index;
  for (int i = 0; i < 7; ++i)
    if (text.equalNoCase(languageIndependent(CWyString::from_ansi_str(kStandard[i]))))
      return i + 1;
  for (const auto& entry : kByBlockOrLayer)
    if (text.equalNoCase(languageIndependent(entry.name)))
      return entry.index;
  return -1;
}

// Only the letter of the given unit counts as present.
bool holdsLetter(const CWyString& text, const wchar_t* letter)
{
  return !*letter || text.findW(letter[0]) >= 0 || text.findW(wchar_t(std::towupper(letter[0]))) >= 0;
}

// The angle of the text, with the letter appended where one is given, turned
// by convert for the direction and base.
int readAngle(double& out, CWyString text, const wchar_t* letter, bool* pNegative,
              double (*convert)(double, bool, double), int clockwise, double base)
{
  if (letter)
    text += letter;
  double value = 0.0;
  const int result = CWyUnitsFormatter::unformatA(text, value, pNegative);
  if (result != kOk)
    return result;
  out = convert(value, clockwise != 0, base);
  return kOk;
}

// A reading in the units given, or the drawing's for -1; read(units, db)
// takes the drawing's other settings.
template <class Read>
int readInDrawing(double& out, const CWyDatabase* pDb, int aunits, Read&& read)
{
  out = 0.0;
  if (!pDb)
    return kFailed;
  return wyGuarded([&] { return read(aunits == -1 ? pDb->getAUNITS() : aunits, *pDb); });
}
} // namespace

int CWyUnitsFormatter::unformatA(const CWyString& text, double& out, bool* pNegative)
{
  Scan p = text.wide_strU();
  bool negative = false;
  for (; *p == L' ' || *p == L'+' || *p == L'-'; ++p)
    negative ^= *p == L'-';
  if (pNegative)
    *pNegative = negative;
  double degrees = 0.0, factor = kPi / 180.0;
  if (!compassPoint(p, degrees))
  {
    int result = kFailed;
    if (isNoCase(*p, L'n') || isNoCase(*p, L's'))
    {
      const bool northern = isNoCase(*p, L'n');
      ++p;
      result = bearing(p, northern ? 90.0 : 270.0, northern, degrees);
    }
    else if (!isNoCase(*p, L'e') && !isNoCase(*p, L'w'))
      result = angle(p, degrees);
    if (result != kOk || !unitFactor(p, factor))
      return kFailed;
  }
  const double radians = degrees * factor;
  if (wyFiniteResult(radians) != kOk)
    return kFailed;
  const double value = foldTurns(radians);
  out = negative ? kTwoPi - value : value;
  return kOk;
}

int CWyUnitsFormatter::StringToAngle(double& out, const CWyString& text, int aunits, bool* pNegative,
                                     int clockwise, double base) const
{
  out = 0.0;
  const wchar_t* letter = nullptr;
  if (aunits != -1 && text.findOneOf(L"dDgGrRNSEW") < 0 && !unitLetter(aunits, letter))
    return kFailed;
  return readAngle(out, additionalRealFormatting(text), letter, pNegative, CWyUtilsCore::getAngleOf, clockwise,
                   base);
}

int CWyUnitsFormatter::StringToAngle(double& out, const CWyString& text, int aunits, bool* pNegative,
                                     bool plain) const
{
  return readInDrawing(out, GetWyDatabase(), aunits, [&](int units, const CWyDatabase& db) {
    const int clockwise = plain ? 0 : int(db.getANGDIR());
    const double base = plain ? 0.0 : db.getANGBASE();
    return StringToAngle(out, text, units, pNegative, clockwise, base);
  });
}

int CWyUnitsFormatter::StringToOrient(double& out, const CWyString& text, int aunits, int clockwise,
                                      double base) const
{
  out = 0.0;
  const wchar_t* letter = nullptr;
  if (aunits != -1 && !unitLetter(aunits, letter))
    return kFailed;
  if (letter && holdsLetter(text, letter))
    letter = nullptr;
  return readAngle(out, text, letter, nullptr, CWyUtilsCore::getOrientationOf, clockwise, base);
}

int CWyUnitsFormatter::StringToOrient(double& out, const CWyString& text, int aunits) const
{
  return readInDrawing(out, GetWyDatabase(), aunits, [&](int units, const CWyDatabase& db) {
    return StringToOrient(out, text, units, int(db.getANGDIR()), db.getANGBASE());
  });
}

int CWyUnitsFormatter::StringToColor(OdCmColor* pOut, const CWyString& text) const
{
  const wchar_t* begin = text.wide_strU();
  wchar_t* end = nullptr;
  const long number = std::wcstol(begin, &end, 10);
  int index = -1;
  if (end != begin)
    index = number >= 0 && number <= 256 ? int(number) : -1;
  else
    index = colorIndexOfName(text);
  if (index < 0)
    return kFailed;
  pOut->setColorIndex(OdInt16(index));
  return kOk;
}

int CWyUnitsFormatter::StringToName(OdUInt64 name[2], const CWyString& text)
{
  const std::vector<CWyString> words = text.SplitW(L';');
  if (words.size() != 2)
    return kFailed;
  // Unsigned, so that words NameToString writes with the top bit set read
  // back unchanged instead of stopping at the largest signed value.
  for (int i = 0; i < 2; ++i)
    name[i] = std::wcstoull(words[i].wide_strU(), nullptr, 16);
  return kOk;
}
