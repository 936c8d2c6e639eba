/*
 * Turns lengths, angles and colours into text, and colour text back into colours. formatL hands
 * the magnitude to length(), which picks a routine by lunits, and adds the sign itself; formatA
 * hands the signed radians to angle(), whose routines place the sign or the compass letters. All
 * number text is built in narrow characters with '.' as the decimal point. toOdString widens it
 * last and puts in the caller's separator, so the zero suppression before it need only look for
 * '.'.
 */
#include "db/core/DbUnitsFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <string>

#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdUnitsFormatter, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbBaseUnitsFormatter, OdUnitsFormatter)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbUnitsFormatter, OdDbBaseUnitsFormatter)

namespace
{
const double kPi = 3.14159265358979323846;
const int kDimzinNoLeadingZero = 4;
const int kDimzinNoTrailingZeros = 8;
// Above these the feet and fraction arithmetic would leave 64-bit integers.
const double kFeetLimit = 1e15;
// Six decimals of a second, the most DmsScale allows, make 3.6e9 units a degree. 1e9 degrees are
// then 3.6e18 units, below the 9.2e18 a long long can hold.
const double kDmsLimit = 1e9;

std::string fixed(double value, int prec)
{
  char buffer[400];
  // The largest double has 309 digits before the point, so 400 characters hold any finite
  // magnitude with up to 90 decimals. Beyond that to_chars reports an error and the exponent form
  // is used.
  const std::to_chars_result result =
    std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, prec);
  if (result.ec != std::errc())
    return std::string(buffer, size_t(std::snprintf(buffer, sizeof buffer, "%.6e", value)));
  return std::string(buffer, result.ptr);
}

// DIMZIN bits 4 and 8 on the text of a non-negative decimal.
void suppressZeros(std::string& text, int dimzin)
{
  // Trailing zeros must go first: with both bits set "0.000" becomes "0", while the other order
  // would leave nothing. "0.500" becomes "0.5" and then ".5". Text without a point is left alone,
  // so "100" keeps its zeros.
  if ((dimzin & kDimzinNoTrailingZeros) && text.find('.') != std::string::npos)
  {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
      text.pop_back();
  }
  if ((dimzin & kDimzinNoLeadingZero) && text.size() > 1 && text[0] == '0' && text[1] == '.')
    text.erase(0, 1);
}

// Half up, with a nudge of a few units in the last place, so that a value
// that reached a half through radians and back (0.49999999999999994) still
// rounds up. x is not negative.
long long roundHalfUp(double x)
{
  return (long long)std::floor(x + 0.5 + x * 1e-12 + 1e-9);
}

// Below this the scaled value and its nudge fit a double's 53 bits.
const double kExactScaled = 1e14;

std::string fixedHalfUp(double magnitude, int prec)
{
  const double scaled = magnitude * std::pow(10.0, prec);
  // Written as a negated comparison so that NaN takes this branch too and, like infinity, never
  // reaches the conversion to an integer.
  if (!(scaled < kExactScaled))
    return fixed(magnitude, prec);
  std::string digits = std::to_string(roundHalfUp(scaled));
  if (prec == 0)
    return digits;
  // Pads to at least one digit before the point: 0.05 at precision 2 scales to "5", is padded to
  // "005" and becomes "0.05".
  if (digits.size() <= size_t(prec))
    digits.insert(0, size_t(prec) + 1 - digits.size(), '0');
  return digits.insert(digits.size() - size_t(prec), 1, '.');
}

std::string decimal(double value, int prec, int dimzin)
{
  std::string text = fixedHalfUp(std::fabs(value), prec < 0 ? 0 : prec);
  suppressZeros(text, dimzin);
  // The sign is decided on the rounded text, so -0.004 at precision 2 gives "0.00" without a
  // minus.
  if (std::signbit(value) && text.find_first_not_of("0.") != std::string::npos)
    text.insert(0, 1, '-');
  return text;
}

OdString toOdString(const std::string& text, const OdChar* decsep)
{
  // A null or empty separator keeps the '.'. One of several characters is inserted whole.
  const bool replace = decsep && *decsep && *decsep != L'.';
  std::wstring wide;
  for (char c : text)
    if (c == '.' && replace)
      wide += decsep;
    else
      wide += wchar_t(c);
  return OdString(wide.c_str());
}

std::string integer(long long value, const char* pattern = "%lld")
{
  char buffer[32];
  return std::string(buffer, size_t(std::snprintf(buffer, sizeof buffer, pattern, value)));
}

// ---- lengths

