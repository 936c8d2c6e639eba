// The parts any DXF record may carry beside its class's groups: persistent
// reactors and the extension dictionary in its head ({ACAD_REACTORS,
// {ACAD_XDICTIONARY), extended data at its end (codes 1000 and up).
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/dxf/DbDxfMappers.h"

// The handle text of an id as written: "0" for the null id and for objects
// the writer writes without a handle.
SDK_EXPORT std::string odDbDxfHandleOf(const OdDbObjectId& id);

// Bytes of hexadecimal text, appended; false for an odd count of digits or
// a character that is no digit.
SDK_EXPORT bool odDbDxfHexToBytes(std::string_view text, OdBinaryData& bytes);
SDK_EXPORT std::string odDbDxfBytesToHex(const OdUInt8* pBytes, std::size_t size);

// Which groups lie inside a {...} block of 102 groups that closes: an
// opening without its close before the next 102 opens none.
template <class Group>
std::vector<bool> odDbDxfInsideBlocks(const std::vector<Group>& groups)
{
  std::vector<bool> inside(groups.size(), false);
  for (std::size_t i = 0; i < groups.size(); ++i)
  {
    if (groups[i].code != 102 || groups[i].value.compare(0, 1, "{") != 0)
      continue;
    std::size_t close = i + 1;
    while (close < groups.size() && groups[close].code != 102)
      ++close;
    if (close < groups.size() && groups[close].value == "}")
    {
      std::fill(inside.begin() + std::ptrdiff_t(i) + 1, inside.begin() + std::ptrdiff_t(close), true);
      i = close;
    }
  }
  return inside;
}

// Where a record's reactor and extension-dictionary blocks may begin: after
// the run of handle groups (5, 105) that follows its type. Reader and writer
// agree on it.
template <class Group>
std::size_t odDbDxfHeadExtrasAt(const std::vector<Group>& groups)
{
  std::size_t at = 1;
  while (at < groups.size() && (groups[at].code == 5 || groups[at].code == 105))
    ++at;
  return at;
}

// The group that names a record's owner: the first 330 outside {...} blocks
// ahead of the record's first subclass marker and its extended data; the
// size when it has none. Reader and writer agree on it, so that what one
// writes as the owner the other reads as the owner.
template <class Group>
std::size_t odDbDxfOwnerAt(const std::vector<Group>& groups)
{
  const std::vector<bool> inside = odDbDxfInsideBlocks(groups);
  for (std::size_t i = 1; i < groups.size(); ++i)
  {
    if (groups[i].code == 100 || groups[i].code >= 1000)
      break;
    if (groups[i].code == 330 && !inside[i])
      return i;
  }
  return groups.size();
}

// Which groups of a record are values of their subclass that share a code
// with the entity's style groups (an MTEXT's column width 48, a surface's
// scale factor 48). Other writers put the entity's own style groups under
// any marker (a line's lineweight after its AcDbLine marker), so only the
// subclasses that use such a code are told apart.
template <class Group>
std::vector<bool> odDbDxfSubclassValues(const std::vector<Group>& groups)
{
  static const std::pair<std::string_view, int> kValues[] = {
    {"AcDbMText", 48}, {"AcDbExtrudedSurface", 48}, {"AcDbSweptSurface", 48}};
  std::vector<bool> values(groups.size(), false);
  // Every record is asked while read and written; most hold no such code.
  const auto ofTable = [](const Group& group) {
    return std::any_of(std::begin(kValues), std::end(kValues),
                       [&](const std::pair<std::string_view, int>& value) { return value.second == group.code; });
  };
  if (std::none_of(groups.begin(), groups.end(), ofTable))
    return values;
  const std::vector<bool> inside = odDbDxfInsideBlocks(groups);
  std::string_view marker;
  for (std::size_t i = 1; i < groups.size(); ++i)
    if (groups[i].code == 100 && !inside[i])
      marker = groups[i].value;
    else
      values[i] = std::find(std::begin(kValues), std::end(kValues), std::make_pair(marker, groups[i].code)) !=
                  std::end(kValues);
  return values;
}

// Where the extended data of a record begins: at its first application
// (1001); the size when it has none. Groups of code 1000 or more before it
// are the record's own (some writers put them into XRECORDs).
template <class Group>
std::size_t odDbDxfXDataStart(const std::vector<Group>& groups)
{
  for (std::size_t at = 1; at < groups.size(); ++at)
    if (groups[at].code == 1001)
      return at;
  return groups.size();
}

// The extended data of a record from `first` on, as a chain of 1001
// applications; null when there is none. Throws OdError(eDxfSyntax) for data
// before the first application, a group of code below 1000, a value that is
// no number where one is due, bad binary text or a coordinate without its x.
SDK_EXPORT OdResBufPtr odDbDxfReadXData(const OdDxfRecord& record, std::size_t first, const OdDbDxfFormat& format);

// The head groups of the object's reactors and extension dictionary (R13
// and later).
SDK_EXPORT void odDbDxfPutHeadExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
SDK_EXPORT void odDbDxfPutXData(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);

// A record as written, with the object's reactors, extension dictionary and
// extended data in place of those the record carries. A part that reads the
// same as the object's stays as it is, so an unchanged record is unchanged
// to the byte.
SDK_EXPORT void odDbDxfReplaceExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
