/*
 * Carries an object's extended data, reactors and extension dictionary between the object and DXF
 * groups. Reading turns groups of code 1000 and up into a linked chain of result buffers; writing
 * walks that chain back into groups. When a record kept from a file is written again,
 * odDbDxfReplaceExtras builds the present groups and compares them with the kept ones by meaning,
 * not spelling. A range that still reads the same stays as the file wrote it, and one that differs
 * is replaced whole.
 */
#include "db/dxf/DbDxfExtras.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <strings.h>

#include "db/dxf/DbDxfKeep.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/core/DbObject.h"

namespace
{
// Gives -1 for a character that is no hexadecimal digit, which odDbDxfHexToBytes relies on to
// reject the text.
int hexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

bool isHandleCode(int code)
{
  return code == 330 || code == 360 || code == 1005;
}

// Groups that read the same: handles and binary text without regard to
// case, numbers as OdDbDxfParts::sameValue.
bool sameGroups(OdDxfGroups::const_iterator first, OdDxfGroups::const_iterator last, const OdDxfGroups& present)
{
  // Equal lengths are settled first, so first can advance in step with present without running
  // past last. The order of the groups counts.
  if (std::size_t(last - first) != present.size())
    return false;
  for (const OdDxfGroup& group : present)
  {
    const OdDxfGroup& kept = *first++;
    if (kept.code != group.code)
      return false;
    if (isHandleCode(kept.code) ? odDbDxfToHandle(kept.value) != odDbDxfToHandle(group.value)
        : kept.code == 1004     ? strcasecmp(kept.value.c_str(), group.value.c_str()) != 0
                                : !OdDbDxfParts::sameValue(kept, group))
      return false;
  }
  return true;
}

void replaceRange(OdDxfGroups& groups, std::size_t first, std::size_t last, const OdDxfGroups& present)
{
  if (sameGroups(groups.begin() + std::ptrdiff_t(first), groups.begin() + std::ptrdiff_t(last), present))
    return;
  // The iterators are built anew from the indices for each call, because erase invalidates those
  // at and after the erased range.
  groups.erase(groups.begin() + std::ptrdiff_t(first), groups.begin() + std::ptrdiff_t(last));
  groups.insert(groups.begin() + std::ptrdiff_t(first), present.begin(), present.end());
}

bool isHeadExtra(const OdDxfGroup& group)
{
  return group.code == 102 && (group.value == "{ACAD_REACTORS" || group.value == "{ACAD_XDICTIONARY");
}

OdError badXData(const OdDxfGroupView& group, const char* what)
{
  OdString message;
  message.format(L"DXF group %d: %s", group.code, what);
  return OdError(eDxfSyntax, message);
}

// A point of extended data: x at `at`, then y and z when they follow.
OdGePoint3d xDataPoint(const OdDxfRecord& record, std::size_t& at)
{
  // The index is moved on to the last coordinate used, and the caller's loop then steps past it.
  // With 1010, 1020, 1030 at 5, 6 and 7 it ends at 7; a 1010 followed by something else leaves it
  // at 5, with y and z 0.
  const int code = record[at].code;
  double v[3] = {odDbDxfToDouble(record[at]), 0.0, 0.0};
  for (int i = 1; i < 3 && at + 1 < record.size() && record[at + 1].code == code + 10 * i; ++i)
    v[i] = odDbDxfToDouble(record[++at]);
  return OdGePoint3d(v[0], v[1], v[2]);
}
} // namespace

bool OdDbDxfParts::sameValue(const OdDxfGroup& kept, const OdDxfGroup& present)
{
  if (kept.value == present.value)
    return true;
  // Both whole texts must be numbers: "0" and "0$27" are different names.
  // The kept text must read as the present one's kind of number: "0.0" is
  // no whole number, which a flag must be.
  long long whole = 0, keptWhole = 0;
  if (odDbDxfReadsAsInt(present.value, whole))
    return odDbDxfReadsAsInt(kept.value, keptWhole) && keptWhole == whole;
  double a = 0.0, b = 0.0;
  if (!odDbDxfReadsAsDouble(kept.value, a) || !odDbDxfReadsAsDouble(present.value, b))
    return false;
  // The tolerance is relative for values above 1 and absolute below: numbers near 1000 may differ
  // by about 1e-9, those near 0 by 1e-12.
  return std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// A null id, or one whose handle counts as unwritten, becomes "0", so the file holds no reference
// to an object that is not in it.
std::string odDbDxfHandleOf(const OdDbObjectId& id)
{
  return id.isNull() || odDbDxfIsUnwrittenHandle(id.getHandle()) ? std::string("0")
                                                                   : odDbDxfHandle(id.getHandle());
}

bool odDbDxfHexToBytes(std::string_view text, OdBinaryData& bytes)
{
  if (text.size() % 2 != 0)
    return false;
  for (std::size_t at = 0; at < text.size(); at += 2)
  {
    const int high = hexDigit(text[at]), low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0)
      return false;
    // "1F" gives 1 * 16 + 15 = 31. Bytes are appended as they are decoded, so after a false result
    // the output may hold the pairs before the bad one.
    bytes.append(OdUInt8(high * 16 + low));
  }
  return true;
}

