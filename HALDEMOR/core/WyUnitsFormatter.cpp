/*
 * Turns lengths, angles, points and colours into text according to the drawing's unit settings,
 * and offers the reverse conversions through the same class. The ToString methods replace sentinel
 * arguments such as -1 with the database's settings and report result codes. Lengths then go
 * through formatL, which writes the sign and lets the helpers append the magnitude to one wide
 * string; angles are first turned to the drawing's direction and base. The operations at the end
 * wrap these methods and turn a failing code into an exception.
 */
#include "core/WyUnitsFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

#include "core/WyDrawingLinkPrivate.h"
#include "core/WyUnitsFormatterPrivate.h"
#include "core/WyUtilsCore.h"
#include "db/filer/ResBuf.h"
#include "documents/WyDatabase.h"
#include "root/OdAssert.h"
#include "root/OdDToStr.h"
#include "root/OdError.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
// Bits of dimzin as appendDecimal tests them: 0.500 becomes .500 with 4, 0.5 with 8 and .5 with
// 12.
const int kNoLeadingZero = 4;
const int kNoTrailingZeros = 8;
// Fractions are 2^prec parts; beyond this the shift would leave 64 bits.
const int kMaxFractionBits = 30;

// The scientific limits keep feet and numerators inside 32-bit integers:
// 25769803776 is 12 * 2^31.
const double kDecimalLimit = 9999999999999998.0;
// One inch below 12 * 2^31. The largest value splits into 2147483647 feet and 11 inches, so
// rounding the inches cannot carry into a foot beyond 32 bits.
const double kEngineeringLimit = 25769803775.0;
const double kArchitecturalLimit = 25769803776.0;
const double kFractionalLimit = 2147483647.0;

CWyString toWyString(const std::wstring& text)
{
  return CWyString(text.c_str(), int(text.size()));
}

void appendInteger(std::wstring& out, long long value)
{
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room. to_chars writes no terminator, hence the append up to result.ptr.
  char buffer[24];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The text of printf's %.*f in the C locale, which is odDToStr's 'f'.
void appendFixed(std::wstring& out, double value, int prec)
{
  // The largest double has 309 digits before the point; with the point and at most 1100 decimals
  // that makes 1410 characters, so the buffer suffices. A negative precision means 6 decimals, as
  // in printf.
  char buffer[1500];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                    std::chars_format::fixed,
                                                    prec < 0 ? 6 : std::min(prec, 1100));
  out.append(buffer, result.ptr);
}

// Half up, nudged by a small epsilon so that a value a hair below a half,
// as 2.345 is in binary, still rounds up.
double roundHalfUp(double value, int prec)
{
  if (prec < 0)
    return value;
  const double step = std::pow(0.1, prec);
  // The nudge is at most a tenth of the last digit kept. With prec 2 it is 1e-9: 2.345 gives q =
  // 234.5000001, which rounds to 235 steps, or 2.35.
  const double eps = std::pow(0.1, std::max(prec + 1, 9));
  const double q = (value + eps) / step;
  // Digits beyond the double range round nothing.
  if (!std::isfinite(q))
    return value;
  // floor sends halves towards positive infinity: -2.5 at prec 0 gives -2. Lengths from formatL
  // arrive as magnitudes, so there -2.5 reads -3.
  const double whole = std::floor(q);
  return (q - whole < 0.5 ? whole : whole + 1) * step;
}