// Inches as "whole num/den" with the fraction reduced; empty for zero
// unless forced.
std::string fraction(long long parts, long long den, int unitmode, bool forced)
{
  // den must be a power of two, which is why halving is enough to reduce the fraction. 40 parts of
  // 16 give whole 2 and 8/16, hence "2 1/2", or "2-1/2" when unitmode is not 0. A zero whole
  // number is still written before a fraction, as in "0 1/2".
  long long whole = parts / den;
  long long num = parts % den;
  while (num != 0 && num % 2 == 0)
  {
    num /= 2;
    den /= 2;
  }
  if (!forced && whole == 0 && num == 0)
    return std::string();
  std::string text = integer(whole);
  if (num != 0)
    text += (unitmode == 0 ? " " : "-") + integer(num) + "/" + integer(den);
  return text;
}

// Here dimzin is compared as a whole value, not as bits: 0 drops zero feet and zero inches, 1
// keeps both, 2 keeps only zero feet and 3 only zero inches.
bool keepsZeroFeet(int dimzin) { return dimzin == 1 || dimzin == 2; }
bool keepsZeroInches(int dimzin) { return dimzin == 1 || dimzin == 3; }
// Inches are written even when zero without feet before them.
bool inchesForced(long long feet, int dimzin)
{
  // Keeps a zero length from becoming empty text: with dimzin 0 it shows 0", with dimzin 2 it
  // shows 0'.
  return (feet == 0 && !keepsZeroFeet(dimzin)) || keepsZeroInches(dimzin);
}

std::string feetAndInches(long long feet, const std::string& inches, int dimzin, int unitmode)
{
  const bool showFeet = feet > 0 || keepsZeroFeet(dimzin);
  std::string text = showFeet ? integer(feet) + "'" : std::string();
  if (inches.empty())
    return text;
  // The dash moves with unitmode: 3'-6 1/2" for 0, otherwise 3'6-1/2", where the dash parts the
  // inches from their fraction.
  if (showFeet && unitmode == 0)
    text += '-';
  return text + inches + '"';
}

std::string engineering(double inches, int prec, int dimzin, int unitmode)
{
  // Round the inches first so that 11.999 carries into the next foot.
  const double step = std::pow(10.0, -prec);
  const double rounded = std::round(inches / step) * step;
  const long long feet = (long long)(rounded / 12.0);
  double rest = rounded - 12.0 * double(feet);
  // The division above can round up to a whole foot, which leaves the remainder a hair below zero.
  if (rest < 0)
    rest = 0;
  // Decimal inches are always written, zero ones too.
  return feetAndInches(feet, decimal(rest, prec, dimzin), dimzin, unitmode);
}

std::string architectural(double inches, int prec, int dimzin, int unitmode)
{
  const long long den = 1LL << prec;
  // Rounding the whole length to parts first lets the carry reach the feet. At precision 4, 23.99
  // inches are 383.84 sixteenths, rounded to 384, which is exactly 2 feet of 192 with no inches
  // left.
  const long long parts = std::llround(inches * double(den));
  const long long feet = parts / (12 * den);
  return feetAndInches(feet, fraction(parts % (12 * den), den, unitmode, inchesForced(feet, dimzin)),
                       dimzin, unitmode);
}

std::string scientific(double value, int prec)
{
  char buffer[64];
  return std::string(buffer, size_t(std::snprintf(buffer, sizeof buffer, "%.*E", prec, value)));
}

std::string length(double value, int lunits, int prec, int dimzin, int unitmode)
{
  const int p = prec < 0 ? 0 : prec;
  // Precision is the exponent of the denominator here, so 8 means 1/256. At the limit of 1e15 that
  // makes 2.56e17 parts, which still fit a long long.
  const int fractionBits = p > 8 ? 8 : p;
  // NaN must leave before the switch: it compares false with kFeetLimit and would go on to the
  // integer conversions.
  if (std::isnan(value))
    return scientific(value, p);
  switch (lunits)
  {
  case OdUnitsFormatter::kScientific:
    return scientific(value, p);
  case OdUnitsFormatter::kEngineering:
    return value > kFeetLimit ? scientific(value, p) : engineering(value, p, dimzin, unitmode);
  case OdUnitsFormatter::kArchitectural:
    return value > kFeetLimit ? scientific(value, p) : architectural(value, fractionBits, dimzin, unitmode);
  // The fraction is forced because no feet stand before it; a zero length shows "0".
  case OdUnitsFormatter::kFractional:
    return value > kFeetLimit ? scientific(value, p)
                              : fraction(std::llround(value * double(1LL << fractionBits)),
                                         1LL << fractionBits, unitmode, true);
  default:
    return decimal(value, p, dimzin);
  }
}

