// The DXF mappers of regions, 3D solids, bodies, surfaces, meshes, 3D faces
// and 2D solids. A region's, a solid's, a body's or a surface's body is Open
// CASCADE's BRep text in groups 1 (a line) and 3 (the rest of a line longer
// than a group holds) behind a marker line; a surface's
// construction values follow in its class's groups.
#include <sstream>

#include "br/BrBodyPrivate.h"

#include "db/dxf/DbDxfMapperParts.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbBody.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbLoftedSurface.h"
#include "db/entities/DbPlaneSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbSubDMesh.h"
#include "db/entities/DbSweptSurface.h"

using namespace OdDbDxfParts;

// The mappers of the entities with a modeler body: regions, 3D solids,
// bodies and surfaces.
struct OdDbRegionDxf
{
  static void read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void readSolid(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeSolid(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void readBodyEntity(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeBodyEntity(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void readSurface(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeSurface(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);

private:
  template <class T>
  static void readBody(T& entity, const OdDxfRecord& groups, const OdDbDxfFormat& format, const OdChar* kind);
  template <class T>
  static void writeBody(const T& entity, OdDxfGroups& groups, const OdDbDxfFormat& format);
};

namespace
{
constexpr char kBodyMarker[] = "HALDEMOR-SDK-BREP";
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

// The place of a surface's own marker: its class's values follow it.
std::size_t surfacePartOf(const OdDxfRecord& groups)
{
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (groups[i].code == 100 && groups[i].value == "AcDbSurface")
      return i;
  return groups.size();
}

OdDbSweepOptions::AlignOption alignOf(const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  const long long value = odDbDxfToInt(group);
  if (value >= OdDbSweepOptions::kNoAlignment && value <= OdDbSweepOptions::kTranslatePathToSweepEntity)
    return OdDbSweepOptions::AlignOption(value);
  format.repair(L"a sweep alignment that names none; the profile is aligned to the path");
  return OdDbSweepOptions::kAlignSweepEntityToPath;
}

// A matrix of 16 values that other programs require in a surface's record:
// the identity, since the modeler keeps its profiles where they lie.
void putIdentity(Groups& groups, const OdDbDxfFormat& format, int code)
{
  for (int i = 0; i < 16; ++i)
    putNumber(groups, format, code, i % 5 == 0 ? 1.0 : 0.0);
}

// A mesh's lists as a file gives them: each count group, then its items.
struct MeshLists
{
  OdGePoint3dArray vertices;
  OdInt32Array faces, edges;
  OdGeDoubleArray creases;
  long long vertexCount = 0, faceSize = 0, edgeCount = 0, creaseCount = 0;
  OdInt32 level = 0;
};

// Where a group 90 goes: the face list, then the edge list, then the
// count of overrides, which is not modelled.
void takeMeshItem(MeshLists& lists, int list, const OdDxfGroupView& group)
{
  const OdInt32 value = OdInt32(odDbDxfToInt(group));
  if (list == 93)
    lists.faces.append(value);
  else if (list == 94)
    lists.edges.append(value);
}

void readMesh(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbSubDMesh& mesh = static_cast<OdDbSubDMesh&>(object);
  MeshLists lists;
  int list = 0;
  Triple vertex;
  const auto flushVertex = [&] {
    lists.vertices.append(vertex.point());
    vertex = Triple();
  };
  bool vertexOpen = false;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(mesh, group, format))
      continue;
    if (group.code == 10 && vertexOpen)
      flushVertex();
    if (vertex.take(group, 10))
    {
      vertexOpen = true;
      continue;
    }
    switch (group.code)
    {
    case 91: lists.level = OdInt32(odDbDxfToInt(group)); break;
    case 92: lists.vertexCount = odDbDxfToInt(group); break;
    case 93: lists.faceSize = odDbDxfToInt(group); list = 93; break;
    case 94: lists.edgeCount = odDbDxfToInt(group); list = 94; break;
    case 95: lists.creaseCount = odDbDxfToInt(group); list = 95; break;
    case 90: takeMeshItem(lists, list, group); break;
    case 140: lists.creases.append(odDbDxfToDouble(group)); break;
    default: break;
    }
    // A 90 after the edge list is the override count.
    if (list == 94 && (long long)lists.edges.size() >= 2 * lists.edgeCount)
      list = 0;
  }
  if (vertexOpen)
    flushVertex();
  const bool counted = lists.vertexCount == (long long)lists.vertices.size() &&
                       lists.faceSize == (long long)lists.faces.size() &&
                       2 * lists.edgeCount == (long long)lists.edges.size() &&
                       lists.creaseCount == (long long)lists.creases.size();
  // Indices a file gives are checked before any is used.
  if (!counted || mesh.setSubDMesh(lists.vertices, lists.faces, lists.level) != eOk ||
      mesh.setCreases(lists.edges, lists.creases) != eOk)
  {
    mesh.setSubDMesh(OdGePoint3dArray(), OdInt32Array(), 0);
    throw OdError(eDxfSyntax, L"the mesh's lists do not agree with their counts or name vertices it lacks; "
                              L"the mesh is left empty");
  }
}

void writeMesh(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbSubDMesh& mesh = static_cast<const OdDbSubDMesh&>(object);
  writeEntityPart(mesh, groups, format);
  putMarker(groups, format, "AcDbSubDMesh");
  OdGePoint3dArray vertices;
  OdInt32Array faces, edges;
  OdGeDoubleArray creases;
  OdInt32 level = 0;
  mesh.getVertices(vertices);
  mesh.getFaceArray(faces);
  mesh.getEdgeArray(edges);
  mesh.getCreases(creases);
  mesh.subDLevel(level);
  put(groups, 71, "2");
  put(groups, 72, "0");
  put(groups, 91, std::to_string(level));
  put(groups, 92, std::to_string(vertices.size()));
  for (const OdGePoint3d& p : vertices)
    putPoint(groups, format, 10, p.x, p.y, p.z);
  put(groups, 93, std::to_string(faces.size()));
  for (const OdInt32 item : faces)
    put(groups, 90, std::to_string(item));
  put(groups, 94, std::to_string(edges.size() / 2));
  for (const OdInt32 item : edges)
    put(groups, 90, std::to_string(item));
  put(groups, 95, std::to_string(creases.size()));
  for (const double crease : creases)
    putNumber(groups, format, 140, crease);
  // No overrides.
  put(groups, 90, "0");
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

void OdDbRegionDxf::readBodyEntity(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  readBody(static_cast<OdDbBody&>(object), groups, format, L"body");
}

void OdDbRegionDxf::writeBodyEntity(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  writeBody(static_cast<const OdDbBody&>(object), groups, format);
}

void OdDbRegionDxf::readSurface(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  const std::size_t at = surfacePartOf(groups);
  Triple first, second;
  for (std::size_t i = at; i < groups.size(); ++i)
  {
    const OdDxfGroupView& group = groups[i];
    if (first.take(group, 10) || second.take(group, 11))
      continue;
    if (OdDbExtrudedSurface* pExtruded = dynamic_cast<OdDbExtrudedSurface*>(&object))
    {
      if (group.code == 42)
        pExtruded->m_options.setDraftAngle(odDbDxfToDouble(group));
      else if (group.code == 48)
        pExtruded->m_scaleFactor = odDbDxfToDouble(group);
      else if (group.code == 70)
        pExtruded->m_options.setAlign(alignOf(group, format));
    }
    else if (OdDbSweptSurface* pSwept = dynamic_cast<OdDbSweptSurface*>(&object))
    {
      if (group.code == 42)
        pSwept->m_options.setDraftAngle(odDbDxfToDouble(group));
      else if (group.code == 48)
        pSwept->m_scaleFactor = odDbDxfToDouble(group);
      else if (group.code == 70)
        pSwept->m_options.setAlign(alignOf(group, format));
    }
    else if (OdDbRevolvedSurface* pRevolved = dynamic_cast<OdDbRevolvedSurface*>(&object))
    {
      if (group.code == 40)
        pRevolved->m_revAngle = odDbDxfToDouble(group);
      else if (group.code == 41)
        pRevolved->m_startAngle = odDbDxfToDouble(group);
      else if (group.code == 43)
        pRevolved->m_options.setDraftAngle(odDbDxfToDouble(group));
      else if (group.code == 46)
        pRevolved->m_options.setTwistAngle(odDbDxfToDouble(group));
    }
    else if (OdDbLoftedSurface* pLofted = dynamic_cast<OdDbLoftedSurface*>(&object))
    {
      if (group.code == 296)
        pLofted->m_options.setRuled(odDbDxfToInt(group) != 0);
      else if (group.code == 70)
        pLofted->m_normalKind = int(odDbDxfToInt(group));
    }
  }
  if (OdDbExtrudedSurface* pExtruded = dynamic_cast<OdDbExtrudedSurface*>(&object))
    pExtruded->m_sweepVec = first.vector();
  if (OdDbRevolvedSurface* pRevolved = dynamic_cast<OdDbRevolvedSurface*>(&object))
  {
    pRevolved->m_axisPnt = first.point();
    pRevolved->m_axisVec = unitOf(second, format, 11);
  }
  const OdDxfRecord bodyPart(groups.begin(), groups.begin() + std::ptrdiff_t(at));
  readBody(static_cast<OdDbSurface&>(object), bodyPart, format, L"surface");
}

void OdDbRegionDxf::writeSurface(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  writeBody(static_cast<const OdDbSurface&>(object), groups, format);
  putMarker(groups, format, "AcDbSurface");
  if (const OdDbExtrudedSurface* pExtruded = dynamic_cast<const OdDbExtrudedSurface*>(&object))
  {
    putMarker(groups, format, "AcDbExtrudedSurface");
    const OdGeVector3d& v = pExtruded->m_sweepVec;
    putPoint(groups, format, 10, v.x, v.y, v.z);
    putIdentity(groups, format, 40);
    putNumber(groups, format, 42, pExtruded->m_options.draftAngle());
    putNumber(groups, format, 48, pExtruded->m_scaleFactor);
    putIdentity(groups, format, 46);
    putIdentity(groups, format, 47);
    put(groups, 70, std::to_string(int(pExtruded->m_options.align())));
  }
  else if (const OdDbSweptSurface* pSwept = dynamic_cast<const OdDbSweptSurface*>(&object))
  {
    putMarker(groups, format, "AcDbSweptSurface");
    putIdentity(groups, format, 40);
    putIdentity(groups, format, 41);
    putNumber(groups, format, 42, pSwept->m_options.draftAngle());
    putNumber(groups, format, 48, pSwept->m_scaleFactor);
    putIdentity(groups, format, 46);
    putIdentity(groups, format, 47);
    put(groups, 70, std::to_string(int(pSwept->m_options.align())));
  }
  else if (const OdDbRevolvedSurface* pRevolved = dynamic_cast<const OdDbRevolvedSurface*>(&object))
  {
    putMarker(groups, format, "AcDbRevolvedSurface");
    const OdGePoint3d& p = pRevolved->m_axisPnt;
    const OdGeVector3d& v = pRevolved->m_axisVec;
    putPoint(groups, format, 10, p.x, p.y, p.z);
    putPoint(groups, format, 11, v.x, v.y, v.z);
    putNumber(groups, format, 40, pRevolved->m_revAngle);
    putNumber(groups, format, 41, pRevolved->m_startAngle);
    putIdentity(groups, format, 42);
    putNumber(groups, format, 43, pRevolved->m_options.draftAngle());
    putNumber(groups, format, 46, pRevolved->m_options.twistAngle());
  }
  else if (const OdDbLoftedSurface* pLofted = dynamic_cast<const OdDbLoftedSurface*>(&object))
  {
    putMarker(groups, format, "AcDbLoftedSurface");
    putIdentity(groups, format, 40);
    if (pLofted->m_normalKind >= 0)
      put(groups, 70, std::to_string(pLofted->m_normalKind));
    put(groups, 296, pLofted->m_options.ruled() ? "1" : "0");
  }
  else if (dynamic_cast<const OdDbPlaneSurface*>(&object))
    putMarker(groups, format, "AcDbPlaneSurface");
}

namespace
{
const OdDbDxfMapper kBodyMappers[] = {
  {"REGION", &OdDbRegion::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::read, &OdDbRegionDxf::write},
  {"3DSOLID", &OdDb3dSolid::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSolid, &OdDbRegionDxf::writeSolid},
  {"BODY", &OdDbBody::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readBodyEntity, &OdDbRegionDxf::writeBodyEntity},
  {"SURFACE", &OdDbSurface::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSurface,
   &OdDbRegionDxf::writeSurface},
  {"EXTRUDEDSURFACE", &OdDbExtrudedSurface::desc, true, {8, 62, 70, 1, 3},
   &OdDbRegionDxf::readSurface, &OdDbRegionDxf::writeSurface},
  {"SWEPTSURFACE", &OdDbSweptSurface::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSurface,
   &OdDbRegionDxf::writeSurface},
  {"REVOLVEDSURFACE", &OdDbRevolvedSurface::desc, true, {8, 62, 70, 1, 3},
   &OdDbRegionDxf::readSurface, &OdDbRegionDxf::writeSurface},
  {"LOFTEDSURFACE", &OdDbLoftedSurface::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSurface,
   &OdDbRegionDxf::writeSurface},
  {"PLANESURFACE", &OdDbPlaneSurface::desc, true, {8, 62, 70, 1, 3}, &OdDbRegionDxf::readSurface,
   &OdDbRegionDxf::writeSurface},
  {"MESH", &OdDbSubDMesh::desc, true, {8, 62, 91, 92, 10, 20, 30, 93, 90, 94, 95, 140}, &readMesh, &writeMesh},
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
