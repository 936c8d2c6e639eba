// The DXF mappers of single-line and multiline text.
#include <cmath>

#include "db/dxf/DbDxfMapperParts.h"
#include "db/entities/DbText.h"
#include "ge/GeMatrix3d.h"

using namespace OdDbDxfParts;

namespace
{
const double kPi = 3.14159265358979323846;
// MTEXT cuts its contents into groups 3 of this many characters, the last
// piece in group 1.
const int kChunk = 250;

// The loop only gathers the position and normal; they are set after it, since groups may come in
// any order and the position depends on the final normal.
void readText(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbText& text = static_cast<OdDbText&>(object);
  Triple position, normal;
  // Without a 210 the text lies in the world XY plane; writeText leaves the group out in that
  // case.
  normal.v[2] = 1.0;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(text, group, format) || position.take(group, 10) || normal.take(group, 210))
      continue;
    switch (group.code)
    {
    case 1: text.setTextString(format.decode(group.value)); break;
    case 40: text.setHeight(odDbDxfToDouble(group)); break;
    case 41: text.setWidthFactor(odDbDxfToDouble(group)); break;
    case 50: text.setRotation(odDbDxfToDouble(group) * kPi / 180.0); break;
    // Codes not modelled pass by here; the writer gives them back from the kept record.
    default: break;
    }
  }
  // The normal must be set before the position, whose conversion reads it back from the text.
  // writeText does the reverse with ocsPointOfWorld.
  text.setNormal(unitOf(normal, format, 210));
  // The insertion point is given in the text's own plane (OCS).
  text.setPosition(worldPointOfOcs(text.normal(), position.point()));
}

void writeText(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbText& text = static_cast<const OdDbText&>(object);
  writeEntityPart(text, groups, format);
  putMarker(groups, format, "AcDbText");
  const OdGePoint3d position = ocsPointOfWorld(text.normal(), text.position());
  putPoint(groups, format, 10, position.x, position.y, position.z);
  putNumber(groups, format, 40, text.height());
  put(groups, 1, format.encode(text.textString()));
  if (text.rotation() != 0.0)
    putNumber(groups, format, 50, text.rotation() * 180.0 / kPi);
  if (text.widthFactor() != 1.0)
    putNumber(groups, format, 41, text.widthFactor());
  const OdGeVector3d normal = text.normal();
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

void readMText(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbMText& text = static_cast<OdDbMText&>(object);
  Triple location, normal, direction;
  normal.v[2] = 1.0;
  // Tells a missing 11, which quietly gives way to the rotation, from one given as 0,0,0, which is
  // reported.
  bool directionGiven = false;
  double rotation = 0.0;
  OdString contents;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(text, group, format) || location.take(group, 10) || normal.take(group, 210))
      continue;
    if (direction.take(group, 11))
    {
      directionGiven = true;
      continue;
    }
    switch (group.code)
    {
    case 1:
    // Pieces are joined in file order, whichever of the two codes they carry, so the closing 1
    // must follow its 3s, as writeMText puts them.
    case 3: contents += format.decode(group.value); break;
    case 40: text.setTextHeight(odDbDxfToDouble(group)); break;
    case 41: text.setWidth(odDbDxfToDouble(group)); break;
    // In degrees, as drawings write it (not radians, as is sometimes said).
    case 50: rotation = odDbDxfToDouble(group) * kPi / 180.0; break;
    case 71:
    {
      // The range is checked on the integer, before the cast to the enum; a value outside it
      // leaves the attachment as it was.
      const long long attachment = odDbDxfToInt(group);
      if (attachment >= OdDbMText::kTopLeft && attachment <= OdDbMText::kBottomRight)
        text.setAttachment(OdDbMText::AttachmentPoint(attachment));
      else
        format.repair(OdString().format(L"the attachment 71 = %lld is none; the top left is taken", attachment));
      break;
    }
    default: break;
    }
  }
  text.setContents(contents);
  text.setNormal(unitOf(normal, format, 210));
  // The direction, when given, wins over the rotation in the plane.
  const OdGeVector3d alongRotation =
    OdGeMatrix3d::planeToWorld(text.normal()) * OdGeVector3d(std::cos(rotation), std::sin(rotation), 0.0);
  OdGeVector3d textDirection = directionGiven ? direction.vector() : alongRotation;
  // Taking away the part along the unit normal leaves what lies in the plane. With normal 0,0,1 a
  // direction 0,0,5 leaves nothing, so a rotation of 90 degrees gives 0,1,0 instead; 3,0,5 leaves
  // 3,0,0 and is accepted.
  if ((textDirection - text.normal() * textDirection.dotProduct(text.normal())).isZeroLength())
  {
    format.repair(L"the direction 11 has no part in the text's plane; the rotation's is taken");
    textDirection = alongRotation;
  }
  text.setDirection(textDirection);
  // Unlike a TEXT's position, the location is taken as a world point, with no conversion from the
  // plane.
  text.setLocation(location.point());
}

void writeMText(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbMText& text = static_cast<const OdDbMText&>(object);
  writeEntityPart(text, groups, format);
  putMarker(groups, format, "AcDbMText");
  const OdGePoint3d location = text.location();
  putPoint(groups, format, 10, location.x, location.y, location.z);
  putNumber(groups, format, 40, text.textHeight());
  putNumber(groups, format, 41, text.width());
  put(groups, 71, std::to_string(int(text.attachment())));
  const OdString contents = text.contents();
  int at = 0;
  // 600 characters give two groups 3 of 250 and a group 1 of 100. Exactly 250 go into group 1
  // alone, and empty contents still write an empty group 1. Pieces are cut before encoding, so an
  // escape is never split.
  for (; contents.getLength() - at > kChunk; at += kChunk)
    put(groups, 3, format.encode(OdString(contents.c_str() + at, kChunk)));
  put(groups, 1, format.encode(OdString(contents.c_str() + at)));
  const OdGeVector3d normal = text.normal();
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
  // The direction is always written and the rotation 50 never, so a rotation that was read comes
  // back as a 11.
  const OdGeVector3d direction = text.direction();
  putPoint(groups, format, 11, direction.x, direction.y, direction.z);
}

// The code lists also tell the writer's merge which kept groups to replace. MTEXT lists 50
// although writeMText never puts it, so a kept 50 is dropped instead of standing beside the 11.
const OdDbDxfMapper kTextMappers[] = {
  {"TEXT", &OdDbText::desc, true, {8, 62, 10, 20, 30, 40, 1, 50, 41, 210, 220, 230}, &readText, &writeText},
  {"MTEXT", &OdDbMText::desc, true, {8, 62, 10, 20, 30, 40, 41, 71, 1, 3, 50, 11, 21, 31, 210, 220, 230},
   &readMText, &writeMText},
};
} // namespace

const OdDbDxfMapper* odDbDxfTextMapperOfName(std::string_view dxfName)
{
  for (const OdDbDxfMapper& mapper : kTextMappers)
    if (dxfName == mapper.dxfName)
      return &mapper;
  return nullptr;
}

const OdDbDxfMapper* odDbDxfTextMapperOfClass(const OdRxClass* pClass)
{
  // Descriptors are compared by address, so a class derived from a listed one finds no mapper.
  for (const OdDbDxfMapper& mapper : kTextMappers)
    if (pClass == mapper.desc())
      return &mapper;
  return nullptr;
}
