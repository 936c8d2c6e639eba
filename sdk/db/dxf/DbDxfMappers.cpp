/*
 * Turns DXF groups into lines, points, circles, arcs, ellipses and named table records, and those
 * objects back into groups. A mapper row pairs a read with a write function, and the lookups at
 * the end find it by DXF name or class, trying this table before other mapper files. Reading
 * passes raw text through strict parsers, gathers coordinates over the whole record and then sets
 * them; references to other objects are queued as links. Writing appends groups in file order, the
 * entity part first. The format is shared by all steps and remembers the last layer read and
 * written.
 */
#include "db/dxf/DbDxfMappers.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/dxf/DbDxfReferenceMappers.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <cstring>

#include "db/entities/DbArc.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/entities/DbCircle.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbEllipse.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/entities/DbPoint.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "db/tables/DbUCSTableRecord.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/tables/DbViewportTableRecord.h"
#include "root/OdCharMapper.h"

// to_chars ignores the locale, so the decimal point is a dot everywhere. The longest shortest-form
// double takes 24 characters, which the buffer holds. 5 comes out as "5" and is written "5.0",
// while 1e+20 has an exponent and stays as it is.
std::string odDbDxfNumber(double value, int precision)
{
  // The reader refuses such text: no file is written with it.
  if (!std::isfinite(value))
    throw OdError(eInvalidInput, L"DXF: a real that is not finite cannot be written");
  char text[32];
  const auto result = precision >= 16
                        ? std::to_chars(text, text + sizeof text, value)
                        : std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
  std::string number(text, result.ptr);
  // A whole number still reads as a real elsewhere.
  if (number.find_first_of(".eEn") == std::string::npos)
    number += ".0";
  return number;
}

// Upper-case hexadecimal without leading zeros: 255 becomes FF and 0 stays 0. A 64-bit handle has
// at most 16 digits, and to_chars adds no terminating NUL, so the string is built from the two
// ends.
std::string odDbDxfHandle(OdUInt64 handle)
{
  char text[17];
  const auto result = std::to_chars(text, text + sizeof text, handle, 16);
  for (char* p = text; p != result.ptr; ++p)
    if (*p >= 'a' && *p <= 'f')
      *p = char(*p - 'a' + 'A');
  return std::string(text, result.ptr);
}

namespace
{
OdError badValue(const OdDxfGroupView& group, const char* what)
{
  OdString message;
  message.format(L"DXF group %d: \"%ls\" is not %s", group.code, odDxfShownText(group.value).c_str(), what);
  return OdError(eDxfSyntax, message);
}

// from_chars, which the parsers below use, does not skip leading blanks, and files pad their
// numbers with them, as in "     8".
std::string_view trimmed(std::string_view text)
{
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}
} // namespace