void appendDecimal(std::wstring& out, double value, int prec, int dimzin, wchar_t decsep)
{
  const double rounded = roundHalfUp(value, prec);
  // The string may already hold a sign or feet, so the edits of the leading zero, separator and
  // sign start at this position.
  const size_t start = out.size();
  appendFixed(out, std::fabs(rounded), prec);
  if (prec > 0 && (dimzin & kNoTrailingZeros))
  {
    // The text has a point because prec is above 0, so the stripping stops there at the latest:
    // 2.500 becomes 2.5 and 3.00 becomes 3. With prec 0 the same step would turn 100 into 1.
    out.erase(out.find_last_not_of(L'0') + 1);
    if (out.back() == L'.')
      out.pop_back();
  }
  // At least two characters are required so that a lone 0 survives. rounded still has its sign
  // here, so the test of the first digit is what keeps -2.5 whole.
  if ((dimzin & kNoLeadingZero) && rounded < 1 && out.size() - start >= 2 && out[start] == L'0')
    out.erase(start, 1);
  if (decsep != 0 && decsep != L'.')
    std::replace(out.begin() + std::ptrdiff_t(start), out.end(), L'.', decsep);
  // The rounded value decides the sign: -0.001 at prec 2 rounds to zero and reads 0.00, without a
  // minus.
  if (rounded < 0)
    out.insert(start, 1, L'-');
}

void appendScientific(std::wstring& out, double value, int prec)
{
  // For example 1.5E+005 becomes 1.5E+05, while 1.5E+05 and 1.5E+123 have no zero third from the
  // end and stay as they are.
  std::wstring text(odDToStr(value, 'E', prec, 0).c_str());
  // A three-digit exponent with a leading zero is shown with two digits.
  if (text.size() >= 3 && text[text.size() - 3] == L'0')
    text.erase(text.size() - 3, 1);
  out += text;
}

int fractionBits(int prec)
{
  // A negative precision becomes 0, which gives a denominator of 1 and so whole numbers only.
  return std::clamp(prec, 0, kMaxFractionBits);
}

// How a fraction sits after the feet: whether zero inches are written and
// whether feet came before.
struct InchesContext
{
  // Makes a zero appear as 0; otherwise a zero value adds nothing to the text.
  bool forced;
  bool feetWritten;
  bool inchMark;
};

void appendFraction(std::wstring& out, double value, int prec, int unitmode, const InchesContext& context)
{
  long long den = 1LL << fractionBits(prec);
  // Rounds to the nearest part before splitting, so that a carry reaches the whole number. With
  // prec 4, 2.375 is 38 parts of 16, that is 2 and 6/16; 0.99 is 16 parts and gives 1 with no
  // fraction. value must not be negative.
  const long long parts = (long long)(value * double(den) + 0.5);
  const long long whole = parts / den;
  long long num = parts % den;
  // The denominator is a power of two, so halving is all the reduction needed: 6/16 becomes 3/8.
  // The test for zero matters, because zero stays even for ever.
  while (num != 0 && num % 2 == 0)
  {
    num /= 2;
    den /= 2;
  }
  if (!context.forced && num == 0 && whole == 0)
    return;
  // In unitmode 0 the hyphen follows the feet and a space precedes the fraction, as in 1'-6 1/2";
  // in other modes it is 1'6-1/2".
  if (unitmode == 0 && context.feetWritten)
    out += L'-';
  // Written even when it is 0, so half an inch reads 0 1/2" in unitmode 0.
  appendInteger(out, whole);
  if (num != 0)
  {
    out += unitmode == 0 ? L' ' : L'-';
    appendInteger(out, num);
    out += L'/';
    appendInteger(out, den);
  }
  if (context.inchMark)
    out += L'"';
}

// value is in drawing units; feetFactor is 12 when the unit is the foot.
void appendFeetAndInches(std::wstring& out, double value, bool engineering, int prec, int dimzin,
                         int unitmode, wchar_t decsep, int feetFactor)
{
  long long feet = (long long)(feetFactor == 12 ? value : value / 12.0);
  // Works for both units: 30 inches with factor 1 give 2 feet and 30 - 24 = 6 inches; 2.5 feet
  // with factor 12 give 2 feet and 12 * 0.5 = 6 inches. Because of the integer division feetFactor
  // has to be 1 or 12.
  double inches = feetFactor * (value - double(12 / feetFactor) * double(feet));
  if (engineering)
  {
    // Rounded before the feet are written, so that 23.999 carries into 2'.
    inches = roundHalfUp(inches, prec);
    if (inches >= 12.0)
    {
      ++feet;
      inches = std::max(0.0, inches - 12.0);
    }
  }
  // Here dimzin is compared as a whole, not bit by bit. Six inches read 0'-6" with 1 or 2 in
  // unitmode 0, and just 6" with other values.
  const bool feetWritten = dimzin == 1 || dimzin == 2 || feet > 0;
  if (feetWritten)
  {
    appendInteger(out, feet);
    out += L'\'';
  }
  if (!engineering)
  {
    // Inches are forced when no feet were written, or the text would be empty for zero. Two feet
    // read 2' with dimzin 0 and 2'-0" with dimzin 3 in unitmode 0.
    const InchesContext context{!feetWritten || dimzin == 1 || dimzin == 3, feetWritten, true};
    appendFraction(out, inches, prec, unitmode, context);
    return;
  }
  if (unitmode == 0 && feetWritten)
    out += L'-';
  appendDecimal(out, inches, prec, dimzin, decsep);
  out += L'"';
}

