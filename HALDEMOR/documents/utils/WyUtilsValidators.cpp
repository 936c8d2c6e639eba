// The rules for names of blocks, layers, styles, linetypes, external
// references and multiline styles, and the validators of input fields.
#include "documents/utils/WyUtilsValidators.h"

#include <algorithm>
#include <initializer_list>

#include <QtWidgets/QWidget>

#include "core/WyString.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// The longest names; lengths count UTF-16 units.
constexpr int kMaxBlockName = 32760;
constexpr int kMaxTableName = 255;
constexpr int kMaxMLStyleName = 31;

// Both ends belong to the range, so a single unit has first equal to last.
struct UnitRange
{
  ushort first;
  ushort last;
};

typedef std::initializer_list<UnitRange> UnitRanges;

// The backslash, 0x5C, has no entry here because followsBlockRules judges it through isEscape
// before it looks at this list.
const UnitRanges kBlockForbidden = {{0x09, 0x09}, {0x22, 0x22}, {0x2A, 0x2A}, {0x2C, 0x2C}, {0x2F, 0x2F},
                                    {0x3A, 0x3F}, {0x60, 0x60}, {0x7C, 0x7C}, {0xB4, 0xB4}};
const UnitRanges kXRefForbidden = {{0x22, 0x22}, {0x2A, 0x2A}, {0x2C, 0x2C}, {0x2F, 0x2F},
                                   {0x3A, 0x3F}, {0x5C, 0x5C}, {0xB4, 0xB4}};
// The blank, 0x20, is listed, so a multiline-style name can hold none at all, while block names
// may have blanks inside.
const UnitRanges kMLStyleForbidden = {{0x09, 0x09}, {0x20, 0x23}, {0x25, 0x26}, {0x28, 0x2C},
                                      {0x2E, 0x2F}, {0x3A, 0x40}, {0x5B, 0x5E}, {0x60, 0x60},
                                      {0x7B, 0x7E}, {0xA7, 0xA7}, {0xB0, 0xB4}, {0x20AC, 0x20AC}};

bool isListed(QChar c, const UnitRanges& ranges)
{
  const ushort u = c.unicode();
  return std::any_of(ranges.begin(), ranges.end(),
                     [u](const UnitRange& range) { return u >= range.first && u <= range.last; });
}

bool holdsListed(const QString& name, const UnitRanges& ranges)
{
  return std::any_of(name.begin(), name.end(), [&ranges](QChar c) { return isListed(c, ranges); });
}

bool isAsciiLetterOrDigit(QChar c)
{
  const ushort u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A backslash at i starts \M+N (N 0 to 5) or \U+; only the escape's
// introducer is checked, its digits are tested as plain units in their turn.
bool isEscape(const QString& name, int i)
{
  // The count includes the backslash itself. The length tests stand first in both conditions, so
  // that the indexes after them stay inside the name: in "AB\U+00C4" the backslash is at 2 and
  // rest is 7.
  const int rest = name.size() - i;
  const auto at = [&name, i](int offset, char wanted) { return name[i + offset] == QLatin1Char(wanted); };
  if (rest >= 7 && at(1, 'M') && at(2, '+') && name[i + 3] >= QLatin1Char('0') && name[i + 3] <= QLatin1Char('5'))
    return true;
  return rest >= 6 && at(1, 'U') && at(2, '+');
}

// Works on the trimmed name, so blanks around it neither count towards the length nor fail, and a
// name of blanks alone is refused as empty.
bool followsBlockRules(const CWyString& name)
{
  const QString trimmed = static_cast<const QString&>(name).trimmed();
  if (trimmed.isEmpty() || trimmed.size() > kMaxBlockName)
    return false;
  for (int i = 0; i < trimmed.size(); ++i)
  {
    const QChar c = trimmed[i];
    if (isAsciiLetterOrDigit(c))
      continue;
    // A backslash passes only where an escape starts. The loop then goes on with the next unit, so
    // the "U", "+" and digits of "\U+00C4" are each judged like any other unit.
    if (c == QLatin1Char('\\') ? !isEscape(trimmed, i) : isListed(c, kBlockForbidden))
      return false;
  }
  return true;
}

// Counts the name as given, before any trimming: 250 letters with 10 blanks after them are too
// long here, although followsBlockRules would see only 250 units.
bool isShortTableName(const CWyString& name)
{
  return static_cast<const QString&>(name).size() <= kMaxTableName;
}

// Empty input is intermediate, longer than a table name invalid, the rest
// as the rule says.
QValidator::State fieldState(const QString& input, bool (*isValid)(const CWyString&))
{
  if (input.isEmpty())
    return QValidator::Intermediate;
  // This limit comes before the rule, so a field stops at 255 units even where the rule itself
  // would take a longer name.
  if (input.size() > kMaxTableName)
    return QValidator::Invalid;
  return isValid(CWyString(input)) ? QValidator::Acceptable : QValidator::Invalid;
}
} // namespace

