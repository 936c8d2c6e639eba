// Reads DXF into a database in one pass over the groups: sections in turn,
// each record made into its object as soon as it is complete, so a drawing
// costs its objects and not its text. Owners and dictionary entries may
// point forward and are linked once every object is in.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/dxf/DbDxfExtras.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfKeep.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/objects/DbDictionaryWithDefault.h"
#include "db/dxf/DbDxfReferenceMappers.h"
#include "db/dxf/DbDxfTablesPrivate.h"
#include "db/dxf/DbDxfVersion.h"
#include "db/core/DbHostAppServices.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymbolTableRecord.h"
#include "db/dxf/DxfTokenizer.h"
#include "root/OdCharMapper.h"

namespace
{
// The group that gives a record's handle: 5, or 105 for dimension styles,
// among the two that lead it (an R12 dimension style's 5 is its arrow block).
const OdDxfGroupView* handleGroupOf(const OdDxfRecord& record)
{
  for (std::size_t i = 1; i < record.size() && i < 3; ++i)
    if (record[i].code == 5 || record[i].code == 105)
      return &record[i];
  return nullptr;
}

// The record's handle; 0 for none.
OdUInt64 handleOf(const OdDxfRecord& record)
{
  const OdDxfGroupView* pGroup = handleGroupOf(record);
  return pGroup ? odDbDxfToHandle(pGroup->value) : 0;
}

// The owner; 0 when it has none.
OdUInt64 ownerOf(const OdDxfRecord& record)
{
  const std::size_t at = odDbDxfOwnerAt(record);
  return at < record.size() ? odDbDxfToHandle(record[at].value) : 0;
}

const std::string_view* valueOf(const OdDxfRecord& record, int code)
{
  for (const OdDxfGroupView& group : record)
    if (group.code == code)
      return &group.value;
  return nullptr;
}

OdDxfGroups owned(const OdDxfRecord& record)
{
  OdDxfGroups groups;
  groups.reserve(record.size());
  for (const OdDxfGroupView& group : record)
    groups.push_back({group.code, std::string(group.value)});
  return groups;
}

bool isSpaceName(const OdString& name, const OdChar* modern, const OdChar* old)
{
  return name.iCompare(modern) == 0 || name.iCompare(old) == 0;
}
} // namespace

class OdDbDxfLoader
{
public:
  OdDbDxfLoader(const char* pData, std::size_t size, const OdDbDxfProblemSink& problems,
                OdDbDatabasePtr pInto)
    : m_tokens(pData, size), m_problems(problems), m_pDb(std::move(pInto))
  {
    m_format.notice = problems;
    m_format.addMadeRecord = [this](OdDbSymbolTableRecord* pRecord, const OdDbObjectId& tableId) {
      const OdDbObjectId id = addMadeRecord(pRecord, tableId);
      m_renumbered.append(id);
      return id;
    };
  }

  OdDbDatabasePtr load();

private:
  // The group stream, one group ahead.
  void advance();
  bool at(int code, std::string_view value) const
  {
    return m_has && m_group.code == code && m_group.value == value;
  }
  // The groups from the current 0 up to the next.
  void takeRecord(OdDxfRecord& record);
  void problem(const OdString& text);
  void problemAtLine(const char* text);

  void readSection();
  void readHeader();
  void readTables();
  void readTable(const OdDxfRecord& head);
  void readBlocks();
  void readEntity(OdDbObjectId container);
  // A VERTEX or SEQEND record after a 2D or 3D polyline: the polyline's.
  void readPolylinePart(bool isVertex);
  void readObjects();
  OdDxfGroups readRawSection();
  void finish();

  // Adds the object at the record's handle, owned by ownerId when given;
  // an owner the record names otherwise is linked at the end.
  OdDbObjectId addObject(OdDbObject* pObject, const OdDxfRecord& record,
                         const OdDbObjectId& ownerId = OdDbObjectId::kNull);
  // Gives a table or the named-objects dictionary its handle in the file; a
  // handle in use is a problem, and the object keeps its own.
  void moveToFileHandle(const OdDbObjectId& id, OdUInt64 handle);
  // A block record the file has no record of (R12), owned by the block table.
  OdDbObjectId addUnwrittenBlock(const OdString& name);
  // A record the file lacks, added to its table with a handle from the top.
  OdDbObjectId addMadeRecord(OdDbSymbolTableRecord* pRecord, const OdDbObjectId& tableId);
  // Records made for names the file lacks, and objects whose handle is no
  // handle or one used before, take handles from the top while the file is
  // read, so that a handle the file gives later is never theirs; once it is
  // read they take free ones from the given handle on, above every handle the
  // file names, so that no dangling reference comes to name them.
  void giveNewHandles(OdUInt64 handle);
  OdUInt64 aboveNamedHandles() const;
  void mapObject(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record);
  // The record's reactors and extension dictionary, linked at the end, and
  // its extended data.
  void readExtras(OdDbObject& object, const OdDxfRecord& record);
  void resolveLinks();
  void keepOriginal(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record);
  OdDbObjectId spaceOf(const OdDxfRecord& record);
  void appendToBlock(const OdDbObjectId& blockId, const OdDbObjectId& entityId);
  OdDbObjectId blockOfBegin(const OdDxfRecord& begin);
  void findSpaces();

