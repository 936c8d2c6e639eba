// The scanners of typed numbers, lengths and scales. They walk the UTF-32
// text to its terminating zero by hand: every accepted form is deliberate.
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>
#include <string>

#include "core/WyUnitsFormatter.h"
#include "core/WyUnitsFormatterPrivate.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
const double kWholeTolerance = 1e-10;
const double kLengthLimit = 1e100;

typedef const wchar_t* Scan;

bool isDigit(wchar_t c)
{
  return c >= L'0' && c <= L'9';
}

bool isBlankOrDash(wchar_t c)
{
  return c == L' ' || c == L'-';
}

bool isWhole(double value)
{
  return std::fabs(value - std::round(value)) <= kWholeTolerance;
}

// What number() read besides digits.
struct NumberShape
{
  bool point = false;
  bool exponent = false;
  // The exponent marker when no digits followed it; null otherwise.
  Scan bareExponent = nullptr;
};

void skipDigits(Scan& p, std::string& digits)
{
  for (; isDigit(*p); ++p)
    digits += char(*p);
}

// The decimal order p (10^(p-1) <= value < 10^p) of a literal that
// from_chars found out of the double range: positive when the literal is too
// large, otherwise too small.
long long decimalOrder(const std::string& mantissa, const std::string& exponent)
{
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string::npos)
    return 0;
  const long long order = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
  // Far beyond any text, so that the sum cannot overflow.
  const long long cap = LLONG_MAX / 4;
  long long power = 0;
  if (!exponent.empty() &&
      std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), power).ec != std::errc())
    power = exponent[1] == '-' ? -cap : cap;
  return order + std::clamp(power, -cap, cap);
}

// The value of a literal; beyond the double range it overflows to infinity
// or underflows to zero by its magnitude, whatever the count of its digits.
double toDouble(const std::string& mantissa, const std::string& exponent)
{
  const std::string literal = mantissa + exponent;
  double result = 0.0;
  if (std::from_chars(literal.data(), literal.data() + literal.size(), result).ec == std::errc())
    return result;
  return decimalOrder(mantissa, exponent) > 0 ? HUGE_VAL : 0.0;
}

// An unsigned number: digits, an optional point with digits, an optional
// exponent "e", "e+", "e-" or "e+-" with digits. A lone point reads as 0; an
// exponent marker without digits is consumed and ignored. On failure p and
// value are left alone.
int number(Scan& p, double& value, NumberShape* pShape = nullptr)
{
  if (!isDigit(*p) && *p != L'.')
    return kFailed;
  NumberShape shape;
  std::string mantissa;
  skipDigits(p, mantissa);
  if (*p == L'.')
  {
    shape.point = true;
    mantissa += '.';
    ++p;
    skipDigits(p, mantissa);
  }
  if (mantissa.find_first_of("0123456789") == std::string::npos)
    mantissa = "0";
  std::string exponent;
  if (*p == L'e' || *p == L'E')
  {
    shape.exponent = true;
    const Scan marker = p;
    ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+')
    {
      negative = *p == L'-';
      ++p;
      if (!negative && *p == L'-')
      {
        negative = true;
        ++p;
      }
    }
    skipDigits(p, exponent);
    if (!exponent.empty())
      exponent.insert(0, negative ? "e-" : "e");
    else
      shape.bareExponent = marker;
  }
  // Converted as one literal, so that typed decimals are exact to the last bit.
  value = toDouble(mantissa, exponent);
  if (pShape)
    *pShape = shape;
  return kOk;
}

// A run of at least one digit, as a whole number.
bool digits(Scan& p, double& value)
{
  if (!isDigit(*p))
    return false;
  value = 0.0;
  for (; isDigit(*p); ++p)
    value = value * 10.0 + double(*p - L'0');
  return true;
}

// A denominator: a digit run that is not 0.
bool denominator(Scan& p, double& value)
{
  return digits(p, value) && value != 0.0;
}

bool skip(Scan& p, wchar_t c)
{
  if (*p != c)
    return false;
  ++p;
  return true;
}

// The sign of a length or scale after leading blanks; true for '-'.
bool leadingSign(Scan& p)
{
  while (*p == L' ')
    ++p;
  const wchar_t sign = *p;
  if (sign == L'-' || sign == L'+')
    ++p;
  return sign == L'-';
}

// The inches after a feet mark, in inches. feet is what came before the mark.
bool inchPart(Scan& p, double feet, bool feetMode, double& value)
{
  double inches = 0.0, num = 0.0, den = 0.0;
  if (*p != 0)
  {
    if (isBlankOrDash(*p))
      ++p;
    NumberShape shape;
    if (number(p, inches, &shape) != kOk)
      inches = 0.0;
    const bool wholeInches = !shape.point && !shape.exponent;
    if (isBlankOrDash(*p) && isDigit(p[1]))
    {
      ++p;
      if (!wholeInches || !digits(p, num) || !skip(p, L'/') || !denominator(p, den) || num >= den)
        return false;
    }
    else if (skip(p, L'/'))
    {
      // The number read is the numerator of inches without a whole part.
      if (!wholeInches || !denominator(p, den) || inches >= den)
        return false;
      num = inches;
      inches = 0.0;
    }
    if (inches >= 12.0)
      return false;
    skip(p, L'"');
  }
  if (!isWhole(feet) && (inches != 0.0 || num != 0.0 || den != 0.0))
    return false;
  const double extra = den != 0.0 ? num / den : 0.0;
  value = feetMode ? feet + (inches + extra) / 12.0 : 12.0 * feet + inches + extra;
  return true;
}

