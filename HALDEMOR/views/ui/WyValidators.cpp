/*
 * Judges the names typed into line edits. The block and multiline-style validators share
 * validateName, which tests for emptiness and length before the CWyUtils check sees the name; the
 * file-name validator asks system services instead and never answers Invalid.
 */
#include "views/ui/WyValidators.h"

#include "core/WyString.h"
#include "documents/WyUtils.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const int kMaxNameLength = 255;

template <class Check>
QValidator::State validateName(const QString& input, Check isValid)
{
  if (input.isEmpty())
    return QValidator::Intermediate;
  // A name of 255 units still reaches the check; one of 256 is refused here.
  if (input.size() > kMaxNameLength)
    return QValidator::Invalid;
  return isValid(CWyString(input)) ? QValidator::Acceptable : QValidator::Invalid;
}
} // namespace

QValidator::State CWyUtilsValidator::validate(QString& input, int&) const
{
  return validateName(input, [](const CWyString& name) { return CWyUtils::IsValidBlockName(name); });
}

QValidator::State CWyUtilsMLStyleNameValidator::validate(QString& input, int&) const
{
  return validateName(input, [](const CWyString& name) { return CWyUtils::IsValidMLStyleName(name); });
}

QValidator::State CWyUtilsFileNameValidator::validate(QString& input, int&) const
{
  if (input.isEmpty())
    return Intermediate;
  CWySystemServices* pServices = GetWySystemServices();
  // Without the services no file can be looked up, so the text stays editable but is not accepted.
  if (!pServices)
    return Intermediate;
  const CWyString found = pServices->FindFile(CWyString(input), 0, nullptr, 0);
  return found.isNull() || found.isEmpty() ? Intermediate : Acceptable;
}