void appendLength(std::wstring& out, double value, int lunits, int prec, int dimzin, int unitmode,
                  wchar_t decsep)
{
  // Not a number has no feet, inches or fraction to show.
  if (std::isnan(value))
  {
    appendScientific(out, value, prec);
    return;
  }
  switch (lunits)
  {
  case OdUnitsFormatter::kScientific:
    appendScientific(out, value, prec);
    return;
  case OdUnitsFormatter::kEngineering:
  {
    const int feetFactor = wyIsFeetMode() ? 12 : 1;
    // The limit is in inches, so it is divided by 12 when the drawing unit is the foot.
    if (value > kEngineeringLimit / feetFactor)
      appendScientific(out, value, prec);
    else
      appendFeetAndInches(out, value, true, prec, dimzin, unitmode, decsep, feetFactor);
    return;
  }
  case OdUnitsFormatter::kArchitectural:
  {
    const int feetFactor = wyIsFeetMode() ? 12 : 1;
    // Parts per drawing unit: 16 for prec 4 in inches, 192 in feet. The value is rounded to them
    // before the feet are split off, so 11.99 becomes 192/16 = 12 inches and is written as one
    // foot.
    const double parts = double(1LL << fractionBits(prec)) * feetFactor;
    // The bound lies one inch part below 12 * 2^31 inches, so that this rounding cannot reach one
    // foot too many.
    if (value > (kArchitecturalLimit - double(feetFactor) / parts) / feetFactor)
      appendScientific(out, value, prec);
    else
      appendFeetAndInches(out, std::trunc(value * parts + 0.5) / parts, false, prec, dimzin, unitmode,
                          decsep, feetFactor);
    return;
  }
  case OdUnitsFormatter::kFractional:
    if (value > kFractionalLimit)
      appendScientific(out, value, prec);
    else
      appendFraction(out, value, prec, unitmode, InchesContext{true, false, false});
    return;
  // Takes the decimal form and any unit number not listed above. Infinity exceeds the limit in
  // each of these branches and ends in the scientific form.
  default:
    if (value > kDecimalLimit)
      appendScientific(out, value, prec);
    else
      appendDecimal(out, value, prec, dimzin, decsep);
  }
}

bool hasNonZeroDigit(const CWyString& text)
{
  return std::wcspbrk(text.wide_strU(), L"123456789") != nullptr;
}

// A negative value below a tenth of the last digit shown: -log10|v| > prec + 1.
bool isTinyNegative(double value, int prec)
{
  // With prec 2 the bound is 0.001: -0.0004 qualifies, -0.002 does not. The sign test has to come
  // first, because log10 needs a positive argument.
  return value < 0 && value > -1 && -std::log10(-value) > double(prec) + 1;
}

void throwUnlessOk(int result)
{
  // Every failing code ends up as the same error, so callers of the throwing operations cannot
  // tell the causes apart.
  if (result != kOk)
    throw OdError(eInvalidInput);
}

// Runs the steps in turn until one does not succeed; its code is the result.
template <class... Steps>
int firstFailure(Steps&&... steps)
{
  int result = kOk;
  ((result == kOk ? (void)(result = steps()) : (void)0), ...);
  return result;
}