std::string odDbDxfBytesToHex(const OdUInt8* pBytes, std::size_t size)
{
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text(size * 2, '0');
  for (std::size_t i = 0; i < size; ++i)
  {
    // The high four bits come first: 31 gives digits 1 and 15, written as "1F".
    text[2 * i] = kDigits[pBytes[i] >> 4];
    text[2 * i + 1] = kDigits[pBytes[i] & 15];
  }
  return text;
}

OdResBufPtr odDbDxfReadXData(const OdDxfRecord& record, std::size_t first, const OdDbDxfFormat& format)
{
  OdResBufPtr pHead;
  OdResBuf* pTail = nullptr;
  // An empty range gives a null chain. The index may jump within a turn, because xDataPoint
  // consumes y and z; a 1020 or 1030 met here at the start of a turn therefore has no x and is
  // refused.
  for (std::size_t at = first; at < record.size(); ++at)
  {
    const OdDxfGroupView& group = record[at];
    if (!pHead && group.code != 1001)
      throw badXData(group, "extended data must begin with its application (1001)");
    if (group.code < 1000)
      throw badXData(group, "extended data holds groups of code 1000 or more only");
    OdResBufPtr pLink = OdResBuf::newRb(group.code);
    if (group.code == 1004)
    {
      OdBinaryData bytes;
      if (!odDbDxfHexToBytes(group.value, bytes))
        throw badXData(group, "binary data must be pairs of hexadecimal digits");
      pLink->setBinaryChunk(bytes);
    }
    else if (group.code == 1005)
      pLink->setHandle(odDbDxfToHandle(group.value));
    else if (group.code >= 1010 && group.code <= 1013)
      pLink->setPoint3d(xDataPoint(record, at));
    else if (group.code >= 1020 && group.code <= 1039)
      throw badXData(group, "a coordinate of extended data needs its x before it");
    else if (group.code >= 1040 && group.code <= 1042)
      pLink->setDouble(odDbDxfToDouble(group));
    else if (group.code == 1070)
      pLink->setInt16(OdInt16(odDbDxfToInt(group)));
    else if (group.code == 1071)
      pLink->setInt32(OdInt32(odDbDxfToInt(group)));
    else
      pLink->setString(format.decode(group.value));
    // The raw pointer marks the end of the chain, so each append takes one step; pHead keeps the
    // chain alive from its first link.
    OdResBuf* pNext = pLink.get();
    if (pTail)
      pTail->setNext(pNext);
    else
      pHead = pLink;
    pTail = pNext;
  }
  return pHead;
}

void odDbDxfPutHeadExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  if (!format.hasSubclasses())
    return;
  const OdDbObjectIdArray reactors = object.getPersistentReactors();
  if (!reactors.isEmpty())
  {
    groups.push_back({102, "{ACAD_REACTORS"});
    for (const OdDbObjectId& id : reactors)
      groups.push_back({330, odDbDxfHandleOf(id)});
    groups.push_back({102, "}"});
  }
  const OdDbObjectId dictionaryId = object.extensionDictionary();
  // An erased dictionary is treated like none, so the block is not written for it.
  if (!dictionaryId.isNull() && !dictionaryId.isErased())
    groups.insert(groups.end(), {{102, "{ACAD_XDICTIONARY"}, {360, odDbDxfHandleOf(dictionaryId)}, {102, "}"}});
}

void odDbDxfPutXData(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  using OdDbDxfParts::putPoint;
  for (OdResBufPtr pLink = object.xData(); !pLink.isNull(); pLink = pLink->next())
  {
    const int code = pLink->restype();
    if (code == 1004)
    {
      const OdBinaryData bytes = pLink->getBinaryChunk();
      groups.push_back({code, odDbDxfBytesToHex(bytes.getPtr(), bytes.size())});
    }
    else if (code == 1005)
      groups.push_back({code, odDbDxfHandle(pLink->getHandle())});
    else if (code >= 1010 && code <= 1013)
    {
      const OdGePoint3d p = pLink->getPoint3d();
      putPoint(groups, format, code, p.x, p.y, p.z);
    }
    else if (code >= 1040 && code <= 1042)
      groups.push_back({code, format.number(pLink->getDouble())});
    else if (code == 1070)
      groups.push_back({code, std::to_string(pLink->getInt16())});
    else if (code == 1071)
      groups.push_back({code, std::to_string(pLink->getInt32())});
    else
      groups.push_back({code, format.encode(pLink->getString())});
  }
}

void odDbDxfReplaceExtras(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  OdDxfGroups present;
  odDbDxfPutXData(object, present, format);
  // Extended data runs from its start to the end of the record, so replacing it leaves the
  // positions of the head groups unchanged.
  replaceRange(groups, odDbDxfXDataStart(groups), groups.size(), present);
  if (!format.hasSubclasses())
    return;
  present.clear();
  odDbDxfPutHeadExtras(object, present, format);
  const std::size_t first = odDbDxfHeadExtrasAt(groups);
  // The closed blocks of reactors and dictionary, as the reader takes them.
  std::size_t last = first;
  // Each turn accepts one whole block: with "{ACAD_REACTORS" at 4, handles at 5 and 6 and "}" at
  // 7, last becomes 8. An unclosed block, or one whose next 102 is not "}", ends the range before
  // it and stays in the record.
  while (last < groups.size() && isHeadExtra(groups[last]))
  {
    std::size_t close = last + 1;
    while (close < groups.size() && groups[close].code != 102)
      ++close;
    if (close == groups.size() || groups[close].value != "}")
      break;
    last = close + 1;
  }
  replaceRange(groups, first, last, present);
}