// The whole text must be the number: "1.5x" fails because the parse stops before the end, and
// empty text fails as well. from_chars also reads inf and nan, which the last test refuses.
// Callers may use value only after true.
bool odDbDxfReadsAsDouble(std::string_view text, double& value)
{
  text = trimmed(text);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

// Characters left over refuse the text, so "3.0" is no whole number; a value beyond the range of
// long long fails too.
bool odDbDxfReadsAsInt(std::string_view text, long long& value)
{
  text = trimmed(text);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

double odDbDxfToDouble(const OdDxfGroupView& group)
{
  double value = 0.0;
  if (!odDbDxfReadsAsDouble(group.value, value))
    throw badValue(group, "a number");
  return value;
}

long long odDbDxfToInt(const OdDxfGroupView& group)
{
  long long value = 0;
  if (!odDbDxfReadsAsInt(group.value, value))
    throw badValue(group, "a whole number");
  return value;
}

// Text that is no hexadecimal number, or is too large for 64 bits, gives 0, the same as the null
// handle "0". Nothing is thrown, so a caller that needs a target tests for 0, as linkLater does.
OdUInt64 odDbDxfToHandle(std::string_view text)
{
  text = trimmed(text);
  OdUInt64 value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

// Finds the group by its address, so it must be a reference into *pSubclassGroups; a copy gives
// false. std::less orders pointers into different arrays, which the built-in comparison does not
// promise. The two arrays run in parallel: the group's offset indexes its flag.
bool OdDbDxfFormat::isSubclassValue(const OdDxfGroupView& group) const
{
  if (!pSubclassGroups)
    return false;
  const std::less<const OdDxfGroupView*> before;
  const OdDxfGroupView* pBegin = pSubclassGroups->data();
  const OdDxfGroupView* pEnd = pBegin + pSubclassGroups->size();
  return !before(&group, pBegin) && before(&group, pEnd) && (*pSubclassValues)[std::size_t(&group - pBegin)];
}

// Control comes back only when a sink is set, so the code after a call can go on with its
// replacement value and needs no second test.
void OdDbDxfFormat::repair(const OdString& what) const
{
  if (!repaired)
    throw OdError(eDxfSyntax, what);
  repaired(what);
}

OdString OdDbDxfFormat::decode(std::string_view text) const
{
  const OdCodePageId page = version >= OdDb::vAC21 ? CP_UTF_8 : codePage;
  std::wstring wide = OdCharMapper::decode(text.data(), int(text.size()), page);
  // \U+XXXX stands for a character the file's code page lacks: four hex
  // digits of a character, not NUL (which would end the text) nor half a
  // surrogate pair; anything else stays as written.
  for (std::size_t at = wide.find(L"\\U+"); at != std::wstring::npos; at = wide.find(L"\\U+", at + 1))
  {
    // An escape cut short by the end of the text stays as written, and no later one could be
    // complete either.
    if (at + 7 > wide.size())
      break;
    unsigned int code = 0;
    bool hex = true;
    for (std::size_t i = at + 3; i < at + 7 && hex; ++i)
    {
      const wchar_t c = wide[i];
      const int digit = c >= L'0' && c <= L'9' ? c - L'0'
                        : c >= L'A' && c <= L'F' ? c - L'A' + 10
                        : c >= L'a' && c <= L'f' ? c - L'a' + 10
                                                 : -1;
      hex = digit >= 0;
      code = code * 16 + unsigned(digit);
    }
    // The seven characters \U+00B0 become the one degree sign. The search goes on behind the
    // replaced character, so \U+005CU+0041 gives the text \U+0041 and is not decoded a second
    // time.
    if (hex && code != 0 && (code < 0xD800 || code > 0xDFFF))
      wide.replace(at, 7, 1, wchar_t(code));
  }
  // The text ends at a NUL; carriage returns at its end would end the line
  // it is written on, and are dropped as that line's next read drops them.
  wide.resize(std::min(wide.find(L'\0'), wide.size()));
  while (!wide.empty() && wide.back() == L'\r')
    wide.pop_back();
  return OdString(wide.c_str());
}

std::string OdDbDxfFormat::number(double value) const
{
  return odDbDxfNumber(value, precision);
}

// Chooses the encoding by the same version test as decode, so text written for a version reads
// back under it. UTF-8 holds every character and needs no escapes; a code page may not.
std::string OdDbDxfFormat::encode(const OdString& text) const
{
  if (version >= OdDb::vAC21)
  {
    OdAnsiCharArray utf8;
    OdCharMapper::unicodeToUtf8(text.c_str(), text.getLength(), utf8);
    // The array counts one element more than the text, which must not get into the value.
    return std::string(utf8.getPtr(), utf8.size() - 1);
  }
  return OdCharMapper::encodeEscaped(text.c_str(), text.getLength(), codePage);
}

namespace OdDbDxfParts
{

void put(Groups& groups, int code, std::string value)
{
  groups.push_back({code, std::move(value)});
}

void putId(Groups& groups, int code, const OdDbObjectId& id)
{
  put(groups, code, odDbDxfHandle(id.getHandle()));
}

// Queues the reference instead of opening it, as its target may not have been read yet. The entry
// names the object by id, so one outside a database is passed over, as is a null or unreadable
// handle. link is a plain function pointer, so a lambda given for it cannot capture anything.
void linkLater(OdDbObject& from, const OdDxfGroupView& group, const OdDbDxfFormat& format,
               void (*link)(OdDbObject& from, const OdDbObjectId& to))
{
  const OdUInt64 handle = odDbDxfToHandle(group.value);
  if (handle && from.isDBRO())
    format.links.push_back({from.objectId(), handle, link});
}

void putNumber(Groups& groups, const OdDbDxfFormat& format, int code, double value)
{
  // Shortest round-trip text is dear; a caller after the codes needs none.
  put(groups, code, format.codesOnly ? std::string() : format.number(value));
}

void putPoint(Groups& groups, const OdDbDxfFormat& format, int code, double x, double y, double z)
{
  putNumber(groups, format, code, x);
  putNumber(groups, format, code + 10, y);
  putNumber(groups, format, code + 20, z);
}

void putMarker(Groups& groups, const OdDbDxfFormat& format, const char* marker)
{
  if (format.hasSubclasses())
    put(groups, 100, marker);
}


// Entities may name layers and linetypes the table lacks; the record then
// exists.
template <class Record>
OdDbObjectId recordOfName(const OdDbObjectId& tableId, const OdString& name, const OdDbDxfFormat& format)
{
  // Opened for writing from the start, since a name that is not found adds a record to this same
  // table.
  const OdDbSymbolTablePtr pTable = tableId.safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId id = pTable->getAt(name);
  if (!id.isNull())
    return id;
  const OdSmartPtr<Record> pRecord = Record::createObject();
  pRecord->setName(name);
  // Where the format has addMadeRecord it does the adding in place of the table; both ways give
  // the new record's id.
  return format.addMadeRecord ? format.addMadeRecord(pRecord, pTable->objectId()) : pTable->add(pRecord);
}

// Transparency and the plot-style name; the placeholder of a name
// may come later in the file.
bool readEntityStyleGroup(OdDbEntity& entity, const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  switch (group.code)
  {
  case 440:
  {
    OdCmTransparency transparency;
    transparency.serializeIn(OdUInt32(odDbDxfToInt(group)));
    entity.setTransparency(transparency);
    return true;
  }
  case 380:
  {
    // A type of no name is none: the entity keeps its by-layer one.
    const long long type = odDbDxfToInt(group);
    if (type < OdDb::kPlotStyleNameByLayer || type > OdDb::kPlotStyleNameById)
    {
      format.repair(OdString().format(L"the plot-style name type %lld is none; by layer is taken", type));
      return true;
    }
    // The type is set with the id the entity already has, and the link of 390 later sets the id
    // with the type it then finds. Neither undoes the other, whichever group comes first.
    OdDbObjectId plotStyleId;
    entity.getPlotStyleNameId(plotStyleId);
    odDbEntitySetPlotStyleAsRead(entity, OdDb::PlotStyleNameType(type), plotStyleId);
    return true;
  }
  case 390:
    format.links.push_back({entity.objectId(), odDbDxfToHandle(group.value), [](OdDbObject& from, const OdDbObjectId& to) {
                              OdDbEntity& reading = static_cast<OdDbEntity&>(from);
                              OdDbObjectId ignored;
                              odDbEntitySetPlotStyleAsRead(reading, reading.getPlotStyleNameId(ignored), to);
                            }});
    return true;
  }
  return false;
}

void writeEntityStylePart(const OdDbEntity& entity, Groups& groups)
{
  // Each of the three groups is left out at its by-layer or null value, so an entity with no style
  // of its own adds nothing to the record.
  if (!entity.transparency().isByLayer())
    put(groups, 440, std::to_string(entity.transparency().serializeOut()));
  OdDbObjectId plotStyleId;
  const OdDb::PlotStyleNameType type = entity.getPlotStyleNameId(plotStyleId);
  if (type != OdDb::kPlotStyleNameByLayer)
    put(groups, 380, std::to_string(int(type)));
  if (!plotStyleId.isNull())
    put(groups, 390, odDbDxfHandle(plotStyleId.getHandle()));
}

// Linetype, its scale and the lineweight; a value the setter refuses
// is a repair and leaves the default.
bool readEntityLineGroup(OdDbEntity& entity, const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  OdResult res = eOk;
  switch (group.code)
  {
  case 6:
  {
    // "ByLayer" is the null id where the table has no record of that name.
    OdDbDatabase* pDb = entity.database();
    const OdString name = format.decode(group.value);
    // No linetype has an empty name: a record made of one has none of its own.
    if (name.isEmpty())
    {
      format.repair(L"an empty linetype name; the entity keeps its linetype");
      return true;
    }
    // The name is tried as it stands first. Only when the setter refuses it does recordOfName find
    // or make a record, and the result of that second call is the one checked below. Without a
    // database the name is passed over and res stays eOk.
    if (pDb)
      res = entity.setLinetype(name) == eOk ? eOk
            : entity.setLinetype(recordOfName<OdDbLinetypeTableRecord>(pDb->getLinetypeTableId(), name, format));
    break;
  }
  case 370: res = entity.setLineWeight(OdDb::LineWeight(odDbDxfToInt(group))); break;
  case 48: res = entity.setLinetypeScale(odDbDxfToDouble(group)); break;
  default: return false;
  }
  if (res != eOk)
    format.repair(OdString().format(L"the group %d of value \"%ls\" is refused; the default is taken", group.code,
                                    format.decode(group.value).c_str()));
  return true;
}

// After the colour, in the order files have them.
void writeEntityLinePart(const OdDbEntity& entity, Groups& groups, const OdDbDxfFormat& format)
{
  // Versions before the one tested get no such group, whatever the entity holds, and a value equal
  // to the default is not written in any version.
  if (entity.lineWeight() != OdDb::kLnWtByLayer && format.version >= OdDb::vAC15)
    put(groups, 370, std::to_string(int(entity.lineWeight())));
  if (entity.linetypeScale() != 1.0 && format.version >= OdDb::vAC12)
    putNumber(groups, format, 48, entity.linetypeScale());
}

// The entity part every entity has: layer, colour; the groups it takes.
bool readEntityGroup(OdDbEntity& entity, const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  if (group.code == 8)
  {
    OdDbDatabase* pDb = entity.database();
    if (!pDb)
      return true;
    // The last layer is remembered with its raw text, so a run of entities on one layer needs
    // neither decoding nor a table lookup. The database test keeps an id of another drawing from
    // being taken for one of this drawing.
    if (format.lastLayerId.isNull() || format.lastLayerId.database() != pDb ||
        format.lastLayerName != group.value)
    {
      const OdString name = format.decode(group.value);
      // No layer has an empty name: a record has none of its own.
      if (name.isEmpty())
        format.repair(L"an empty layer name; the layer 0 is taken");
      format.lastLayerId = recordOfName<OdDbLayerTableRecord>(pDb->getLayerTableId(),
                                                            name.isEmpty() ? OdString(L"0") : name, format);
      // The file's text is stored, not the name taken: a second empty name straight after the
      // first matches and gets layer 0 without another report.
      format.lastLayerName = std::string(group.value);
    }
    entity.setLayer(format.lastLayerId);
    return true;
  }
  if (group.code == 62)
  {
    entity.setColorIndex(OdInt16(odDbDxfToInt(group)));
    return true;
  }
  // Layer and colour are taken wherever they stand, but the line and style codes only where the
  // format does not flag the group as a subclass value. A flagged one returns false and is left to
  // the caller, whose own data may use the same code.
  return !format.isSubclassValue(group) &&
         (readEntityLineGroup(entity, group, format) || readEntityStyleGroup(entity, group, format));
}


void writeEntityPart(const OdDbEntity& entity, Groups& groups, const OdDbDxfFormat& format)
{
  putMarker(groups, format, "AcDbEntity");
  const OdDbDatabase* pDb = entity.database();
  // 67 marks an entity owned by the paper space block. The null test is needed because an entity
  // without an owner would otherwise match a database without a paper space.
  if (pDb && !pDb->getPaperSpaceId().isNull() && entity.ownerId() == pDb->getPaperSpaceId())
    put(groups, 67, "1");
  const OdDbObjectId layerId = entity.layerId();
  if (layerId.isNull())
    put(groups, 8, "0");
  else
  {
    // Comparing ids is enough to reuse the encoded name, so neighbours on one layer cost no name
    // lookup and no encoding.
    if (layerId != format.writtenLayerId)
    {
      format.writtenLayerName = format.encode(entity.layer());
      format.writtenLayerId = layerId;
    }
    put(groups, 8, format.writtenLayerName);
  }
  if (!entity.linetypeId().isNull())
    put(groups, 6, format.encode(entity.linetype()));
  if (entity.color().colorMethod() != OdCmEntityColor::kByLayer)
    put(groups, 62, std::to_string(entity.colorIndex()));
  writeEntityLinePart(entity, groups, format);
  writeEntityStylePart(entity, groups);
}

bool isZAxis(const OdGeVector3d& v)
{
  // The comparison is exact on purpose of its use: a normal that differs in one bit is written out
  // and goes through the frame change, so nothing of it is lost.
  return v.x == 0.0 && v.y == 0.0 && v.z == 1.0;
}

OdGeVector3d unitOf(const Triple& given, const OdDbDxfFormat& format, int code, const OdGeVector3d& ifZero)
{
  const OdGeVector3d v = given.vector();
  if (v.isZeroLength())
  {
    format.repair(OdString().format(L"the vector %d is of zero length; (%g, %g, %g) is taken", code, ifZero.x,
                                    ifZero.y, ifZero.z));
    return ifZero;
  }
  // Files write unit vectors with as few as six digits.
  constexpr double kUnitTolerance = 1e-5;
  // A normal given as 0.57735 three times is about 0.9999995 long, within the tolerance, and is
  // scaled without a report. One of length 2 is reported, or throws without a sink. Both are
  // divided by their length.
  const double length = v.length();
  if (std::fabs(length - 1.0) > kUnitTolerance)
    format.repair(OdString().format(L"the vector %d is %.17g long, not 1; it is scaled to unit length", code,
                                    length));
  return v / length;
}

// A write function can call this twice, since a file has the thickness 39 before the coordinates
// and the normal 210 after them; first selects which one is meant. A zero thickness and the normal
// (0, 0, 1) are left out, and the read functions start from that normal.
void putThicknessAndNormal(Groups& groups, const OdDbDxfFormat& format, double thickness,
                           const OdGeVector3d& normal, bool first)
{
  if (first && thickness != 0.0)
    putNumber(groups, format, 39, thickness);
  if (!first && !isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

double withoutLastBitNoise(double value)
{
  // A few units in the last place: wider would snap genuine digits
  // (233.13010235415598 is no 233.130102354).
  constexpr double kNoise = 16 * std::numeric_limits<double>::epsilon();
  // For 29.999999999999996 the grid value is 30.0, about 3.6e-15 away. The bound is 16 epsilon
  // times the value, about 1.1e-13, so 30.0 is returned. For the longer number above the distance
  // is about 1.6e-10 against 8.3e-13, and it stays. The fmax keeps the bound from shrinking to
  // nothing near zero.
  const double snapped = std::round(value * 1e9) / 1e9;
  return std::fabs(snapped - value) <= kNoise * std::fmax(1.0, std::fabs(value)) ? snapped : value;
}

// 30 degrees read back are written as 30.0, not 29.999999999999996.
double degreesOf(double radians)
{
  return withoutLastBitNoise(radians / kDegree);
}

OdGePoint3d worldPointOfOcs(const OdGeVector3d& normal, const OdGePoint3d& ocsPoint)
{
  return isZAxis(normal) ? ocsPoint : OdGeMatrix3d::planeToWorld(normal) * ocsPoint;
}

OdGePoint3d ocsPointOfWorld(const OdGeVector3d& normal, const OdGePoint3d& worldPoint)
{
  // The Z axis skips both the matrix and the snapping, so the coordinates of flat drawings go out
  // bit for bit.
  if (isZAxis(normal))
    return worldPoint;
  OdGePoint3d point = OdGeMatrix3d::worldToPlane(normal) * worldPoint;
  for (unsigned int i = 0; i < 3; ++i)
    point[i] = withoutLastBitNoise(point[i]);
  return point;
}

} // namespace OdDbDxfParts

namespace
{
using namespace OdDbDxfParts;

// The pattern of the entity readers: readEntityGroup sees each group first, then the Triples, then
// the single codes, and a group that none takes is passed over. Start values stand in for absent
// groups, here (0, 0, 1) for the normal. The points wait for the end of the loop, when all three
// coordinates are in.
void readLine(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbLine& line = static_cast<OdDbLine&>(object);
  Triple start, end, normal;
  normal.v[2] = 1.0;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(line, group, format) || start.take(group, 10) || end.take(group, 11) ||
        normal.take(group, 210))
      continue;
    if (group.code == 39)
      line.setThickness(odDbDxfToDouble(group));
  }
  line.setStartPoint(start.point());
  line.setEndPoint(end.point());
  line.setNormal(unitOf(normal, format, 210));
}

void writeLine(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbLine& line = static_cast<const OdDbLine&>(object);
  writeEntityPart(line, groups, format);
  putMarker(groups, format, "AcDbLine");
  putThicknessAndNormal(groups, format, line.thickness(), line.normal(), true);
  const OdGePoint3d s = line.startPoint(), e = line.endPoint();
  // The ends of a line are world points, so they are written without the plane conversion a
  // circle's centre needs, whatever the normal.
  putPoint(groups, format, 10, s.x, s.y, s.z);
  putPoint(groups, format, 11, e.x, e.y, e.z);
  putThicknessAndNormal(groups, format, line.thickness(), line.normal(), false);
}

void readPoint(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbPoint& point = static_cast<OdDbPoint&>(object);
  Triple position, normal;
  normal.v[2] = 1.0;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(point, group, format) || position.take(group, 10) || normal.take(group, 210))
      continue;
    if (group.code == 39)
      point.setThickness(odDbDxfToDouble(group));
  }
  point.setPosition(position.point());
  point.setNormal(unitOf(normal, format, 210));
}

void writePoint(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbPoint& point = static_cast<const OdDbPoint&>(object);
  writeEntityPart(point, groups, format);
  putMarker(groups, format, "AcDbPoint");
  const OdGePoint3d p = point.position();
  putPoint(groups, format, 10, p.x, p.y, p.z);
  putThicknessAndNormal(groups, format, point.thickness(), point.normal(), true);
  putThicknessAndNormal(groups, format, point.thickness(), point.normal(), false);
}

// Centre, radius, thickness and normal, which circles and arcs share.
struct CircleGroups
{
  // The constructor makes the normal (0, 0, 1), so a record without 210 lies parallel to the world
  // XY plane. Its zero start would count as a repair in unitOf.
  Triple center, normal;
  double radius = 0.0;
  CircleGroups() { normal.v[2] = 1.0; }

  bool take(const OdDxfGroupView& group)
  {
    if (center.take(group, 10) || normal.take(group, 210))
      return true;
    if (group.code != 40)
      return false;
    radius = odDbDxfToDouble(group);
    return true;
  }
};

void putCircle(Groups& groups, const OdDbDxfFormat& format, const OdGePoint3d& c, double radius,
               const OdGeVector3d& normal)
{
  putMarker(groups, format, "AcDbCircle");
  // The centre is given in the normal's own plane (OCS).
  const OdGePoint3d center = ocsPointOfWorld(normal, c);
  putPoint(groups, format, 10, center.x, center.y, center.z);
  putNumber(groups, format, 40, radius);
  putThicknessAndNormal(groups, format, 0.0, normal, false);
}

void readCircle(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbCircle& circle = static_cast<OdDbCircle&>(object);
  CircleGroups values;
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(circle, group, format))
      values.take(group);
  // The normal must be set before the centre, whose conversion to world coordinates uses it. In
  // the file 210 may come after 10, so both wait for the end of the loop.
  circle.setNormal(unitOf(values.normal, format, 210));
  circle.setCenter(worldPointOfOcs(circle.normal(), values.center.point()));
  circle.setRadius(values.radius);
}

void writeCircle(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbCircle& circle = static_cast<const OdDbCircle&>(object);
  writeEntityPart(circle, groups, format);
  putCircle(groups, format, circle.center(), circle.radius(), circle.normal());
}

void readArc(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbArc& arc = static_cast<OdDbArc&>(object);
  CircleGroups values;
  double angles[2] = {0.0, 0.0};
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(arc, group, format) || values.take(group))
      continue;
    // The codes index the array as 0 and 1, and 90 degrees becomes about 1.5708 radians. An angle
    // the record lacks stays 0.
    if (group.code == 50 || group.code == 51)
      angles[group.code - 50] = odDbDxfToDouble(group) * kDegree;
  }
  arc.setNormal(unitOf(values.normal, format, 210));
  arc.setCenter(worldPointOfOcs(arc.normal(), values.center.point()));
  arc.setRadius(values.radius);
  arc.setStartAngle(angles[0]);
  arc.setEndAngle(angles[1]);
}