// A length in drawing units after its leading number; false on bad syntax.
bool lengthRest(Scan& p, double number, double& value)
{
  const bool feetMode = wyIsFeetMode();
  const double inchDivisor = feetMode ? 12.0 : 1.0;
  double num = 0.0, den = 0.0;
  if (isBlankOrDash(*p))
  {
    ++p;
    if (!digits(p, num) || !skip(p, L'/') || !denominator(p, den) || num >= den)
      return false;
    value = number + num / den;
    if (skip(p, L'"'))
      value /= inchDivisor;
    return true;
  }
  if (skip(p, L'"'))
  {
    value = number / inchDivisor;
    return true;
  }
  if (skip(p, L'/'))
  {
    if (!isWhole(number) || !denominator(p, den))
      return false;
    value = number / den;
    if (skip(p, L'"'))
      value /= inchDivisor;
    return true;
  }
  if (skip(p, L'\''))
    return inchPart(p, number, feetMode, value);
  return false;
}

bool inLengthRange(double value)
{
  const double magnitude = std::fabs(value);
  return wyFiniteResult(value) == kOk && (value == 0.0 || magnitude > DBL_MIN) && magnitude < kLengthLimit;
}

// The part of a scale after "A" and one optional blank or dash.
bool scaleRest(Scan& p, double a, double& value)
{
  double b = 0.0, c = 0.0, den = 0.0;
  if (skip(p, L'/'))
  {
    // What follows the denominator is not looked at.
    if (!denominator(p, den))
      return false;
    value = a / den;
    return true;
  }
  if (number(p, b) != kOk)
    return false;
  if (isBlankOrDash(*p))
  {
    ++p;
    if (number(p, c) != kOk)
      return false;
    if (skip(p, L'/'))
    {
      if (!denominator(p, den))
        return false;
      c /= den;
    }
    value = a + b + c;
  }
  else if (skip(p, L'/'))
  {
    if (!denominator(p, den))
      return false;
    value = a + b / den;
  }
  else
    value = a + b;
  return *p == 0;
}
} // namespace

int wyFiniteResult(double value)
{
  return std::isfinite(value) ? kOk : kFailed;
}

int wyScanAngleNumber(const wchar_t*& p, double& value)
{
  NumberShape shape;
  const int result = number(p, value, &shape);
  if (result == kOk && shape.bareExponent)
    p = shape.bareExponent;
  return result;
}

int CWyUnitsFormatter::ReadDouble(double& out, const CWyString& text, CWyString* pRest) const
{
  CWyString copy(text);
  copy.trimLeft();
  Scan p = copy.wide_strU();
  bool negative = false;
  if (skip(p, L'-'))
  {
    negative = true;
    skip(p, L'+');
  }
  else
    skip(p, L'+');
  const Scan afterSign = p;
  double value = 0.0;
  int result = number(p, value);
  if (result == kOk)
    result = wyFiniteResult(value);
  // A number refused for its size counts as no number.
  if (result != kOk)
    p = afterSign;
  out = result == kOk ? (negative ? -value : value) : 0.0;
  if (pRest)
    *pRest = CWyString(p);
  return result;
}

int CWyUnitsFormatter::StringToInt(int& out, const CWyString& text) const
{
  if (text.isEmpty())
    return kFailed;
  const wchar_t* begin = text.wide_strU();
  const bool hex = text.getLength() >= 3 && begin[0] == L'0' && (begin[1] == L'x' || begin[1] == L'X');
  wchar_t* end = nullptr;
  errno = 0;
  const long value = std::wcstol(begin, &end, hex ? 0 : 10);
  // A value outside 32 bits is a failure, not a wrapped number.
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
    return kFailed;
  out = int(value);
  return *end == 0 ? kOk : kFailed;
}

CWyString CWyUnitsFormatter::additionalRealFormatting(const CWyString& text) const
{
  CWyString result(text);
  if (result.startsWith(L'.'))
    result.insertW(0, L'0');
  else if (result.startsWith(L"-."))
    result.insertW(1, L'0');
  result.trimRightW(L' ');
  return result;
}

int CWyUnitsFormatter::StringToReal(double& out, const CWyString& text, bool scale, bool full) const
{
  out = 0.0;
  if (!GetWyDatabase())
    return kFailed;
  const CWyString tidy = additionalRealFormatting(text);
  return scale ? unformatScale(tidy, out) : unformatL(tidy, out, full);
}

int CWyUnitsFormatter::unformatL(const CWyString& text, double& out, bool full)
{
  Scan p = text.wide_strU();
  const bool negative = leadingSign(p);
  double value = 0.0;
  if (number(p, value) != kOk)
    return kFailed;
  if (*p != 0 && (!full || !lengthRest(p, value, value)))
    return kFailed;
  if (*p != 0)
    return kFailed;
  out = negative ? -value : value;
  return inLengthRange(out) ? kOk : kFailed;
}

int CWyUnitsFormatter::unformatScale(const CWyString& text, double& out)
{
  Scan p = text.wide_strU();
  const bool negative = leadingSign(p);
  double value = 0.0;
  if (number(p, value) != kOk || *p == L'"' || *p == L'\'')
    return kFailed;
  if (isBlankOrDash(*p))
    ++p;
  if (*p != 0 && !scaleRest(p, value, value))
    return kFailed;
  if (negative)
    value = -value;
  // A scale of zero, below zero or without end scales nothing.
  if (wyFiniteResult(value) != kOk || !(value > 0.0))
    return kFailed;
  out = value;
  return kOk;
}
