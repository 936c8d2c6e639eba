// The DXF mappers of regions, 3D solids, 3D faces and 2D solids. A region's or a solid's body is Open
// CASCADE's BRep text in groups 1 (a line) and 3 (the rest of a line longer
// than a group holds) behind a marker line.
#include <sstream>

#include "br/BrBodyPrivate.h"

#include "db/dxf/DbDxfMapperParts.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSolid.h"

using namespace OdDbDxfParts;

// The mappers of the entities with a modeler body: regions and 3D solids.
struct OdDbRegionDxf
{
  static void read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void readSolid(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeSolid(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);

private:
  template <class T>
  static void readBody(T& entity, const OdDxfRecord& groups, const OdDbDxfFormat& format, const OdChar* kind);
  template <class T>
  static void writeBody(const T& entity, OdDxfGroups& groups, const OdDbDxfFormat& format);
};

namespace
{
constexpr char kBodyMarker[] = "HALDEMOR-STANDIN-BREP";
// The longest value of a group 1 or 3.
constexpr std::size_t kChunk = 255;
constexpr int kModelerVersion = 1;

// The text lines the groups 1 and 3 make.
std::vector<std::string> linesOf(const std::vector<std::pair<int, std::string>>& data)
{
  std::vector<std::string> lines;
  for (const auto& [code, value] : data)
    if (code == 1 || (code == 3 && lines.empty()))
      lines.push_back(value);
    else if (code == 3)
      lines.back() += value;
  return lines;
}

void putLine(Groups& groups, const std::string& line)
{
  put(groups, 1, line.substr(0, kChunk));
  for (std::size_t at = kChunk; at < line.size(); at += kChunk)
    put(groups, 3, line.substr(at, kChunk));
}

std::shared_ptr<const OdBrBody> bodyOf(const std::vector<std::string>& lines)
{
  std::string text;
  for (std::size_t i = 1; i < lines.size(); ++i)
    text += lines[i] + '\n';
  return OdBrBody::ofText(text);
}

void readFace(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbFace& face = static_cast<OdDbFace&>(object);
  Triple corners[4];
  int hidden = 0;
  bool fourthGiven = false;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(face, group, format))
      continue;
    if (group.code == 70)
      hidden = int(odDbDxfToInt(group));
    for (int i = 0; i < 4; ++i)
      if (corners[i].take(group, 10 + i))
        fourthGiven = fourthGiven || i == 3;
  }
  // A file without the fourth corner makes a triangle.
  if (!fourthGiven)
    corners[3] = corners[2];
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    face.setVertexAt(i, corners[i].point());
    if ((hidden & (1 << i)) != 0)
      face.makeEdgeInvisibleAt(i);
    else
      face.makeEdgeVisibleAt(i);
  }
}

void writeFace(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbFace& face = static_cast<const OdDbFace&>(object);
  writeEntityPart(face, groups, format);
  putMarker(groups, format, "AcDbFace");
  int hidden = 0;
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    OdGePoint3d corner;
    bool visible = true;
    face.getVertexAt(i, corner);
    face.isEdgeVisibleAt(i, visible);
    putPoint(groups, format, 10 + i, corner.x, corner.y, corner.z);
    hidden |= visible ? 0 : 1 << i;
  }
  if (hidden != 0)
    put(groups, 70, std::to_string(hidden));
}

// A 2D solid's corners are in the plane of its normal (its OCS); a file
// without the fourth corner makes a triangle.
void readSolid2d(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbSolid& solid = static_cast<OdDbSolid&>(object);
  Triple corners[4], normal;
  normal.v[2] = 1.0;
  bool fourthGiven = false;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(solid, group, format) || normal.take(group, 210))
      continue;
    if (group.code == 39)
      solid.setThickness(odDbDxfToDouble(group));
    for (int i = 0; i < 4; ++i)
      if (corners[i].take(group, 10 + i))
        fourthGiven = fourthGiven || i == 3;
  }
  if (!fourthGiven)
    corners[3] = corners[2];
  solid.setNormal(unitOf(normal, format, 210));
  for (OdUInt16 i = 0; i < 4; ++i)
    solid.setPointAt(i, worldPointOfOcs(solid.normal(), corners[i].point()));
}