void writeArc(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbArc& arc = static_cast<const OdDbArc&>(object);
  writeEntityPart(arc, groups, format);
  // An arc has two subclass parts: the circle's values under AcDbCircle, then the angles alone
  // under AcDbArc.
  putCircle(groups, format, arc.center(), arc.radius(), arc.normal());
  putMarker(groups, format, "AcDbArc");
  putNumber(groups, format, 50, degreesOf(arc.startAngle()));
  putNumber(groups, format, 51, degreesOf(arc.endAngle()));
}

// The file's ellipse in the form the entity holds: the major axis in the
// plane of the normal (writers round it out of the plane, as they do unit
// vectors), and no longer than the minor one. A ratio above 1 is the same
// ellipse with the axes swapped and the parameters a quarter turn back.
void normaliseEllipse(const OdGeVector3d& normal, OdGeVector3d& axis, double& ratio, double params[2],
                      const OdDbDxfFormat& format)
{
  // The normal has unit length, so off is how far the axis reaches along it. Up to 1e-5 of the
  // axis length goes unreported, but the projection is made in every case.
  const double off = normal.dotProduct(axis);
  if (std::fabs(off) > 1e-5 * axis.length())
    format.repair(L"the major axis 11 leaves the plane of the normal; its projection is taken");
  axis -= normal * off;
  if (ratio <= 1.0)
    return;
  // The axis is changed before the ratio, as both need the old ratio. With axis (1, 0, 0), normal
  // (0, 0, 1) and ratio 2 the new axis is (0, 2, 0) and the ratio 0.5. The old parameter 0, the
  // point (1, 0, 0), becomes 1.5 pi, which gives the same point on the new axes.
  axis = normal.crossProduct(axis) * ratio;
  ratio = 1.0 / ratio;
  // Three quarters on rather than one back keeps the end after the start.
  for (int i = 0; i < 2; ++i)
    params[i] += 1.5 * 3.14159265358979323846;
}