  OdDxfTokenizer m_tokens;
  OdDbDxfProblemSink m_problems;
  OdDxfGroupView m_group;
  bool m_has = false;

  OdDbDatabasePtr m_pDb;
  OdDbDxfKeep* m_pKeep = nullptr;
  OdDbDxfFormat m_format;
  // The tables and dictionary every database has, until the file gives them
  // their handles.
  OdDbObjectIdArray m_premade;
  // Objects the file has no records of take handles down from the top, so
  // that they do not raise the seed the file is written with again.
  OdUInt64 m_topHandle = ~OdUInt64(0);
  // Objects that take new handles once the file is read.
  OdDbObjectIdArray m_renumbered;
  bool m_namedObjectsSeen = false;

  struct PendingOwner
  {
    OdDbObjectId id;
    OdUInt64 owner;
  };
  struct PendingEntry
  {
    OdDbObjectId dictionary;
    OdString name;
    OdUInt64 handle;
  };
  std::vector<PendingOwner> m_owners;
  std::vector<PendingEntry> m_entries;

  // The block the last entity went to, for entities owned by entities.
  OdDbObjectId m_lastBlock;
  OdDbBlockTableRecordPtr m_pLastBlock;
  // The 2D or 3D polyline whose vertices may follow.
  OdDbObjectPtr m_pOpenPolyline;
  // The mapper's groups of the last record and the last entity record,
  // reused for the next.
  OdDxfGroups m_present;
  OdDxfRecord m_record;
};

void OdDbDxfLoader::advance()
{
  m_has = m_tokens.next(m_group);
}

void OdDbDxfLoader::problem(const OdString& text)
{
  if (!m_problems)
    throw OdError(eDxfSyntax, text);
  m_problems(text);
}

void OdDbDxfLoader::problemAtLine(const char* text)
{
  OdString message;
  message.format(L"DXF line %u: %s", unsigned(m_tokens.line()), text);
  problem(message);
}

void OdDbDxfLoader::takeRecord(OdDxfRecord& record)
{
  record.clear();
  do
  {
    record.push_back(m_group);
    advance();
  } while (m_has && m_group.code != 0);
}

OdDbDatabasePtr OdDbDxfLoader::load()
{
  if (m_pDb.isNull())
    m_pDb = OdDbDatabasePtr(new OdRxObjectImpl<OdDbDatabase>(false), kOdRxObjAttach);
  m_pKeep = &m_pDb->dxfKeep();
  m_pKeep->fromFile = true;
  m_format.version = OdDb::vAC09;
  // Out of the way of the file's handles until it gives them theirs.
  for (const OdDbObjectId& id : m_pDb->allObjectIds())
    m_premade.append(id);
  for (const OdDbObjectId& id : m_premade)
    m_pDb->moveToHandle(id, m_topHandle--);
  advance();
  while (m_has && !at(0, "EOF"))
  {
    if (!at(0, "SECTION"))
      throw OdError(eDxfSyntax, OdString().format(L"DXF line %u: a section was expected",
                                                  unsigned(m_tokens.line())));
    readSection();
  }
  if (!m_has)
    throw OdError(eEndOfFile, L"DXF: the file ends before its EOF group");
  // A file without a header is R12 too.
  m_pDb->setOriginalFileVersion(m_format.version);
  m_pDb->setDWGCODEPAGE(m_format.codePage);
  finish();
  return m_pDb;
}