// The text of an angle already turned to the direction and base.
int writeAngle(CWyString& out, double angle, int unitmode, int prec, int dimzin, int aunits)
{
  // formatA takes the angular unit first and unitmode near the end, unlike this function. These
  // are all ints, so a mixed-up order would still compile.
  return wyGuarded([&] {
    out = CWyString(CWyUnitsFormatter::formatA(angle, aunits, prec, dimzin, unitmode, nullptr));
    return kOk;
  });
}
} // namespace

bool wyIsFeetMode()
{
  const WyDrawingLink& link = wyDrawingLink();
  // The callback may be unset; lengths then count as inches.
  return link.isFeetMode && link.isFeetMode();
}

CWyString wyFormatDecimal(double value, int prec, int dimzin, wchar_t decsep, wchar_t)
{
  std::wstring text;
  appendDecimal(text, value, prec, dimzin, decsep);
  return toWyString(text);
}

CWyUnitsFormatter::CWyUnitsFormatter() = default;

CWyUnitsFormatter::~CWyUnitsFormatter() = default;

CWyString CWyUnitsFormatter::formatL(double value, int lunits, int prec, int dimzin, int unitmode,
                                     wchar_t decsep, wchar_t)
{
  std::wstring text;
  text.reserve(64);
  // The sign is written here and only the magnitude passed on, since the feet and fraction helpers
  // work on values from zero up. Negative zero gets no minus.
  if (value < 0)
    text += L'-';
  appendLength(text, std::fabs(value), lunits, prec, dimzin, unitmode, decsep);
  return toWyString(text);
}

int CWyUnitsFormatter::NameToString(CWyString& out, const OdUInt64 name[2])
{
  out.formatA("0x%016llx;0x%016llx", (unsigned long long)name[0], (unsigned long long)name[1]);
  return kOk;
}

int CWyUnitsFormatter::IntToString(CWyString& out, int value) const
{
  out.format(L"%i", value);
  return kOk;
}

int CWyUnitsFormatter::RealToString(CWyString& out, double value, int units, int prec, int dimzin) const
{
  out.empty();
  // The settings are read in any case, so a database is needed even when the caller gives every
  // argument.
  if (!m_pDatabase)
    return kFailed;
  return wyGuarded([&] {
    const int lunits = m_pDatabase->getLUNITS();
    const int luprec = m_pDatabase->getLUPREC();
    const int zeros = dimzin == -1 ? m_pDatabase->getDIMZIN() : dimzin;
    const int unitmode = m_pDatabase->getUNITMODE();
    // Each argument has its own sentinel: a negative prec, units of 0 or less and a dimzin of
    // exactly -1 stand for the drawing's setting.
    const int precision = prec >= 0 ? prec : luprec;
    const auto format = [&](double v)
    { return formatL(v, units > 0 ? units : lunits, precision, zeros, unitmode, 0, 0); };
    // A tiny negative value would show as a negative zero, so its sign is
    // dropped; a text that still shows a digit, as the scientific form
    // always does, keeps it.
    const bool tiny = isTinyNegative(value, precision);
    // At prec 2, -0.0004 is first written as 0.00 and stays so. In scientific form the text shows
    // a 4, so it is made again with its sign.
    out = format(tiny ? -value : value);
    if (tiny && hasNonZeroDigit(out))
      out = format(value);
    return kOk;
  });
}

int CWyUnitsFormatter::PointToString(CWyString& out, const OdGePoint3d& point, bool polar, int units,
                                     int prec, wchar_t separator) const
{
  out.empty();
  CWyString first, second, third;
  if (!polar)
  {
    const int result = firstFailure([&] { return RealToString(first, point.x, units, prec, -1); },
                                    [&] { return RealToString(second, point.y, units, prec, -1); },
                                    [&] { return RealToString(third, point.z, units, prec, -1); });
    // out is filled only once all three parts have succeeded; a failure returns the first bad
    // code.
    if (result == kOk)
      out.format(L"(%ls%lc%ls%lc%ls)", first.wide_strU(), wint_t(separator), second.wide_strU(),
                 wint_t(separator), third.wide_strU());
    return result;
  }
  if (!m_pDatabase)
    return kFailed;
  // The cylindrical form: the height comes third, so that no two points
  // share a text.
  const int result = firstFailure(
    [&] { return RealToString(first, std::hypot(point.x, point.y), units, prec, -1); },
    [&] { return AngleToString(second, std::atan2(point.y, point.x), -1, -1, -1, false); },
    [&] { return RealToString(third, point.z, units, prec, -1); });
  // The separator is not used in this form. A point (3, 4, 7) has radius 5 and height 7, with the
  // angle between them after the < sign.
  if (result == kOk)
    out.format(L"(%ls< %ls %ls)", first.wide_strU(), second.wide_strU(), third.wide_strU());
  return result;
}