void readEllipse(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbEllipse& ellipse = static_cast<OdDbEllipse&>(object);
  Triple center, major, normal;
  normal.v[2] = 1.0;
  // Without 41 and 42 the ellipse makes a full turn. These parameters are radians in the file too,
  // so they take no degree factor as an arc's angles do.
  double ratio = 1.0, params[2] = {0.0, 2.0 * 3.14159265358979323846};
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(ellipse, group, format) || center.take(group, 10) || major.take(group, 11) ||
        normal.take(group, 210))
      continue;
    if (group.code == 40)
      ratio = odDbDxfToDouble(group);
    else if (group.code == 41 || group.code == 42)
      params[group.code - 41] = odDbDxfToDouble(group);
  }
  const OdGeVector3d unitNormal = unitOf(normal, format, 210);
  OdGeVector3d axis = major.vector();
  normaliseEllipse(unitNormal, axis, ratio, params, format);
  // Unlike a circle's, the centre is in world coordinates and goes in as read. Values that set
  // refuses throw even in a read with a sink.
  if (ellipse.set(center.point(), unitNormal, axis, ratio) != eOk)
    throw OdError(eDxfSyntax, L"DXF ELLIPSE: the axes, normal or ratio make no ellipse");
  ellipse.setStartParam(params[0]);
  ellipse.setEndParam(params[1]);
}