bool CWyUtilsDocuments::IsValidBlockName(const CWyString& name)
{
  return followsBlockRules(name);
}

bool CWyUtilsDocuments::IsValidLayerName(const CWyString& name)
{
  return isShortTableName(name) && followsBlockRules(name);
}

bool CWyUtilsDocuments::IsValidStyleName(const CWyString& name)
{
  return isShortTableName(name) && followsBlockRules(name);
}

bool CWyUtilsDocuments::IsValidLineTypeName(const CWyString& name)
{
  return followsBlockRules(name);
}

// The listed backslash refuses the escapes that block names may hold. There is no length limit of
// its own.
bool CWyUtilsDocuments::IsValidXRefName(const CWyString& name)
{
  const QString trimmed = static_cast<const QString&>(name).trimmed();
  return !trimmed.isEmpty() && !holdsListed(trimmed, kXRefForbidden);
}

// The name is not trimmed, so a blank at either end fails through the list.
bool CWyUtilsDocuments::IsValidMLStyleName(const CWyString& name)
{
  const QString& text = name;
  return !text.isEmpty() && text.size() <= kMaxMLStyleName && !holdsListed(text, kMLStyleForbidden);
}

// The validator is a child of parent, which deletes it with itself; given a null parent, the
// caller has to delete it.
QValidator* CWyUtilsDocuments::GetTableNameValidator(QWidget* parent)
{
  return new CWyUtilsValidator(parent);
}

QValidator* CWyUtilsDocuments::GetMLStyleNameValidator(QWidget* parent)
{
  return new CWyUtilsMLStyleNameValidator(parent);
}

QValidator* CWyUtilsDocuments::GetFileNameValidator(QWidget* parent)
{
  return new CWyUtilsFileNameValidator(parent);
}

// The block rule allows 32760 units, but fieldState cuts that to 255, which makes this the rule
// for table names.
QValidator::State CWyUtilsValidator::validate(QString& input, int&) const
{
  return fieldState(input, &CWyUtilsDocuments::IsValidBlockName);
}

// The 31-unit limit is the tighter one here: the 32nd unit already turns the field invalid.
QValidator::State CWyUtilsMLStyleNameValidator::validate(QString& input, int&) const
{
  return fieldState(input, &CWyUtilsDocuments::IsValidMLStyleName);
}

QValidator::State CWyUtilsFileNameValidator::validate(QString& input, int&) const
{
  if (input.isEmpty())
    return Intermediate;
  // A name not found yet may still be being typed: intermediate, never
  // invalid, or no name could be typed at all.
  CWySystemServices* pServices = GetWySystemServices();
  // Each call runs a file search, without a drawing to search from, so a validation costs as much
  // as that search. If the services are not available the input stays intermediate.
  const bool found = pServices && !pServices->FindFile(CWyString(input), 0, nullptr, 0).isEmpty();
  return found ? Acceptable : Intermediate;
}
