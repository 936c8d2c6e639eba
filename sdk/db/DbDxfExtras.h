// The parts any DXF record may carry beside its class's groups: persistent
// reactors and the extension dictionary in its head ({ACAD_REACTORS,
// {ACAD_XDICTIONARY), extended data at its end (codes 1000 and up).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "db/DbDxfMappers.h"

// The handle text of an id as written: "0" for the null id and for objects
// the writer writes without a handle.
std::string odDbDxfHandleOf(const OdDbObjectId& id);

// Bytes of hexadecimal text, appended; false for an odd count of digits or
// a character that is no digit.
bool odDbDxfHexToBytes(std::string_view text, OdBinaryData& bytes);
std::string odDbDxfBytesToHex(const OdUInt8* pBytes, std::size_t size);

// Where the extended data of a record begins: its first group of code 1000
// or more; the size when it has none.
template <class Group>
std::size_t odDbDxfXDataStart(const std::vector<Group>& groups)
{
  std::size_t at = 0;
  while (at < groups.size() && groups[at].code < 1000)
    ++at;
  return at;
}

// The extended data of a record from `first` on, as a chain of 1001
// applications; null when there is none. Throws OdError(eDxfSyntax) for data
// before the first application, a value that is no number where one is due,
// bad binary text or a coordinate without its x.
OdResBufPtr odDbDxfReadXData(const OdDxfRecord& record, std::size_t first, const OdDbDxfFormat& format);

// The head groups of the object's reactors and extension dictionary (R13
// and later).
void odDbDxfPutHeadExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
void odDbDxfPutXData(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);

// A record as written, with the object's reactors, extension dictionary and
// extended data in place of those the record carries. A part that reads the
// same as the object's stays as it is, so an unchanged record is unchanged
// to the byte.
void odDbDxfReplaceExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