void OdDbDxfLoader::readSection()
{
  advance();
  if (!m_has || m_group.code != 2)
    throw OdError(eDxfSyntax, OdString().format(L"DXF line %u: a section needs its name",
                                                unsigned(m_tokens.line())));
  const std::string name(m_group.value);
  advance();
  OdDbDxfKeep::Section section{name, {}};
  if (name == "HEADER")
    readHeader();
  else if (name == "TABLES")
    readTables();
  else if (name == "BLOCKS")
    readBlocks();
  else if (name == "ENTITIES")
  {
    findSpaces();
    while (m_has && m_group.code == 0 && !at(0, "ENDSEC"))
      readEntity(OdDbObjectId::kNull);
    m_pOpenPolyline.release();
  }
  else if (name == "OBJECTS")
    readObjects();
  else
    section.groups = readRawSection();
  if (!at(0, "ENDSEC"))
    throw OdError(m_has ? eDxfSyntax : eEndOfFile,
                  OdString().format(L"DXF line %u: the section %s does not end with ENDSEC",
                                    unsigned(m_tokens.line()), name.c_str()));
  advance();
  const bool known = name == "HEADER" || name == "TABLES" || name == "BLOCKS" || name == "ENTITIES" ||
                     name == "OBJECTS";
  for (const OdDbDxfKeep::Section& earlier : m_pKeep->sections)
    if (known && earlier.name == name)
    {
      // The objects of both are in the database; they are written once.
      problem(L"DXF: the section " + OdString(name.c_str()) + L" appears twice");
      return;
    }
  m_pKeep->sections.push_back(std::move(section));
}

OdDxfGroups OdDbDxfLoader::readRawSection()
{
  OdDxfGroups groups;
  for (; m_has && !at(0, "ENDSEC"); advance())
    groups.push_back({m_group.code, std::string(m_group.value)});
  return groups;
}

namespace
{
// A header variable the database models.
struct HeaderVariable
{
  const char* name;
  void (*set)(OdDbDatabase& db, const OdDxfGroupView& value);
};

#define ODDB_DXF_HEADER_VAR(NAME, TYPE, DEFAULT, CHECK)                               \
  {"$" #NAME, [](OdDbDatabase& db, const OdDxfGroupView& group) {                      \
     db.set##NAME(std::is_floating_point<TYPE>::value ? TYPE(odDbDxfToDouble(group)) \
                                                      : TYPE(odDbDxfToInt(group))); \
   }},
const HeaderVariable kHeaderVariables[] = {ODDB_SYSVARS(ODDB_DXF_HEADER_VAR)};
#undef ODDB_DXF_HEADER_VAR

OdCodePageId codePageOfName(const std::string& name)
{
  if (name.compare(0, 5, "ANSI_") != 0)
    return CP_UNDEFINED;
  return OdCharMapper::ansiCpToAcadCp(unsigned(std::atoi(name.c_str() + 5)));
}
} // namespace

void OdDbDxfLoader::readHeader()
{
  while (m_has && m_group.code == 9)
  {
    OdDbDxfKeep::HeaderVariable variable{std::string(m_group.value), {}};
    for (advance(); m_has && m_group.code != 9 && m_group.code != 0; advance())
      variable.groups.push_back({m_group.code, std::string(m_group.value)});
    if (!variable.groups.empty())
    {
      const OdDxfGroup& first = variable.groups.front();
      const OdDxfGroupView value{first.code, first.value};
      if (variable.name == "$ACADVER")
      {
        m_format.version = odDbDxfVersionOfName(value.value);
        if (m_format.version == OdDb::kDHL_Unknown)
          throw OdError(eDxfSyntax, L"DXF: the version \"" + OdString(first.value.c_str()) +
                                      L"\" is unknown");
      }
      else if (variable.name == "$DWGCODEPAGE")
        m_format.codePage = codePageOfName(first.value);
      else if (variable.name == "$HANDSEED")
        m_pDb->raiseHandseed(odDbDxfToHandle(value.value));
      for (const HeaderVariable& known : kHeaderVariables)
        if (variable.name == known.name)
        {
          try
          {
            known.set(*m_pDb, value);
          }
          catch (const OdError&)
          {
            problem(L"DXF: the header variable " + OdString(known.name) + L" has the bad value \"" +
                    OdString(first.value.c_str()) + L"\"");
          }
        }
    }
    m_pKeep->header.push_back(std::move(variable));
  }
  m_pDb->setOriginalFileVersion(m_format.version);
  m_pDb->setDWGCODEPAGE(m_format.codePage);
  // The database may read the texts in another code page than the file names.
  m_format.codePage = m_pDb->getDWGCODEPAGE();
}

