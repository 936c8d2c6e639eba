// Writes a database as DXF. Objects read from a file give back the groups
// their model leaves out: the writer walks the kept record and puts the
// object's present values in the places of the groups it models.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <cstring>
#include <unordered_set>

#include "db/DbBlockTableRecord.h"
#include "db/DbDictionary.h"
#include "db/DbDxfExtras.h"
#include "db/DbDxfIo.h"
#include "db/DbDxfKeep.h"
#include "db/DbDxfMapperKit.h"
#include "db/DbDxfMappers.h"
#include "db/DbDxfReferenceMappers.h"
#include "db/DbDxfProxy.h"
#include "db/DbDxfVersion.h"
#include "db/DbDimStyleTableRecord.h"
#include "db/DbSymbolTable.h"
#include "db/DbSymbolTableRecord.h"
#include "root/OdCharMapper.h"

namespace
{
// Pairs a table's DXF name with the database getter of its id, so that one loop serves every kind
// in kTables.
struct TableKind
{
  const char* name;
  OdDbObjectId (OdDbDatabase::*tableId)() const;
};

// The order ezdxf and most programs write.
const TableKind kTables[] = {
  {"VPORT", &OdDbDatabase::getViewportTableId},   {"LTYPE", &OdDbDatabase::getLinetypeTableId},
  {"LAYER", &OdDbDatabase::getLayerTableId},      {"STYLE", &OdDbDatabase::getTextStyleTableId},
  {"VIEW", &OdDbDatabase::getViewTableId},        {"UCS", &OdDbDatabase::getUCSTableId},
  {"APPID", &OdDbDatabase::getRegAppTableId},     {"DIMSTYLE", &OdDbDatabase::getDimStyleTableId},
  {"BLOCK_RECORD", &OdDbDatabase::getBlockTableId}};

// The order for a drawing that was not read from a file; write() leaves OBJECTS out when the
// format has no subclasses.
const char* const kStandardSections[] = {"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};

using OdDbDxfKit::sameValue;

// Dictionary entries may be soft (350) or hard (360) owned; one slot.
int slotOf(int code)
{
  // Folds 360 onto 350, so a kept 360 entry can take a present group that writeObject() made as
  // 350. merged() writes the kept code, so the entry stays a 360.
  return code == 360 ? 350 : code;
}

// False for an empty list, which is how putProxy() has a record's data groups copied unchanged.
bool isModelled(const std::initializer_list<int>& modelled, int code)
{
  for (const int known : modelled)
    if (slotOf(known) == slotOf(code))
      return true;
  return false;
}

// The kept record with the present values of the modelled groups; present
// groups without a kept place go before the xdata.
OdDxfGroups merged(const OdDxfGroups& kept, const OdDxfGroups& present,
                   const std::initializer_list<int>& modelled, const char* type, const std::string& handle,
                   const std::string& owner)
{
  // Marks the present groups that have found a place, so that each is used once; flush() writes
  // the modelled ones still unmarked.
  std::vector<bool> taken(present.size(), false);
  OdDxfGroups out;
  out.reserve(kept.size() + 4);
  // A code two subclasses use (a layout's 1 and 70) takes the present group
  // of the same subclass; one of a subclass the kept record lacks takes any.
  std::vector<const std::string*> presentMarkers(present.size(), nullptr);
  // Each present group points to the latest 100 group at or before it, or to null ahead of the
  // first. The pointers lead into `present`, which must stay unchanged while they are used.
  const std::string* pMarker = nullptr;
  for (std::size_t i = 0; i < present.size(); ++i)
    presentMarkers[i] = pMarker = present[i].code == 100 ? &present[i].value : pMarker;
  std::vector<bool> markerKept(present.size(), false);
  // Tells whether the kept record has the marker of each present group. Groups under one marker
  // share a pointer, so the first of them does the search and the rest copy its answer; a null
  // marker gives false.
  for (std::size_t i = 0; i < present.size(); ++i)
    markerKept[i] = i > 0 && presentMarkers[i] == presentMarkers[i - 1]
                      ? markerKept[i - 1]
                      : presentMarkers[i] && std::any_of(kept.begin(), kept.end(), [&](const OdDxfGroup& group) {
                          return group.code == 100 && group.value == *presentMarkers[i];
                        });
  const std::string* pKeptMarker = nullptr;
  const auto fits = [&](std::size_t i) {
    const std::string* pPresentMarker = presentMarkers[i];
    // When the kept record has no markers, every present group passes here and is matched by its
    // code alone.
    if (!markerKept[i])
      return true;
    // With kept groups {100 B, 70 5, 100 A, 70 6} and present ones {100 A, 70 1, 100 B, 70 2}, the
    // 70 under B takes 2 and the 70 under A takes 1.
    return pPresentMarker && pKeptMarker ? *pPresentMarker == *pKeptMarker : pPresentMarker == pKeptMarker;
  };
  // Gives the first fitting present group not yet used, or null. Repeated codes therefore pair up
  // in order: the second kept 10 of a polyline takes the second present 10.
  const auto takePresent = [&](int code) -> const OdDxfGroup* {
    for (std::size_t i = 0; i < present.size(); ++i)
      if (!taken[i] && slotOf(present[i].code) == slotOf(code) && fits(i))
      {
        taken[i] = true;
        return &present[i];
      }
    return nullptr;
  };
  bool flushed = false;
  // The test for modelled codes keeps out the present 100 markers, which the code lists of
  // dictionaries and curves do not name.
  const auto flush = [&] {
    for (std::size_t i = 0; i < present.size(); ++i)
      if (!taken[i] && isModelled(modelled, present[i].code))
        out.push_back(present[i]);
    flushed = true;
  };
  int depth = 0;
  bool ownerDone = false, handleDone = false;
  std::size_t index = 0;
  // Each kept group is copied, refreshed or dropped. A modelled group that finds no present
  // partner is dropped, so a polyline cut from five vertices to three loses its last two 10 and 20
  // groups. Where sameValue() agrees the kept text stays, so 2.50 is not rewritten as 2.5.
  for (const OdDxfGroup& group : kept)
  {
    // The handle is one of the two groups after the 0, as the reader takes it.
    const bool handlePlace = ++index <= 3;
    // Tested before the group itself is copied, so that new values land ahead of the first
    // extended data, which must stay at the record's end.
    if (group.code >= 1000 && !flushed)
      flush();
    // Counts open brace lists. Groups inside one are copied as they stand, so a 330 that names a
    // reactor is not taken for the owner.
    if (group.code == 102)
      depth += group.value.compare(0, 1, "{") == 0 ? 1 : -1;
    else if (group.code == 100)
      pKeptMarker = &group.value;
    if (group.code == 0 && type)
      out.push_back({0, type});
    else if ((group.code == 5 || group.code == 105) && handlePlace && !handleDone && !handle.empty())
    {
      // Marked done even when nothing is written, which removes the handle of an object that goes
      // out without one. A later 5 or 105 is copied as data by the next branch.
      handleDone = true;
      if (!odDbDxfIsUnwrittenHandle(odDbDxfToHandle(handle)))
        out.push_back({group.code, handle});
    }
    else if (group.code == 102 || depth > 0 || group.code >= 1000 || group.code == 0 || group.code == 5 ||
             group.code == 105 || group.code == 100)
      out.push_back(group);
    else if (group.code == 330 && !ownerDone)
    {
      // The first 330 outside braces is the owner, and later ones are ordinary data. An empty
      // `owner` keeps the file's text.
      ownerDone = true;
      out.push_back({330, owner.empty() ? group.value : owner});
    }
    else if (!isModelled(modelled, group.code))
      out.push_back(group);
    else if (const OdDxfGroup* pPresent = takePresent(group.code))
      out.push_back({group.code, sameValue(group, *pPresent) ? group.value : pPresent->value});
  }
  // A record without extended data gets its new groups at the very end.
  if (!flushed)
    flush();
  return out;
}
} // namespace

// Builds the whole text in m_out. write() goes through the sections, and the functions for tables,
// blocks, entities and objects find their objects and pass them to writeObject(). That function
// writes a new object from its mapper's groups, and merges those of an object read from a file
// into its kept record. m_seed grows while blocks are written, so the header has to be made after
// the other sections.
class OdDbDxfWriter
{
public:
  OdDbDxfWriter(const OdDbDatabase& db, OdDb::DwgVersion version)
    : m_db(db), m_keep(db.dxfKeep()), m_seed(db.handseed())
  {
    m_format.version = version;
    m_format.codePage = db.getDWGCODEPAGE();
  }