int CWyUnitsFormatter::PointToString(CWyString& out, const OdGePoint2d& point, bool polar, int units,
                                     int prec, wchar_t separator) const
{
  out.empty();
  CWyString first, second;
  if (!polar)
  {
    // The flat form passes dimzin 0 and so keeps its zeros whatever DIMZIN says, while the 3D and
    // polar forms pass -1 and follow the drawing.
    const int result = firstFailure([&] { return RealToString(first, point.x, units, prec, 0); },
                                    [&] { return RealToString(second, point.y, units, prec, 0); });
    if (result == kOk)
      out.format(L"(%ls%lc%ls)", first.wide_strU(), wint_t(separator), second.wide_strU());
    return result;
  }
  if (!m_pDatabase)
    return kFailed;
  const int result = firstFailure(
    [&] { return RealToString(first, std::hypot(point.x, point.y), units, prec, -1); },
    [&] { return AngleToString(second, std::atan2(point.y, point.x), -1, -1, -1, false); });
  if (result == kOk)
    out.format(L"(%ls< %ls)", first.wide_strU(), second.wide_strU());
  return result;
}

int CWyUnitsFormatter::AngleToString(CWyString& out, double value, int aunits, int prec, int dimzin,
                                     bool plain) const
{
  if (!m_pDatabase)
    return kFailed;
  return wyGuarded([&] {
    // plain leaves out the drawing's direction and base only; unit, precision and zero handling
    // still fall back to its settings.
    const int clockwise = plain ? 0 : int(m_pDatabase->getANGDIR());
    const double base = plain ? 0.0 : m_pDatabase->getANGBASE();
    return AngleToString(out, value, m_pDatabase->getUNITMODE(), prec >= 0 ? prec : m_pDatabase->getAUPREC(),
                         dimzin != -1 ? dimzin : m_pDatabase->getDIMZIN(),
                         aunits >= 0 ? aunits : m_pDatabase->getAUNITS(), clockwise, base);
  });
}

int CWyUnitsFormatter::AngleToString(CWyString& out, double value, int unitmode, int prec, int dimzin,
                                     int aunits, int clockwise, double base) const
{
  // The stored angle is turned to the given direction and base before any text is made, so
  // writeAngle applies neither.
  return writeAngle(out, CWyUtilsCore::getRevAngleOf(value, clockwise != 0, base), unitmode, prec, dimzin, aunits);
}

int CWyUnitsFormatter::OrientToString(CWyString& out, double value, int aunits, int prec, int dimzin) const
{
  if (!m_pDatabase)
    return kFailed;
  return wyGuarded([&] {
    // Unlike AngleToString, an aunits of 0 also means the drawing's setting here; there it is
    // passed on as a unit of its own.
    return OrientToString(out, value, m_pDatabase->getUNITMODE(), prec >= 0 ? prec : m_pDatabase->getAUPREC(),
                          dimzin != -1 ? dimzin : m_pDatabase->getDIMZIN(),
                          aunits > 0 ? aunits : m_pDatabase->getAUNITS(), int(m_pDatabase->getANGDIR()),
                          m_pDatabase->getANGBASE());
  });
}

int CWyUnitsFormatter::OrientToString(CWyString& out, double value, int unitmode, int prec, int dimzin,
                                      int aunits, int clockwise, double base) const
{
  return writeAngle(out, CWyUtilsCore::getRevOrientationOf(value, clockwise != 0, base), unitmode, prec, dimzin, aunits);
}