OdDbObjectId OdDbDxfLoader::addObject(OdDbObject* pObject, const OdDxfRecord& record,
                                      const OdDbObjectId& ownerId)
{
  const OdDxfGroupView* pHandle = handleGroupOf(record);
  const OdUInt64 handle = pHandle ? odDbDxfToHandle(pHandle->value) : 0;
  if (pHandle && !handle)
    problem(L"DXF: \"" + OdString(std::string(pHandle->value.substr(0, 20)).c_str()) + L"\" is no handle");
  OdDbObjectId id;
  try
  {
    // A record without a handle is written back without one: its object
    // takes a handle that does not raise the seed. One whose handle is no
    // handle gets a new one once the file is read.
    id = handle ? m_pDb->addOdDbObject(pObject, ownerId, handle)
                : m_pDb->addAboveHandseed(pObject, ownerId, m_topHandle--);
    if (pHandle && !handle)
      m_renumbered.append(id);
  }
  catch (const OdError& error)
  {
    if (error.code() != eDuplicateKey || !m_problems)
      throw OdError(eDuplicateKey, L"DXF: the handle " + OdString(odDbDxfHandle(handle).c_str()) +
                                     L" is used twice");
    problem(L"DXF: the handle " + OdString(odDbDxfHandle(handle).c_str()) +
            L" is used twice; the second object gets a new one");
    id = m_pDb->addAboveHandseed(pObject, ownerId, m_topHandle--);
    m_renumbered.append(id);
  }
  const OdUInt64 owner = ownerOf(record);
  if (owner && (ownerId.isNull() || owner != OdUInt64(ownerId.getHandle())))
    m_owners.push_back({id, owner});
  readExtras(*pObject, record);
  return id;
}

void OdDbDxfLoader::readExtras(OdDbObject& object, const OdDxfRecord& record)
{
  // R12 has neither reactors nor extension dictionaries: such groups stay
  // groups of the record.
  for (std::size_t i = odDbDxfHeadExtrasAt(record); i < record.size() && m_format.hasSubclasses(); ++i)
  {
    const OdDxfGroupView& group = record[i];
    if (group.code != 102 || (group.value != "{ACAD_REACTORS" && group.value != "{ACAD_XDICTIONARY"))
      break;
    const bool isDictionary = group.value == "{ACAD_XDICTIONARY";
    const auto addReactor = [](OdDbObject& from, const OdDbObjectId& to) { from.addPersistentReactor(to); };
    const auto setDictionary = [](OdDbObject& from, const OdDbObjectId& to) {
      from.extras().extensionDictionary = to;
    };
    std::size_t close = i + 1;
    while (close < record.size() && record[close].code != 102)
      ++close;
    // A block that does not close is none.
    if (close == record.size() || record[close].value != "}")
      break;
    for (++i; i < close; ++i)
      if (record[i].code == (isDictionary ? 360 : 330))
        m_format.links.push_back({object.objectId(), odDbDxfToHandle(record[i].value),
                                  isDictionary ? +setDictionary : +addReactor});
  }
  const std::size_t first = odDbDxfXDataStart(record);
  if (first == record.size())
    return;
  try
  {
    object.extras().pXData = odDbDxfReadXData(record, first, m_format);
  }
  catch (const OdError& error)
  {
    problem(L"DXF " + object.getDbHandle().ascii() + L": " + error.description());
  }
}

void OdDbDxfLoader::resolveLinks()
{
  for (const OdDbDxfFormat::Link& link : m_format.links)
  {
    const OdDbObjectId target = m_pDb->getOdDbObjectId(link.handle);
    if (target.isNull())
      problem(L"DXF: " + link.from.getHandle().ascii() + L" names the missing object " +
              OdDbHandle(link.handle).ascii());
    else
      link.link(*link.from.openObject(OdDb::kForWrite, true), target);
  }
  m_format.links.clear();
}

void OdDbDxfLoader::keepOriginal(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record)
{
  // A record the mapper writes back group for group needs no copy.
  OdDxfGroups& present = m_present;
  present.clear();
  m_format.codesOnly = true;
  mapper.write(object, present, m_format);
  m_format.codesOnly = false;
  std::size_t next = 0;
  bool ownerSeen = false, same = true;
  for (std::size_t i = 1; i < record.size() && same; ++i)
  {
    const int code = record[i].code;
    if (code == 5 || code == 105 || (code == 330 && !ownerSeen && m_format.hasSubclasses()))
    {
      ownerSeen = ownerSeen || code == 330;
      continue;
    }
    same = next < present.size() && present[next++].code == code;
  }
  // The writer gives a record of its own a handle, which this one lacks.
  if (!same || next != present.size() || !handleOf(record))
    m_pKeep->originals[static_cast<OdDbStub*>(object.objectId())] = owned(record);
}