  std::string write();

private:
  void put(int code, std::string_view value);
  void put(const OdDxfGroups& groups);
  void beginSection(const char* name);
  void endSection() { put(0, "ENDSEC"); }

  std::string headerText();
  void writeTables();
  void writeTable(const TableKind& kind);
  void writeBlocks();
  void writeEntitiesOf(const OdDbObjectId& blockId);
  void writeEntities();
  void writeObjects();
  void writeObject(const OdDbObject& object);
  // Of the OBJECTS section: dictionaries, mapped objects and proxies.
  static bool isObjectsRecord(const OdDbObject& object);
  void putProxy(const OdDbObject& object, const OdDxfGroups& groups);

  std::string handleText(const OdDbObjectId& id) const { return odDbDxfHandleOf(id); }
  OdDxfGroups headOf(const OdDbObject& object, const char* dxfName) const;
  OdDxfGroups blockEnd(const OdDbBlockTableRecord& block, bool begin);
  bool isSpace(const OdDbObjectId& id) const
  {
    return id == m_db.getModelSpaceId() || id == m_db.getPaperSpaceId();
  }

  // Held by reference, so the database must outlive the writer.
  const OdDbDatabase& m_db;
  const OdDbDxfKeep& m_keep;
  OdDbDxfFormat m_format;
  // The next handle for a new BLOCK or ENDBLK. It is a copy, so writing leaves the database's own
  // seed as it was.
  OdUInt64 m_seed;
  std::string m_out;
};

void OdDbDxfWriter::put(int code, std::string_view value)
{
  // Codes right-aligned in three columns, as every program writes them.
  char text[8];
  // Code 0 gets two spaces in front, 10 gets one, and a four-digit code such as 1001 gets none.
  const auto result = std::to_chars(text, text + sizeof text, code);
  for (std::ptrdiff_t width = result.ptr - text; width < 3; ++width)
    m_out += ' ';
  m_out.append(text, result.ptr);
  m_out += '\n';
  m_out.append(value);
  m_out += '\n';
}

void OdDbDxfWriter::put(const OdDxfGroups& groups)
{
  for (const OdDxfGroup& group : groups)
    put(group.code, group.value);
}

void OdDbDxfWriter::beginSection(const char* name)
{
  put(0, "SECTION");
  put(2, name);
}

// The opening groups of an object that has no kept record. A dimension style has its handle under
// 105, other objects under 5. Reactors and extension dictionary stand between the handle and the
// owner's 330; without subclasses the head ends at the handle.
OdDxfGroups OdDbDxfWriter::headOf(const OdDbObject& object, const char* dxfName) const
{
  OdDxfGroups head{{0, dxfName}};
  const bool dimStyle = object.isKindOf(OdDbDimStyleTableRecord::desc());
  if (!odDbDxfIsUnwrittenHandle(object.getDbHandle()))
    head.push_back({dimStyle ? 105 : 5, odDbDxfHandle(object.getDbHandle())});
  if (!m_format.hasSubclasses())
    return head;
  odDbDxfPutHeadExtras(object, head, m_format);
  head.push_back({330, handleText(object.ownerId())});
  return head;
}

void OdDbDxfWriter::writeObject(const OdDbObject& object)
{
  if (object.isErased())
    return;
  // Proxies carry their own groups, so they branch off before a mapper is looked for.
  if (object.isKindOf(OdDbDxfProxyEntity::desc()))
    return putProxy(object, static_cast<const OdDbDxfProxyEntity&>(object).dxfGroups());
  if (object.isKindOf(OdDbDxfProxyObject::desc()))
    return putProxy(object, static_cast<const OdDbDxfProxyObject&>(object).dxfGroups());
  // An object that is neither a dictionary nor of a mapped class is left out without an error.
  OdDxfGroups present;
  std::initializer_list<int> modelled;
  const char* dxfName = nullptr;
  // Static because assigning an initializer_list copies a view and not the elements: a braced list
  // assigned straight to `modelled` would be gone by the time merged() reads it.
  static const std::initializer_list<int> kDictionaryCodes = {3, 350, 360};
  if (object.isKindOf(OdDbDictionary::desc()))
  {
    dxfName = "DICTIONARY";
    modelled = kDictionaryCodes;
    present.push_back({100, "AcDbDictionary"});
    const OdDbDictionaryIteratorPtr pEntries =
      static_cast<const OdDbDictionary&>(object).newIterator(OdRx::kDictCollated);
    // Each entry gives a 3 with its name and a 350 with its handle. merged() takes both codes in
    // step, so a name stays with its handle.
    for (; !pEntries->done(); pEntries->next())
    {
      present.push_back({3, m_format.encode(pEntries->name())});
      present.push_back({350, handleText(pEntries->objectId())});
    }
  }
  else if (const OdDbDxfMapper* pMapper = odDbDxfMapperOfClass(object.isA()))
  {
    dxfName = pMapper->dxfName;
    modelled = pMapper->modelled;
    pMapper->write(object, present, m_format);
  }
  else
    return;
  // Objects made after the read, and those of a new drawing, have no kept record: they go out as
  // head, mapper groups and extended data, in that order.
  const auto kept = m_keep.originals.find(static_cast<OdDbStub*>(object.objectId()));
  if (kept == m_keep.originals.end())
  {
    put(headOf(object, dxfName));
    put(present);
    present.clear();
    odDbDxfPutXData(object, present, m_format);
    return put(present);
  }
  OdDxfGroups groups = merged(kept->second, present, modelled, dxfName, odDbDxfHandle(object.getDbHandle()),
                              m_format.hasSubclasses() ? handleText(object.ownerId()) : "");
  // merged() copies brace lists and extended data as they were read, so this step must follow it
  // to bring them up to date.
  odDbDxfReplaceExtras(object, groups, m_format);
  put(groups);
}

void OdDbDxfWriter::putProxy(const OdDbObject& object, const OdDxfGroups& groups)
{
  // The groups as read, but for a handle a lenient read had to change and
  // an owner it could not find.
  const OdUInt64 owner = [&groups] {
    for (const OdDxfGroup& group : groups)
      if (group.code == 330)
        return odDbDxfToHandle(group.value);
    return OdUInt64(0);
  }();
  const bool ownerFound = !owner || !m_db.getOdDbObjectId(owner).isNull();
  // The null type keeps the record's own name in group 0, and the empty lists make merged() copy
  // the data groups. An empty owner leaves the 330 as read.
  OdDxfGroups written = merged(groups, {}, {}, nullptr, odDbDxfHandle(object.getDbHandle()),
                               ownerFound || !m_format.hasSubclasses() ? "" : handleText(object.ownerId()));
  odDbDxfReplaceExtras(object, written, m_format);
  put(written);
}

std::string OdDbDxfWriter::write()
{
  // Kept groups are copied without conversion, so they fit just the version they were read in.
  if (m_keep.fromFile && m_format.version != m_db.originalFileVersion())
    throw OdError(eNotSupported, L"DXF: a drawing is written in the version it was read in");
  if (odDbDxfVersionName(m_format.version).empty())
    throw OdError(eNotSupported, L"DXF: no such version");
  // A file's sections keep their order, and those with a name not handled below are copied from
  // the keep.
  std::vector<std::string> order;
  if (m_keep.fromFile)
    for (const OdDbDxfKeep::Section& section : m_keep.sections)
      order.push_back(section.name);
  else
    for (const char* name : kStandardSections)
      if (m_format.hasSubclasses() || std::strcmp(name, "OBJECTS") != 0)
        order.push_back(name);
  std::size_t headerAt = std::string::npos;
  for (const std::string& name : order)
  {
    if (name == "HEADER")
    {
      // The offset stays valid because later sections are appended. Without a HEADER section it
      // remains npos and no header is written.
      headerAt = m_out.size();
      continue;
    }
    beginSection(name.c_str());
    if (name == "TABLES")
      writeTables();
    else if (name == "BLOCKS")
      writeBlocks();
    else if (name == "ENTITIES")
      writeEntities();
    else if (name == "OBJECTS")
      writeObjects();
    else
      for (const OdDbDxfKeep::Section& section : m_keep.sections)
        if (section.name == name)
          put(section.groups);
    endSection();
  }
  put(0, "EOF");
  // The header last: it tells the seed, which blocks written new raise.
  if (headerAt != std::string::npos)
    m_out.insert(headerAt, headerText());
  // Moves the text out, so a writer serves for one call; odDbWriteDxf() makes a new one each time.
  return std::move(m_out);
}

namespace
{
// What headerText() needs for a system variable: its name with the $, its group code, its present
// value as text and whether that equals the default.
struct ModelledVariable
{
  const char* name;
  int code;
  std::string (*value)(const OdDbDatabase& db);
  bool (*isDefault)(const OdDbDatabase& db);
};

// A type that is not floating goes through int, so a bool gives 0 or 1.
template <class T>
std::string variableText(T value)
{
  return std::is_floating_point<T>::value ? odDbDxfNumber(double(value)) : std::to_string(int(value));
}

// Makes one row for each system variable. The type picks the code: 40 for floating values, 70 for
// the rest. ANGBASE is the exception with 50, chosen because strcmp() returns zero for it. The
// lambdas capture nothing, so they convert to the struct's plain function pointers.
#define ODDB_DXF_HEADER_VAR(NAME, TYPE, DEFAULT, CHECK)                                    \
  {"$" #NAME, std::is_floating_point<TYPE>::value ? (std::strcmp(#NAME, "ANGBASE") ? 40 : 50) : 70, \
   [](const OdDbDatabase& db) { return variableText(db.get##NAME()); },                       \
   [](const OdDbDatabase& db) { return db.get##NAME() == TYPE(DEFAULT); }},
const ModelledVariable kVariables[] = {ODDB_SYSVARS(ODDB_DXF_HEADER_VAR)};
#undef ODDB_DXF_HEADER_VAR
} // namespace

std::string OdDbDxfWriter::headerText()
{
  const std::string version(odDbDxfVersionName(m_format.version));
  const unsigned int ansi = OdCharMapper::acadCpToAnsiCp(m_format.codePage);
  // A code page for which the mapper gives 0 is written as ANSI_1252.
  const std::string codePage = "ANSI_" + std::to_string(ansi ? ansi : 1252);
  // Read after the blocks have drawn on m_seed: from a seed of 30, one new block takes handles 30
  // and 31 and leaves 32 for $HANDSEED.
  const std::string seed = odDbDxfHandle(m_seed);
  std::vector<OdDbDxfKeep::HeaderVariable> variables = m_keep.header;
  // A file's own variables get their present values; variables it lacks are
  // added when they are not at their defaults.
  const auto setVariable = [&variables](const char* name, int code, const std::string& value,
                                        bool needed) {
    for (OdDbDxfKeep::HeaderVariable& variable : variables)
      if (variable.name == name)
      {
        // The test for empty comes first because front() needs a group. An equal value keeps the
        // file's own text.
        if (variable.groups.empty() || !sameValue(variable.groups.front(), {code, value}))
          variable.groups = {{code, value}};
        return;
      }
    if (needed)
      variables.push_back({name, {{code, value}}});
  };
  setVariable("$ACADVER", 1, version, true);
  setVariable("$DWGCODEPAGE", 3, codePage, !m_keep.fromFile);
  for (const ModelledVariable& variable : kVariables)
    setVariable(variable.name, variable.code, variable.value(m_db), !m_keep.fromFile || !variable.isDefault(m_db));
  setVariable("$HANDSEED", 5, seed, !m_keep.fromFile);
  std::string text;
  // put() writes to m_out, so the body is set aside while the header is built there. The second
  // swap restores the body and leaves the header in `text`.
  std::swap(text, m_out);
  beginSection("HEADER");
  for (const OdDbDxfKeep::HeaderVariable& variable : variables)
  {
    put(9, variable.name);
    put(variable.groups);
  }
  endSection();
  std::swap(text, m_out);
  return text;
}

void OdDbDxfWriter::writeTables()
{
  // The file's tables, then those it lacked: all for a new drawing, those
  // that have records (layers its entities named) for a file's.
  std::vector<std::string> order = m_keep.tableOrder;
  // BLOCK_RECORD is left out of formats without subclasses. A new drawing gets its tables even
  // when they are empty.
  for (const TableKind& kind : kTables)
    if (std::find(order.begin(), order.end(), kind.name) == order.end() &&
        (m_format.hasSubclasses() || std::strcmp(kind.name, "BLOCK_RECORD") != 0) &&
        (!m_keep.fromFile || !OdDbSymbolTablePtr((m_db.*(kind.tableId))().safeOpenObject())->newIterator()->done()))
      order.push_back(kind.name);
  for (const std::string& name : order)
  {
    // Looked up before kTables, so a foreign table is copied as kept, with ENDTAB added after it.
    const auto foreign = m_keep.foreignTables.find(name);
    if (foreign != m_keep.foreignTables.end())
    {
      put(foreign->second);
      put(0, "ENDTAB");
      continue;
    }
    for (const TableKind& kind : kTables)
      if (name == kind.name)
        writeTable(kind);
  }
}

void OdDbDxfWriter::writeTable(const TableKind& kind)
{
  const OdDbObjectId tableId = (m_db.*(kind.tableId))();
  const OdDbSymbolTablePtr pTable = tableId.safeOpenObject();
  OdDxfGroups present;
  // Counted in a pass of its own, because group 70 stands ahead of the records.
  int count = 0;
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    ++count;
  present.push_back({70, std::to_string(count)});
  const auto kept = m_keep.originals.find(static_cast<OdDbStub*>(tableId));
  // With 70 the one modelled code and no owner given, the kept head changes in its count and
  // handle and otherwise stays as read.
  if (kept != m_keep.originals.end())
    put(merged(kept->second, present, {70}, "TABLE", odDbDxfHandle(tableId.getHandle()), ""));
  else
  {
    put(0, "TABLE");
    put(2, kind.name);
    if (!odDbDxfIsUnwrittenHandle(tableId.getHandle()))
      put(5, odDbDxfHandle(tableId.getHandle()));
    if (m_format.hasSubclasses())
    {
      put(330, "0");
      put(100, "AcDbSymbolTable");
    }
    put(present);
  }
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    writeObject(*pIt->getRecord());
  put(0, "ENDTAB");
}

// Makes the BLOCK or ENDBLK of a block that has no kept ends. Each call uses up one handle of
// m_seed, so a block takes two.
OdDxfGroups OdDbDxfWriter::blockEnd(const OdDbBlockTableRecord& block, bool begin)
{
  OdDxfGroups groups{{0, begin ? "BLOCK" : "ENDBLK"}, {5, odDbDxfHandle(m_seed++)}};
  if (m_format.hasSubclasses())
    groups.insert(groups.end(), {{330, handleText(block.objectId())}, {100, "AcDbEntity"}});
  groups.push_back({8, "0"});
  if (m_format.hasSubclasses())
    groups.push_back({100, begin ? "AcDbBlockBegin" : "AcDbBlockEnd"});
  if (begin)
  {
    const std::string name = m_format.encode(block.getName());
    groups.insert(groups.end(), {{2, name}, {70, std::to_string(odDbDxfBlockFlags(block))}, {10, "0.0"},
                                 {20, "0.0"}, {30, "0.0"}, {3, name}, {1, m_format.encode(block.pathName())}});
  }
  return groups;
}

void OdDbDxfWriter::writeBlocks()
{
  const OdDbSymbolTablePtr pBlocks = m_db.getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbBlockTableRecordPtr pBlock = pIt->getRecord();
    const auto kept = m_keep.blockEnds.find(static_cast<OdDbStub*>(pBlock->objectId()));
    if (kept != m_keep.blockEnds.end())
      put(kept->second.begin);
    else
      put(blockEnd(*pBlock, true));
    // Model and paper space get a BLOCK and ENDBLK with nothing between: writeEntities() writes
    // their contents, and writing them here too would put the same handles in the file twice.
    if (!isSpace(pBlock->objectId()))
      writeEntitiesOf(pBlock->objectId());
    if (kept != m_keep.blockEnds.end())
      put(kept->second.end);
    else
      put(blockEnd(*pBlock, false));
  }
}

void OdDbDxfWriter::writeEntitiesOf(const OdDbObjectId& blockId)
{
  // A drawing may lack one of the two spaces; its null id then writes nothing.
  if (blockId.isNull())
    return;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    writeObject(*pIt->entity());
}

void OdDbDxfWriter::writeEntities()
{
  writeEntitiesOf(m_db.getModelSpaceId());
  writeEntitiesOf(m_db.getPaperSpaceId());
}

void OdDbDxfWriter::writeObjects()
{
  // Objects keep the file's order. The named objects dictionary goes to the front when that list
  // lacks it, since DXF expects it first in the section.
  std::vector<OdDbObjectId> order = m_keep.objectOrder;
  const OdDbObjectId namedObjects = m_db.getNamedObjectsDictionaryId();
  if (std::find(order.begin(), order.end(), namedObjects) == order.end())
    order.insert(order.begin(), namedObjects);
  // Filled before the loop, so that objects already listed are not added a second time.
  std::unordered_set<const OdDbStub*> written(order.begin(), order.end());
  for (const OdDbObjectId& id : m_db.allObjectIds())
  {
    const OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull() && !written.count(id) && isObjectsRecord(*pObject))
      order.push_back(id);
  }
  for (const OdDbObjectId& id : order)
  {
    const OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull())
      writeObject(*pObject);
  }
}

bool OdDbDxfWriter::isObjectsRecord(const OdDbObject& object)
{
  if (object.isKindOf(OdDbDictionary::desc()) || object.isKindOf(OdDbDxfProxyObject::desc()))
    return true;
  // Symbol table records can have a mapper that is not for entities as well, but writeTable()
  // writes them, so they are excluded here.
  const OdDbDxfMapper* pMapper = odDbDxfMapperOfClass(object.isA());
  return pMapper && !pMapper->isEntity && !object.isKindOf(OdDbSymbolTableRecord::desc());
}

std::string odDbWriteDxf(const OdDbDatabase& db, OdDb::DwgVersion version)
{
  return OdDbDxfWriter(db, version).write();
}