void writeEllipse(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbEllipse& ellipse = static_cast<const OdDbEllipse&>(object);
  writeEntityPart(ellipse, groups, format);
  putMarker(groups, format, "AcDbEllipse");
  const OdGePoint3d c = ellipse.center();
  const OdGeVector3d major = ellipse.majorAxis(), normal = ellipse.normal();
  putPoint(groups, format, 10, c.x, c.y, c.z);
  putPoint(groups, format, 11, major.x, major.y, major.z);
  putThicknessAndNormal(groups, format, 0.0, normal, false);
  putNumber(groups, format, 40, ellipse.radiusRatio());
  double start = 0.0, end = 0.0;
  ellipse.getStartParam(start);
  ellipse.getEndParam(end);
  putNumber(groups, format, 41, start);
  putNumber(groups, format, 42, end);
}

// Serves all the table record rows of kMappers. Only the name is taken; the other groups leave the
// object as it is.
void readRecord(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  for (const OdDxfGroupView& group : groups)
    if (group.code == 2)
      static_cast<OdDbSymbolTableRecord&>(object).setName(format.decode(group.value));
}

template <const char* Marker>
void writeRecord(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  putMarker(groups, format, "AcDbSymbolTableRecord");
  putMarker(groups, format, Marker);
  put(groups, 2, format.encode(static_cast<const OdDbSymbolTableRecord&>(object).getName()));
}