void OdDbDxfLoader::mapObject(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record)
{
  // The groups of {...} blocks and those from the extended data on are no
  // mapper's.
  const OdDxfRecord* pGroups = &record;
  OdDxfRecord outside;
  std::size_t end = 0;
  bool blocks = false;
  for (; end < record.size() && record[end].code < 1000; ++end)
    blocks = blocks || record[end].code == 102;
  if (blocks || end < record.size())
  {
    const std::vector<bool> inside = odDbDxfInsideBlocks(record);
    for (std::size_t i = 0; i < end; ++i)
      if (!inside[i])
        outside.push_back(record[i]);
    pGroups = &outside;
  }
  try
  {
    mapper.read(object, *pGroups, m_format);
  }
  catch (const OdError& error)
  {
    problem(L"DXF " + OdString(mapper.dxfName) + L" " + object.getDbHandle().ascii() + L": " +
            error.description());
  }
  keepOriginal(object, mapper, record);
}

void OdDbDxfLoader::readTables()
{
  while (at(0, "TABLE"))
  {
    OdDxfRecord head;
    takeRecord(head);
    readTable(head);
  }
}

void OdDbDxfLoader::readTable(const OdDxfRecord& head)
{
  const std::string_view* pName = valueOf(head, 2);
  const std::string name = pName ? std::string(*pName) : std::string();
  const bool again =
    std::find(m_pKeep->tableOrder.begin(), m_pKeep->tableOrder.end(), name) != m_pKeep->tableOrder.end();
  if (again)
    problemAtLine("a table appears twice; its records join the first");
  else
    m_pKeep->tableOrder.push_back(name);
  const OdDbDxfTable* pTable = odDbDxfTableNamed(name);
  if (!pTable)
  {
    OdDxfGroups& groups = m_pKeep->foreignTables[name];
    if (!again)
      groups = owned(head);
    while (m_has && !at(0, "ENDTAB") && !at(0, "ENDSEC"))
    {
      takeRecord(m_record);
      const OdDxfGroups record = owned(m_record);
      groups.insert(groups.end(), record.begin(), record.end());
    }
  }
  else
  {
    const OdDbObjectId tableId = ((*m_pDb).*(pTable->tableId))();
    if (!again)
    {
      if (const OdUInt64 handle = handleOf(head))
        moveToFileHandle(tableId, handle);
      m_pKeep->originals[tableId] = owned(head);
    }
    const OdDbSymbolTablePtr pTableObject = tableId.safeOpenObject(OdDb::kForWrite);
    const OdDbDxfMapper* pMapper = odDbDxfMapperOfName(pTable->name);
    while (m_has && m_group.code == 0 && !at(0, "ENDTAB") && !at(0, "ENDSEC"))
    {
      if (m_group.value != pTable->name)
        problemAtLine("a table holds a record of another kind");
      takeRecord(m_record);
      const OdDbObjectPtr pRecord = pMapper->desc()->create();
      const OdDbObjectId id = addObject(pRecord.get(), m_record, tableId);
      mapObject(*pRecord, *pMapper, m_record);
      const OdDbSymbolTableRecordPtr pNamed = OdDbSymbolTableRecord::cast(pRecord);
      const OdString recordName = pNamed->getName();
      if (recordName.isEmpty() || pTableObject->has(recordName))
      {
        problem(L"DXF " + OdString(pTable->name) + L" " + id.getHandle().ascii() +
                L": a record needs a name of its own");
        // Named after its handle, which no other record has.
        pNamed->setName(recordName + L"$" + id.getHandle().ascii());
      }
      pTableObject->m_records.append(id);
    }
  }
  if (!at(0, "ENDTAB"))
    throw OdError(m_has ? eDxfSyntax : eEndOfFile,
                  OdString().format(L"DXF line %u: the table %s does not end with ENDTAB",
                                    unsigned(m_tokens.line()), name.c_str()));
  advance();
}

void OdDbDxfLoader::findSpaces()
{
  if (!m_pDb->getModelSpaceId().isNull())
    return;
  OdDbObjectId modelSpace, paperSpace, layerZero;
  const OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  for (const OdDbObjectId& id : pBlocks->m_records)
  {
    const OdString name = OdDbSymbolTableRecord::cast(id.openObject())->getName();
    if (modelSpace.isNull() && isSpaceName(name, L"*Model_Space", L"$MODEL_SPACE"))
      modelSpace = id;
    else if (paperSpace.isNull() && isSpaceName(name, L"*Paper_Space", L"$PAPER_SPACE"))
      paperSpace = id;
  }
  if (modelSpace.isNull())
    modelSpace = addUnwrittenBlock(L"*Model_Space");
  if (paperSpace.isNull())
    paperSpace = addUnwrittenBlock(L"*Paper_Space");
  const OdDbSymbolTablePtr pLayers = m_pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite);
  layerZero = pLayers->getAt(L"0");
  if (layerZero.isNull())
  {
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(L"0");
    layerZero = m_format.addMadeRecord(pLayer, pLayers->objectId());
  }
  m_pDb->setStandardIds(modelSpace, paperSpace, layerZero);
}

