/*
 * Checks names for blocks and multiline styles against a shared set of excluded characters and a
 * length limit of their own.
 */
#include <QtCore/QString>

#include "core/WyString.h"
#include "documents/WyUtils.h"

namespace
{
// The characters no name of a database record may hold.
const QString kExcluded = QStringLiteral("<>/\\\":;?*|,=`");

bool hasNoExcluded(const QString& name)
{
  for (const QChar c : name)
    if (kExcluded.contains(c) || c.unicode() < 0x20)
      return false;
  return true;
}
} // namespace

bool CWyUtils::IsValidBlockName(const CWyString& name)
{
  const QString& text = name;
  // A name of blanks alone fails, but the length counts blanks at both ends.
  return !text.trimmed().isEmpty() && text.size() <= 255 && hasNoExcluded(text);
}

bool CWyUtils::IsValidMLStyleName(const CWyString& name)
{
  const QString& text = name;
  return !text.isEmpty() && text.size() <= 31 && !text.contains(QLatin1Char(' ')) && hasNoExcluded(text);
}