// Named arrays because a string literal cannot be a template argument; writeRecord takes the
// marker that way so that each instance has the plain signature a row stores.
constexpr char kVportMarker[] = "AcDbViewportTableRecord";
constexpr char kLayerMarker[] = "AcDbLayerTableRecord";
constexpr char kStyleMarker[] = "AcDbTextStyleTableRecord";
constexpr char kViewMarker[] = "AcDbViewTableRecord";
constexpr char kUcsMarker[] = "AcDbUCSTableRecord";
constexpr char kAppidMarker[] = "AcDbRegAppTableRecord";
constexpr char kBlockMarker[] = "AcDbBlockTableRecord";

void writeBlockRecord(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  writeRecord<kBlockMarker>(object, groups, format);
  // The link to the layout is written for records of the writer's own only.
  const OdDbObjectId layoutId = static_cast<const OdDbBlockTableRecord&>(object).getLayoutId();
  if (format.hasSubclasses() && !layoutId.isNull())
    put(groups, 340, odDbDxfHandle(layoutId.getHandle()));
}

#define ODDB_DXF_RECORD(NAME, CLASS, MARKER) {NAME, &CLASS::desc, false, {2}, &readRecord, &writeRecord<MARKER>}

// The flag is true for the entity rows and false for the table records. The codes are those the
// read function takes itself, without the style codes that readEntityGroup takes for every entity.
const OdDbDxfMapper kMappers[] = {
  {"LINE", &OdDbLine::desc, true, {8, 62, 39, 10, 20, 30, 11, 21, 31, 210, 220, 230}, &readLine, &writeLine},
  {"POINT", &OdDbPoint::desc, true, {8, 62, 39, 10, 20, 30, 210, 220, 230}, &readPoint, &writePoint},
  {"CIRCLE", &OdDbCircle::desc, true, {8, 62, 10, 20, 30, 40, 210, 220, 230}, &readCircle, &writeCircle},
  {"ARC", &OdDbArc::desc, true, {8, 62, 10, 20, 30, 40, 50, 51, 210, 220, 230}, &readArc, &writeArc},
  {"ELLIPSE", &OdDbEllipse::desc, true, {8, 62, 10, 20, 30, 11, 21, 31, 210, 220, 230, 40, 41, 42},
   &readEllipse, &writeEllipse},
  ODDB_DXF_RECORD("VPORT", OdDbViewportTableRecord, kVportMarker),
  ODDB_DXF_RECORD("LAYER", OdDbLayerTableRecord, kLayerMarker),
  ODDB_DXF_RECORD("STYLE", OdDbTextStyleTableRecord, kStyleMarker),
  ODDB_DXF_RECORD("VIEW", OdDbViewTableRecord, kViewMarker),
  ODDB_DXF_RECORD("UCS", OdDbUCSTableRecord, kUcsMarker),
  ODDB_DXF_RECORD("APPID", OdDbRegAppTableRecord, kAppidMarker),
  {"BLOCK_RECORD", &OdDbBlockTableRecord::desc, false, {2}, &readRecord, &writeBlockRecord},
};
#undef ODDB_DXF_RECORD
} // namespace