OdDbObjectId OdDbDxfLoader::blockOfBegin(const OdDxfRecord& begin)
{
  const OdDbObjectId owner = m_pDb->getOdDbObjectId(ownerOf(begin));
  if (!owner.isNull() && owner.openObject()->isKindOf(OdDbBlockTableRecord::desc()))
    return owner;
  // R12 has no block records: the BLOCK makes one.
  const std::string_view* pName = valueOf(begin, 2);
  const OdString name = pName ? m_format.decode(*pName) : OdString();
  const OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId known = pBlocks->getAt(name);
  if (!known.isNull())
    return known;
  if (name.isEmpty())
    throw OdError(eDxfSyntax, OdString().format(L"DXF line %u: a block needs a name",
                                                unsigned(m_tokens.line())));
  return addUnwrittenBlock(name);
}

void OdDbDxfLoader::readBlocks()
{
  while (at(0, "BLOCK"))
  {
    OdDbDxfKeep::BlockEnds ends;
    OdDxfRecord begin;
    takeRecord(begin);
    ends.begin = owned(begin);
    const OdDbObjectId blockId = blockOfBegin(begin);
    odDbDxfReadBlockBegin(*OdDbBlockTableRecordPtr(blockId.safeOpenObject(OdDb::kForWrite)), begin, m_format);
    while (m_has && m_group.code == 0 && !at(0, "ENDBLK") && !at(0, "ENDSEC"))
      readEntity(blockId);
    m_pOpenPolyline.release();
    if (!at(0, "ENDBLK"))
      throw OdError(m_has ? eDxfSyntax : eEndOfFile,
                    OdString().format(L"DXF line %u: a block does not end with ENDBLK",
                                      unsigned(m_tokens.line())));
    takeRecord(m_record);
    ends.end = owned(m_record);
    m_pKeep->blockEnds[blockId] = std::move(ends);
  }
}

OdDbObjectId OdDbDxfLoader::spaceOf(const OdDxfRecord& record)
{
  const OdUInt64 owner = ownerOf(record);
  if (owner && !m_lastBlock.isNull() && owner == OdUInt64(m_lastBlock.getHandle()))
    return m_lastBlock;
  if (owner)
  {
    const OdDbObjectId ownerId = m_pDb->getOdDbObjectId(owner);
    if (ownerId == m_lastBlock && !ownerId.isNull())
      return ownerId;
    const OdDbObjectPtr pOwner = ownerId.openObject();
    if (!pOwner.isNull() && pOwner->isKindOf(OdDbBlockTableRecord::desc()))
      return ownerId;
    // Vertices, attributes: in the block of the entity before them.
    if (!m_lastBlock.isNull())
      return m_lastBlock;
  }
  const std::string_view* pPaper = valueOf(record, 67);
  return pPaper && odDbDxfToHandle(*pPaper) == 1 ? m_pDb->getPaperSpaceId() : m_pDb->getModelSpaceId();
}

void OdDbDxfLoader::appendToBlock(const OdDbObjectId& blockId, const OdDbObjectId& entityId)
{
  if (blockId != m_lastBlock)
  {
    m_lastBlock = blockId;
    m_pLastBlock = blockId.safeOpenObject(OdDb::kForWrite);
  }
  m_pLastBlock->m_entities.append(entityId);
}

void OdDbDxfLoader::readEntity(OdDbObjectId container)
{
  const std::string_view type = m_group.value;
  OdDxfRecord& record = m_record;
  takeRecord(record);
  const bool isVertex = type == "VERTEX";
  if (!m_pOpenPolyline.isNull() && (isVertex || type == "SEQEND"))
    return readPolylinePart(isVertex);
  m_pOpenPolyline.release();
  const OdDbObjectId blockId = container.isNull() ? spaceOf(record) : container;
  const OdDbDxfMapper* pMapper = type == "POLYLINE" ? odDbDxfPolylineMapperOf(record) : odDbDxfMapperOfName(type);
  if (pMapper && !pMapper->isEntity)
    pMapper = nullptr;
  if (!pMapper)
  {
    const OdDbDxfProxyEntityPtr pProxy = OdDbDxfProxyEntity::createObject();
    const OdDbObjectId id = addObject(pProxy.get(), record, blockId);
    pProxy->setDxfGroups(owned(record));
    appendToBlock(blockId, id);
    return;
  }
  const OdDbObjectPtr pEntity = odDbDxfCreateObject(*pMapper, record);
  const OdDbObjectId id = addObject(pEntity.get(), record, blockId);
  // A record of several classes is read by the mapper of the one it made.
  if (pEntity->isA() != pMapper->desc())
    pMapper = odDbDxfMapperOfClass(pEntity->isA());
  mapObject(*pEntity, *pMapper, record);
  // The mapper is an entity's, so the object is one.
  OdDbEntity& entity = static_cast<OdDbEntity&>(*pEntity);
  if (entity.layerId().isNull())
    entity.setLayer(m_pDb->getLayerZeroId());
  appendToBlock(blockId, id);
  if (odDbDxfVertexMapperOf(entity))
    m_pOpenPolyline = pEntity;
}