// ---- angles

// The smallest unit a degrees-minutes-seconds text shows: degrees for
// precision 0, minutes for 1-2, seconds for 3-4, then decimals of seconds.
struct DmsScale
{
  // perSecond starts at 1 through its member initialiser, before this body multiplies it.
  // Precision 6 gives 2 decimals, 100 units a second and 360000 a degree; precision 2 stops at
  // minutes, with 60 units a degree.
  explicit DmsScale(int prec)
    : decimals(prec > 4 ? (prec - 4 > 6 ? 6 : prec - 4) : 0), level(prec == 0 ? 0 : prec <= 2 ? 1 : 2)
  {
    for (int i = 0; i < decimals; ++i)
      perSecond *= 10;
    perDegree = (level == 0 ? 1 : level == 1 ? 60 : 3600) * perSecond;
  }
  long long count(double degrees) const { return roundHalfUp(degrees * double(perDegree)); }

  int decimals;
  int level;
  long long perSecond = 1;
  long long perDegree;
};

std::string dmsText(long long units, const DmsScale& scale, int dimzin)
{
  std::string text = integer(units / scale.perDegree) + "d";
  const long long rest = units % scale.perDegree;
  if (scale.level == 0)
    return text;
  if (scale.level == 1)
    return text + integer(rest, "%02lld") + "'";
  const long long seconds = rest / scale.perSecond;
  text += integer(seconds / 60, "%02lld") + "'" + integer(seconds % 60, "%02lld");
  if (scale.decimals > 0)
  {
    std::string digits = integer(rest % scale.perSecond);
    // The remainder lost its leading zeros as a number: 5 hundredths must read "05", not "5".
    digits.insert(0, size_t(scale.decimals) - digits.size(), '0');
    if (dimzin & kDimzinNoTrailingZeros)
      digits.erase(digits.find_last_not_of('0') + 1);
    // Nothing is left when every decimal was a trimmed zero, and the point is then omitted too.
    if (!digits.empty())
      text += "." + digits;
  }
  return text + "\"";
}

std::string degreesMinutesSeconds(double degrees, int prec, int dimzin)
{
  const DmsScale scale(prec);
  // Counting the whole angle in the smallest unit before splitting it carries properly: 0.99999
  // degrees at precision 4 becomes 3600 seconds and shows 1d00'00", not sixty minutes.
  const long long units = scale.count(std::fabs(degrees));
  return (degrees < 0 && units != 0 ? "-" : "") + dmsText(units, scale, dimzin);
}

std::string surveyor(double radians, int prec, int dimzin, int unitmode)
{
  // The whole angle is rounded first, so that a value a hair off a cardinal
  // direction shows that direction.
  const DmsScale scale(prec);
  const long long quarter = 90 * scale.perDegree;
  double degrees = std::fmod(radians * 180.0 / kPi, 360.0);
  // fmod keeps the sign of its first operand, so -30 degrees has to be moved to 330.
  if (degrees < 0)
    degrees += 360.0;
  // The remainder is taken again after rounding, because 359.9999 may round up to the full circle.
  // That would give sector 4, past the end of the table; it becomes 0 and shows "E".
  const long long units = scale.count(degrees) % (4 * quarter);
  static const char* const cardinal[] = {"E", "N", "W", "S"};
  const long long sector = units / quarter;
  const long long offset = units % quarter;
  if (offset == 0)
    return cardinal[sector];
  // N and S measure from the north-south line toward east or west.
  const long long bearing = sector % 2 == 0 ? quarter - offset : offset;
  const char* from = sector < 2 ? "N" : "S";
  const char* to = (sector == 0 || sector == 3) ? "E" : "W";
  const char* blank = unitmode == 0 ? " " : "";
  // The parentheses make a std::string first; from + blank alone would try to add two pointers.
  return from + (blank + dmsText(bearing, scale, dimzin)) + blank + to;
}