int CWyUnitsFormatter::ResBufToString(CWyString& out, const OdResBuf* pResBuf) const
{
  if (!pResBuf)
    return kFailed;
  return CWyUtilsCore::ConvertToString(out, OdSmartPtr<OdResBuf>(pResBuf), this, CWyUtilsCore::kLisp);
}

// ---- the SDK's operations

OdString CWyUnitsFormatter::formatCmColor(const OdCmColorBase& value) const
{
  static bool s_bAsserted = false;
  // The assertion is raised once per process at most, and the colour is formatted regardless.
  if (!dynamic_cast<const OdCmColor*>(&value) && !s_bAsserted)
  {
    s_bAsserted = true;
    OdAssert("dynamic_cast<const OdCmColor*>(&value)", __FILE__, __LINE__);
  }
  // Any colour class is copied through the interface's packed value.
  OdCmColor color;
  color.setColor(value.color());
  return formatColor(color);
}

OdSharedPtr<OdCmColorBase> CWyUnitsFormatter::unformatCmColor(const OdString& value) const
{
  return OdSharedPtr<OdCmColorBase>(new OdCmColor(unformatColor(value)));
}

OdString CWyUnitsFormatter::formatLinear(double value) const
{
  CWyString text;
  // The three -1 arguments select the drawing's unit, precision and zero handling.
  throwUnlessOk(RealToString(text, value, -1, -1, -1));
  return text;
}

double CWyUnitsFormatter::unformatLinear(const OdString& string) const
{
  double value = 0.0;
  throwUnlessOk(StringToReal(value, CWyString(string), false, true));
  return value;
}

OdString CWyUnitsFormatter::formatAngle(double value) const
{
  CWyString text;
  throwUnlessOk(AngleToString(text, value, -1, -1, -1, false));
  return text;
}

double CWyUnitsFormatter::unformatAngle(const OdString& string) const
{
  double value = 0.0;
  throwUnlessOk(StringToAngle(value, CWyString(string), -1, nullptr, false));
  return value;
}

double CWyUnitsFormatter::toUserAngle(double value) const
{
  if (!m_pDatabase)
    throw eInvalidInput;
  const double base = m_pDatabase->getANGBASE();
  // With a base of 90 degrees, 30 degrees becomes 60 when the drawing counts clockwise and -60
  // otherwise. The result is not wrapped into one turn.
  return m_pDatabase->getANGDIR() ? base - value : value - base;
}

double CWyUnitsFormatter::fromUserAngle(double value) const
{
  if (!m_pDatabase)
    throw eInvalidInput;
  const double base = m_pDatabase->getANGBASE();
  // Undoes toUserAngle. The clockwise formula is its own inverse, 90 - 60 = 30; the other one adds
  // the base back, 90 + (-60) = 30.
  return m_pDatabase->getANGDIR() ? base - value : base + value;
}

OdString CWyUnitsFormatter::formatPoint(const OdGePoint3d& value) const
{
  CWyString text;
  // Coordinates are always decimal, whatever LUNITS says, while the precision still comes from the
  // drawing.
  throwUnlessOk(PointToString(text, value, false, OdUnitsFormatter::kDecimal, -1, L','));
  return text;
}

OdGePoint3d CWyUnitsFormatter::unformatPoint(const OdString& value) const
{
  OdGePoint3d point;
  throwUnlessOk(StringToPoint(point, CWyString(value), nullptr, nullptr));
  return point;
}

OdGePoint3d CWyUnitsFormatter::toUCS(const OdGePoint3d& point) const
{
  OdGePoint3d result;
  // A failing code throws before the return, so the caller never receives a point that was not
  // converted.
  throwUnlessOk(PointToUCS(result, point));
  return result;
}

OdGePoint3d CWyUnitsFormatter::fromUCS(const OdGePoint3d& point) const
{
  OdGePoint3d result;
  throwUnlessOk(PointFromUCS(result, point));
  return result;
}