void OdDbDxfLoader::readPolylinePart(bool isVertex)
{
  const OdDxfRecord& record = m_record;
  const OdDbObjectId polylineId = m_pOpenPolyline->objectId();
  if (!isVertex)
  {
    const OdDbDxfProxyEntityPtr pEnd = OdDbDxfProxyEntity::createObject();
    m_pKeep->sequenceEnds[polylineId] = addObject(pEnd.get(), record, polylineId);
    pEnd->setDxfGroups(owned(record));
    m_pOpenPolyline.release();
    return;
  }
  const OdDbDxfMapper& mapper = *odDbDxfVertexMapperOf(*m_pOpenPolyline);
  const OdDbObjectPtr pObject = mapper.desc()->create();
  const OdDbObjectId id = addObject(pObject.get(), record, polylineId);
  mapObject(*pObject, mapper, record);
  // A vertex that names another owner (ezdxf names the block) is written
  // as it was read.
  const OdUInt64 owner = ownerOf(record);
  if (owner && owner != OdUInt64(polylineId.getHandle()))
    m_pKeep->originals[id] = owned(record);
  OdDbVertex& vertex = static_cast<OdDbVertex&>(*pObject);
  if (vertex.layerId().isNull())
    vertex.setLayer(m_pDb->getLayerZeroId());
  if (const OdDb2dPolylinePtr p2d = OdDb2dPolyline::cast(m_pOpenPolyline); !p2d.isNull())
    p2d->appendVertex(static_cast<OdDb2dVertex*>(&vertex));
  else
    OdDb3dPolyline::cast(m_pOpenPolyline)->appendVertex(static_cast<OdDb3dPolylineVertex*>(&vertex));
}

void OdDbDxfLoader::readObjects()
{
  findSpaces();
  while (m_has && m_group.code == 0 && !at(0, "ENDSEC"))
  {
    // D-522: a dictionary with a default is a dictionary that names one entry.
    const bool withDefault = m_group.value == "ACDBDICTIONARYWDFLT";
    const bool isDictionary = m_group.value == "DICTIONARY" || withDefault;
    OdDxfRecord& record = m_record;
    takeRecord(record);
    OdDbObjectId id;
    const OdDbDxfMapper* pMapper = isDictionary ? nullptr : odDbDxfMapperOfName(record.front().value);
    if (pMapper && !pMapper->isEntity && !pMapper->desc()->isDerivedFrom(OdDbSymbolTableRecord::desc()))
    {
      const OdDbObjectPtr pObject = pMapper->desc()->create();
      id = addObject(pObject.get(), record);
      mapObject(*pObject, *pMapper, record);
      m_pKeep->objectOrder.push_back(id);
      continue;
    }
    if (!isDictionary)
    {
      const OdDbDxfProxyObjectPtr pProxy = OdDbDxfProxyObject::createObject();
      id = addObject(pProxy.get(), record);
      pProxy->setDxfGroups(owned(record));
      m_pKeep->objectOrder.push_back(id);
      continue;
    }
    if (!m_namedObjectsSeen && !withDefault)
    {
      // The first dictionary is the root of the named objects.
      m_namedObjectsSeen = true;
      id = m_pDb->getNamedObjectsDictionaryId();
      if (const OdUInt64 handle = handleOf(record))
        moveToFileHandle(id, handle);
      readExtras(*id.safeOpenObject(OdDb::kForWrite), record);
    }
    else
      id = addObject(withDefault ? OdDbDictionaryWithDefault::createObject().get()
                                 : OdDbDictionary::createObject().get(),
                     record);
    const std::string_view* pName = nullptr;
    bool paired = true;
    for (const OdDxfGroupView& group : record)
      if (group.code == 3)
      {
        paired = paired && !pName;
        pName = &group.value;
      }
      else if (group.code == 350 || group.code == 360)
      {
        paired = paired && pName;
        if (pName)
          m_entries.push_back({id, m_format.decode(*pName), odDbDxfToHandle(group.value)});
        pName = nullptr;
      }
      else if (group.code == 340 && withDefault)
        m_format.links.push_back({id, odDbDxfToHandle(group.value), [](OdDbObject& from, const OdDbObjectId& to) {
                                    static_cast<OdDbDictionaryWithDefault&>(from).setDefaultId(to);
                                  }});
    // A dictionary whose names and entries do not pair is written anew
    // from the entries read.
    if (paired && !pName)
      m_pKeep->originals[id] = owned(record);
    else
      problem(L"DXF DICTIONARY " + id.getHandle().ascii() + L": a name or an entry lacks its partner");
    m_pKeep->objectOrder.push_back(id);
  }
}