std::string angle(double value, int aunits, int prec, int dimzin, int unitmode)
{
  const int p = prec < 0 ? 0 : prec;
  switch (aunits)
  {
  case OdUnitsFormatter::kDegMinSec:
    // Beyond the limit the count of seconds would leave 64 bits.
    if (!(std::fabs(value * 180.0 / kPi) < kDmsLimit))
      return decimal(value * 180.0 / kPi, p, dimzin);
    return degreesMinutesSeconds(value * 180.0 / kPi, p, dimzin);
  case OdUnitsFormatter::kGrads:
    return decimal(value * 200.0 / kPi, p, dimzin) + "g";
  case OdUnitsFormatter::kRadians:
    return decimal(value, p, dimzin) + "r";
  case OdUnitsFormatter::kSurveyors:
    // fmod of an infinity is NaN, which has no sector. Large finite angles need no limit here
    // because they are first reduced to one turn.
    if (!std::isfinite(value))
      return decimal(value * 180.0 / kPi, p, dimzin);
    return surveyor(value, p, dimzin, unitmode);
  default:
    return decimal(value * 180.0 / kPi, p, dimzin);
  }
}

// ---- colours

const wchar_t* const kColorNames[] = {L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};

std::wstring trimmed(const OdString& text)
{
  std::wstring s(text.c_str());
  const size_t first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos)
    return std::wstring();
  return s.substr(first, s.find_last_not_of(L" \t") - first + 1);
}

bool sameNoCase(const std::wstring& a, const wchar_t* b)
{
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
      return false;
  // Both texts must end together, so "Re" does not match "Red".
  return i == a.size() && b[i] == 0;
}

// A whole decimal number in [0, limit]; -1 when the text is something else.
long readCount(const std::wstring& text, long limit)
{
  // At most four characters keeps the sum far from overflow. Signs and inner blanks fail the digit
  // test below.
  if (text.empty() || text.size() > 4)
    return -1;
  long value = 0;
  for (wchar_t c : text)
  {
    if (c < L'0' || c > L'9')
      return -1;
    value = value * 10 + (c - L'0');
  }
  return value <= limit ? value : -1;
}

bool readTrueColor(const std::wstring& text, OdCmColor& color)
{
  long parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i)
  {
    // The third part takes all the remaining text, so "1,2,3,4" leaves "3,4", which readCount
    // refuses.
    const size_t end = i < 2 ? text.find(L',', start) : text.size();
    if (end == std::wstring::npos)
      return false;
    parts[i] = readCount(trimmed(OdString(text.substr(start, end - start).c_str())), 255);
    if (parts[i] < 0)
      return false;
    start = end + 1;
  }
  // The colour is touched only once all three parts are valid; after a failure the caller goes on
  // to use it for a named colour.
  color.setRGB(OdUInt8(parts[0]), OdUInt8(parts[1]), OdUInt8(parts[2]));
  return true;
}
} // namespace

OdString OdUnitsFormatter::formatL(double value, int lunits, int prec, int dimzin, int unitmode,
                                   const OdChar* decsep, const OdChar*)
{
  const std::string magnitude = length(std::fabs(value), lunits, prec, dimzin, unitmode);
  // The minus depends on a non-zero digit in the finished text, so a length that rounds to zero
  // carries none.
  const bool negative = value < 0 && magnitude.find_first_of("123456789") != std::string::npos;
  return toOdString(negative ? "-" + magnitude : magnitude, decsep);
}

OdString OdUnitsFormatter::formatA(double value, int aunits, int prec, int dimzin, int unitmode,
                                   const OdChar* decsep)
{
  return toOdString(angle(value, aunits, prec, dimzin, unitmode), decsep);
}

OdString OdDbUnitsFormatter::formatColor(const OdCmColor& value)
{
  return value.colorNameForDisplay();
}

// Tries the special words, then an index from 0 to 256, then three comma-separated parts, then the
// colour names. "300" is too large for an index, has no commas and matches no name, so it ends in
// eInvalidInput, as does blank text.
OdCmColor OdDbUnitsFormatter::unformatColor(const OdString& value)
{
  const std::wstring text = trimmed(value);
  OdCmColor color;
  if (sameNoCase(text, L"ByLayer"))
    return color;
  if (sameNoCase(text, L"ByBlock"))
    color.setColorMethod(OdCmEntityColor::kByBlock);
  else if (sameNoCase(text, L"Foreground"))
    color.setColorMethod(OdCmEntityColor::kForeground);
  else if (sameNoCase(text, L"None"))
    color.setColorMethod(OdCmEntityColor::kNone);
  else if (const long index = readCount(text, 256); index >= 0)
    color.setColorIndex(OdInt16(index));
  else if (!readTrueColor(text, color))
  {
    int named = 0;
    while (named < 7 && !sameNoCase(text, kColorNames[named]))
      ++named;
    if (named == 7)
      throw OdError(eInvalidInput);
    // The order of kColorNames fixes the indices: "Green" stands at position 2 and becomes index
    // 3.
    color.setColorIndex(OdInt16(named + 1));
  }
  return color;
}