namespace
{
// The first mapper of this file's, the layout mappers', the group mappers'
// and the hatch mappers' that fits.
template <class Fits>
const OdDbDxfMapper* findMapper(const Fits& fits)
{
  // The counts must be filled before the array below copies them. The tables are searched in order
  // and the first fit wins, so an entry of this file's goes before one of the others. Null means
  // that none of the four has a fit.
  std::size_t layoutCount = 0, groupCount = 0, hatchCount = 0;
  const OdDbDxfMapper* pLayoutMappers = odDbDxfLayoutMappers(layoutCount);
  const OdDbDxfMapper* pGroupMappers = odDbDxfGroupMappers(groupCount);
  const OdDbDxfMapper* pHatchMappers = odDbDxfHatchMappers(hatchCount);
  const std::pair<const OdDbDxfMapper*, std::size_t> tables[] = {{kMappers, std::size(kMappers)},
                                                                 {pLayoutMappers, layoutCount},
                                                                 {pGroupMappers, groupCount},
                                                                 {pHatchMappers, hatchCount}};
  for (const auto& [pMappers, count] : tables)
    for (std::size_t i = 0; i < count; ++i)
      if (fits(pMappers[i]))
        return &pMappers[i];
  return nullptr;
}
} // namespace

// Names are compared exactly, case included. The later lookups are asked only after a miss, and
// the answer of the last is passed on as it is.
const OdDbDxfMapper* odDbDxfMapperOfName(std::string_view dxfName)
{
  if (const OdDbDxfMapper* pMapper =
        findMapper([dxfName](const OdDbDxfMapper& mapper) { return dxfName == mapper.dxfName; }))
    return pMapper;
  if (const OdDbDxfMapper* pMapper = odDbDxfCurveMapperOfName(dxfName))
    return pMapper;
  if (const OdDbDxfMapper* pMapper = odDbDxfTextMapperOfName(dxfName))
    return pMapper;
  return odDbDxfReferenceMapperOfName(dxfName);
}

// findMapper is given the class itself, not its bases, so an object of a derived class does not
// fit the row of its base. The order is that of the lookup by name.
const OdDbDxfMapper* odDbDxfMapperOfClass(const OdRxClass* pClass)
{
  if (const OdDbDxfMapper* pMapper =
        findMapper([pClass](const OdDbDxfMapper& mapper) { return pClass == mapper.desc(); }))
    return pMapper;
  if (const OdDbDxfMapper* pMapper = odDbDxfCurveMapperOfClass(pClass))
    return pMapper;
  if (const OdDbDxfMapper* pMapper = odDbDxfTextMapperOfClass(pClass))
    return pMapper;
  return odDbDxfReferenceMapperOfClass(pClass);
}
