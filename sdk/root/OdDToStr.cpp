#include "root/OdDToStr.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace
{
const int kMaxPrecision = 1100;
// The longest fixed text: 309 integer digits, the point, the fraction, a sign.
const size_t kBufferSize = 320 + kMaxPrecision;

std::chars_format charsFormat(char lowerFormat)
{
  switch (lowerFormat)
  {
  case 'f':
    return std::chars_format::fixed;
  case 'e':
    return std::chars_format::scientific;
  default:
    return std::chars_format::general;
  }
}

// printf writes at least two exponent digits and to_chars as few as needed;
// both are widened to three.
void widenExponent(std::string& text)
{
  const size_t e = text.find('e');
  if (e == std::string::npos)
    return;
  const size_t digits = e + 2; // after the sign
  if (digits > text.size())
    return;
  const size_t count = text.size() - digits;
  if (count < 3)
    text.insert(digits, 3 - count, '0');
}
} // namespace

OdString odDToStr(double value, char format, int precision, int)
{
  const char lowerFormat = char(std::tolower(static_cast<unsigned char>(format)));
  const int digits = precision < 0 ? 6 : std::min(precision, kMaxPrecision);
  std::string text(kBufferSize, '\0');
  const std::to_chars_result result =
    std::to_chars(&text[0], &text[0] + text.size(), value, charsFormat(lowerFormat), digits);
  text.resize(size_t(result.ptr - text.data()));
  widenExponent(text);
  if (std::isupper(static_cast<unsigned char>(format)))
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
  return OdString(text.c_str());
}
