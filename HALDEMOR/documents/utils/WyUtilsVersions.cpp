// Drawing versions, file-dialog filters, byte-order marks and byte copies.
#include <cstring>
#include <iterator>

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include "core/WyString.h"
#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "documents/utils/WyUtilsDocuments.h"

namespace
{
// The short name is returned as it stands; the long one is shown with the version number after it.
struct VersionName
{
  const char* shortName;
  const char* longName;
};

// By OdDb::DwgVersion.
const VersionName kVersions[] = {
  {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
  {"R2.5", "R2.5"}, {"R2.6", "R2.6"}, {"R9", "R9"},
  {"", ""}, {"", ""}, {"", ""}, {"", ""},
  {"R11/12", "R11/12"},
  {"", ""}, {"", ""},
  {"R13", "R13"},
  {"R14", "R14 beta"}, {"R14", "R14 release"},
  {"R2000", "R15 (2000) beta"}, {"R2000", "R15 (2000) release"},
  {"R2004", "R18 (2004) beta"}, {"R2004", "R18 (2004) release"},
  {"R2007", "R21 (2007) beta"}, {"R2007", "R21 (2007) release"},
  {"R2010", "R24 (2010) beta"}, {"R2010", "R24 (2010) release"},
  {"R2013", "R27 (2013) beta"}, {"R2013", "R27 (2013) release"},
  {"R2018", "R32 (2018) beta"}, {"R2018", "R32 (2018) release"},
};
// Rows are found by position, so a new row must go exactly at its version's number. This check
// catches a wrong count but not two rows in the wrong order.
static_assert(std::size(kVersions) == 34, "one row for each version 0 to 33");

// Only for numbers beyond the table. The blank rows inside it are valid rows and give an empty
// name, not this one.
const VersionName kUnknownVersion = {"Unknown", "Unknown"};

const wchar_t* const kMechanicalEntry = L"ZIVE_SCOPE_NAME";

// Byte-order marks, longest first where one starts another.
struct ByteOrderMark
{
  const char* bytes;
  // Kept beside the bytes because some marks contain zeros, at which a search for the string's end
  // would stop too early.
  int size;
  const char* name;
};

// FF FE starts both little-endian marks, so the four-byte row has to stay above the two-byte one;
// otherwise UTF-32LE would be reported as UTF-16LE.
const ByteOrderMark kMarks[] = {
  {"\xEF\xBB\xBF", 3, "UTF-8"},
  {"\x00\x00\xFE\xFF", 4, "UTF-32BE"},
  {"\xFF\xFE\x00\x00", 4, "UTF-32LE"},
  {"\xFE\xFF", 2, "UTF-16BE"},
  {"\xFF\xFE", 2, "UTF-16LE"},
};

// What the buffer holds where the file has fewer than four bytes: the
// little-endian 32-bit 1, which no mark starts with.
const char kUnread[4] = {1, 0, 0, 0};

int lastIndex(const QString& text, char c)
{
  return text.lastIndexOf(QLatin1Char(c));
}

// Takes its text by value and shortens that copy; blanks at the front are kept, which
// QString::trimmed would remove.
QString withoutTrailingSpace(QString text)
{
  int end = text.size();
  while (end > 0 && text[end - 1].isSpace())
    --end;
  text.truncate(end);
  return text;
}

// The description of one filter with its patterns in brackets, blanks
// between them.
QString filterDescription(QString description, const QString& patterns)
{
  // The last brackets of each sort are taken, and both positions are looked up again after each
  // change to the text. "Drawing (R2018)" with "*.dwg" is cut to "Drawing " and ends as "Drawing
  // (*.dwg)".
  int open = lastIndex(description, '(');
  int close = lastIndex(description, ')');
  // A bracket without patterns in it ("Drawing (R2018)") makes room for ours.
  if (open >= 0 && open < close && !description.contains(QLatin1Char('*')))
  {
    description.truncate(open);
    open = lastIndex(description, '(');
    close = lastIndex(description, ')');
  }
  if (open < 0 && close < 0)
  {
    description = withoutTrailingSpace(description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    open = lastIndex(description, '(');
    close = lastIndex(description, ')');
  }
  // A lone bracket, or a closing one before the opening one, leaves nothing to rewrite, so the
  // description goes back unchanged.
  if (open < 0 || open >= close)
    return description;
  // Patterns that the description already had are kept: "Drawing (*.dwg;*.dxf)" becomes "Drawing
  // (*.dwg *.dxf)". Text after the closing bracket is dropped.
  QString inside = description.mid(open + 1, close - open - 1);
  inside.replace(QLatin1Char(';'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
  return withoutTrailingSpace(description.left(open)) + QStringLiteral(" (") + inside + QLatin1Char(')');
}
} // namespace

CWyString CWyUtilsDocuments::getDWGVersion(OdDb::DwgVersion version, bool shortForm)
{
  // The unsigned cast turns a negative version into a very large row, so the one comparison below
  // covers both ends of the table.
  const OdUInt32 row = static_cast<OdUInt32>(version);
  const VersionName& name = row < std::size(kVersions) ? kVersions[row] : kUnknownVersion;
  if (shortForm)
    return CWyString(QString::fromLatin1(name.shortName));
  // Version 33 gives "R32 (2018) release [33]".
  return CWyString(QStringLiteral("%1 [%2]").arg(QLatin1String(name.longName)).arg(int(version)));
}

bool CWyUtilsDocuments::isMechanicalDWG(OdSmartPtr<OdDbDatabase> database)
{
  if (database.isNull())
    return false;
  const OdDbDictionaryPtr pDictionary =
    OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject().get());
  // The entry's presence alone decides; what it holds is not looked at.
  return !pDictionary.isNull() && !pDictionary->getAt(OdString(kMechanicalEntry), OdDb::kForRead).isNull();
}

CWyString CWyUtilsDocuments::ConvertToQtFilter(const CWyString& filter)
{
  // A description without its pattern list (an odd item at the end) is
  // left out: the dialog could offer nothing for it.
  const std::vector<CWyString> items = filter.SplitA('&');
  QString converted;
  // Items come in pairs of description and patterns. Adding to i, rather than taking 1 from the
  // unsigned size, keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2)
  {
    const QString& patterns = items[i + 1];
    // "Drawing&*.dwg" becomes "Drawing (*.dwg)&*.dwg&", and the closing "&" after the loop ends
    // the list. The pattern item is copied with its own separators; only the description gets
    // blanks.
    converted += filterDescription(items[i], patterns) + QLatin1Char('&') + patterns + QLatin1Char('&');
  }
  return CWyString(converted + QLatin1Char('&'));
}

CWyString CWyUtilsDocuments::DetermineCharFormat(QFile* file)
{
  // A null or closed file gives the same empty string as a file without a mark.
  if (!file || !file->isOpen())
    return CWyString();
  char buffer[4];
  std::memcpy(buffer, kUnread, sizeof(buffer));
  file->read(buffer, sizeof(buffer));
  // Leaves the file at its start, not behind the mark, so whoever reads on meets the mark's bytes
  // first. The position held before the call is not restored.
  file->seek(0);
  for (const ByteOrderMark& mark : kMarks)
    if (std::memcmp(buffer, mark.bytes, std::size_t(mark.size)) == 0)
      return CWyString(QString::fromLatin1(mark.name));
  return CWyString();
}

QByteArray CWyUtilsDocuments::ConvertToByteArray(const OdBinaryData& data)
{
  // This constructor copies the bytes, so the result does not depend on data afterwards.
  return QByteArray(reinterpret_cast<const char*>(data.getPtr()), int(data.size()));
}

OdBinaryData CWyUtilsDocuments::ConvertToBinaryData(const QByteArray& bytes)
{
  OdBinaryData data;
  data.resize(unsigned(bytes.size()));
  // The array is sized before the copy, as memcpy does not grow it; empty input skips the copy and
  // gives an empty result.
  if (!bytes.isEmpty())
    std::memcpy(data.asArrayPtr(), bytes.constData(), std::size_t(bytes.size()));
  return data;
}