void writeSolid2d(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbSolid& solid = static_cast<const OdDbSolid&>(object);
  writeEntityPart(solid, groups, format);
  putMarker(groups, format, "AcDbTrace");
  for (OdUInt16 i = 0; i < 4; ++i)
  {
    OdGePoint3d corner;
    solid.getPointAt(i, corner);
    corner = ocsPointOfWorld(solid.normal(), corner);
    putPoint(groups, format, 10 + i, corner.x, corner.y, corner.z);
  }
  if (solid.thickness() != 0.0)
    putNumber(groups, format, 39, solid.thickness());
  const OdGeVector3d normal = solid.normal();
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}
} // namespace

template <class T>
void OdDbRegionDxf::readBody(T& entity, const OdDxfRecord& groups, const OdDbDxfFormat& format, const OdChar* kind)
{
  std::vector<std::pair<int, std::string>> data;
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(entity, group, format) && (group.code == 1 || group.code == 3 || group.code == 70))
      data.emplace_back(group.code, std::string(group.value));
  entity.m_pBody.reset();
  entity.m_foreignData.clear();
  const std::vector<std::string> lines = linesOf(data);
  if (lines.empty())
    return;
  if (lines.front() == kBodyMarker)
  {
    entity.m_pBody = bodyOf(lines);
    if (entity.m_pBody)
      return;
  }
  // Kept as read, so that it is written back unchanged.
  entity.m_foreignData = std::move(data);
  if (lines.front() == kBodyMarker)
    throw OdError(eDxfSyntax, OdString(L"the BRep text of the ") + kind + L" holds no shape");
  if (format.notice)
    format.notice(OdString(L"DXF ") + OdString(kind).makeUpper() + L" " + entity.getDbHandle().ascii() +
                  L": the body is of another modeler; it is kept but not read, the " + kind + L" has no body");
}

template <class T>
void OdDbRegionDxf::writeBody(const T& entity, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  writeEntityPart(entity, groups, format);
  putMarker(groups, format, "AcDbModelerGeometry");
  if (entity.hasForeignBody())
  {
    for (const auto& [code, value] : entity.m_foreignData)
      put(groups, code, value);
    return;
  }
  put(groups, 70, std::to_string(kModelerVersion));
  if (!entity.m_pBody)
    return;
  putLine(groups, kBodyMarker);
  std::istringstream text(entity.m_pBody->text());
  for (std::string line; std::getline(text, line);)
    putLine(groups, line);
}

void OdDbRegionDxf::read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  readBody(static_cast<OdDbRegion&>(object), groups, format, L"region");
}

void OdDbRegionDxf::write(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  writeBody(static_cast<const OdDbRegion&>(object), groups, format);
}

void OdDbRegionDxf::readSolid(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  readBody(static_cast<OdDb3dSolid&>(object), groups, format, L"3dsolid");
}

void OdDbRegionDxf::writeSolid(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  writeBody(static_cast<const OdDb3dSolid&>(object), groups, format);
}

namespace
{
const OdDbDxfMapper kBodyMappers[] = {
  {"REGION", &OdDbRegion::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::read, &OdDbRegionDxf::write},
  {"3DSOLID", &OdDb3dSolid::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSolid, &OdDbRegionDxf::writeSolid},
  {"3DFACE", &OdDbFace::desc, true, {8, 62, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 70}, &readFace,
   &writeFace},
  {"SOLID", &OdDbSolid::desc, true, {8, 62, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 39, 210, 220, 230},
   &readSolid2d, &writeSolid2d},
};
} // namespace

const OdDbDxfMapper* odDbDxfBodyMapperOfName(std::string_view dxfName)
{
  for (const OdDbDxfMapper& mapper : kBodyMappers)
    if (dxfName == mapper.dxfName)
      return &mapper;
  return nullptr;
}

const OdDbDxfMapper* odDbDxfBodyMapperOfClass(const OdRxClass* pClass)
{
  for (const OdDbDxfMapper& mapper : kBodyMappers)
    if (pClass == mapper.desc())
      return &mapper;
  return nullptr;
}