void OdDbDxfLoader::finish()
{
  findSpaces();
  const OdUInt64 firstFree = aboveNamedHandles();
  for (const PendingOwner& pending : m_owners)
  {
    const OdDbObjectId owner = m_pDb->getOdDbObjectId(pending.owner);
    if (owner.isNull())
      problem(L"DXF: the owner " + OdDbHandle(pending.owner).ascii() + L" of " +
              pending.id.getHandle().ascii() + L" does not exist");
    else if (pending.id.openObject()->ownerId().isNull())
      pending.id.openObject(OdDb::kForWrite)->setOwnerId(owner);
    // An entity owned by another (a vertex by its polyline) stays listed in
    // its block, where the writer finds it.
  }
  for (const PendingEntry& entry : m_entries)
  {
    const OdDbObjectId id = m_pDb->getOdDbObjectId(entry.handle);
    if (id.isNull())
    {
      problem(L"DXF: the dictionary " + entry.dictionary.getHandle().ascii() + L" names the missing object " +
              OdDbHandle(entry.handle).ascii());
      continue;
    }
    OdDbDictionaryPtr pDictionary = entry.dictionary.safeOpenObject(OdDb::kForWrite);
    pDictionary->m_entries.push_back({entry.name, id});
    // An entry that names no owner (a plot-style placeholder) is its
    // dictionary's.
    if (const OdDbObjectPtr pEntry = id.openObject(OdDb::kForWrite); pEntry->ownerId().isNull())
      pEntry->setOwnerId(entry.dictionary);
  }
  resolveLinks();
  giveNewHandles(firstFree);
}

OdUInt64 OdDbDxfLoader::aboveNamedHandles() const
{
  OdUInt64 top = OdUInt64(m_pDb->handseed());
  const auto above = [&top](OdUInt64 handle) {
    if (!odDbDxfIsUnwrittenHandle(handle))
      top = std::max(top, handle + 1);
  };
  for (const PendingOwner& pending : m_owners)
    above(pending.owner);
  for (const PendingEntry& entry : m_entries)
    above(entry.handle);
  for (const OdDbDxfFormat::Link& link : m_format.links)
    above(link.handle);
  return top;
}

void OdDbDxfLoader::giveNewHandles(OdUInt64 handle)
{
  for (const OdDbObjectId& id : m_renumbered)
  {
    while (!m_pDb->getOdDbObjectId(handle).isNull())
      ++handle;
    m_pDb->moveToHandle(id, handle);
    m_pDb->raiseHandseed(handle + 1);
  }
  m_renumbered.clear();
}

void OdDbDxfLoader::moveToFileHandle(const OdDbObjectId& id, OdUInt64 handle)
{
  try
  {
    m_pDb->moveToHandle(id, handle);
  }
  catch (const OdError&)
  {
    if (!m_problems)
      throw OdError(eDuplicateKey, L"DXF: the handle " + OdDbHandle(handle).ascii() + L" is used twice");
    problem(L"DXF: the handle " + OdDbHandle(handle).ascii() + L" is used twice");
  }
}

OdDbObjectId OdDbDxfLoader::addUnwrittenBlock(const OdString& name)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(name);
  return addMadeRecord(pBlock, m_pDb->getBlockTableId());
}

OdDbObjectId OdDbDxfLoader::addMadeRecord(OdDbSymbolTableRecord* pRecord, const OdDbObjectId& tableId)
{
  const OdDbObjectId id = m_pDb->addAboveHandseed(pRecord, tableId, m_topHandle--);
  OdDbSymbolTablePtr(tableId.safeOpenObject(OdDb::kForWrite))->m_records.append(id);
  return id;
}

OdDbDatabasePtr odDbReadDxf(const char* pData, std::size_t size, const OdDbDxfProblemSink& problems,
                            OdDbDatabasePtr pInto)
{
  OdDbDxfLoader loader(pData, size, problems, std::move(pInto));
  return loader.load();
}
