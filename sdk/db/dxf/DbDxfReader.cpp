// Reads DXF into a database in one pass over the groups: sections in turn,
// each record made into its object as soon as it is complete, so a drawing
// costs its objects and not its text. Owners and dictionary entries may
// point forward and are linked once every object is in.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <type_traits>
#include <unordered_set>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbLayout.h"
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

// The codes of groups whose value is a real.
bool isRealCode(int code)
{
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

// The text of a real written with a decimal comma ("2,5") with a point in
// its place; empty for any other.
std::string withDecimalPoint(std::string_view text)
{
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return std::string();
  std::string number(text);
  number[comma] = '.';
  try
  {
    odDbDxfToDouble({0, number});
  }
  catch (const OdError&)
  {
    return std::string();
  }
  return number;
}

OdDxfGroups owned(const OdDxfRecord& record)
{
  OdDxfGroups groups;
  groups.reserve(record.size());
  for (const OdDxfGroupView& group : record)
    groups.push_back({group.code, std::string(group.value)});
  return groups;
}

// The place of a modelled section in kOdDbDxfSections; its size for others.
std::size_t sectionRank(const std::string& name)
{
  const auto known = std::find(std::begin(kOdDbDxfSections), std::end(kOdDbDxfSections), name);
  return std::size_t(known - std::begin(kOdDbDxfSections));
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
    if (problems)
      m_format.repaired = [this](const OdString& repair) { m_problems(mappedLabel() + repair); };
    m_format.addMadeRecord = [this](OdDbSymbolTableRecord* pRecord, const OdDbObjectId& tableId) {
      if (std::find(m_namedTables.begin(), m_namedTables.end(), tableId) == m_namedTables.end())
        m_namedTables.push_back(tableId);
      const OdDbObjectId id = addMadeRecord(pRecord, tableId);
      m_renumbered.append(id);
      return id;
    };
  }

  OdDbDatabasePtr load();

private:
  // What a group that starts a record or a variable belongs to.
  enum class Kind
  {
    kNone,
    kVariable,
    kTable,
    kBlock,
    kEntity,
    kObject,
    kStray
  };

  // The group stream, one group ahead. Comments (999) are skipped but in
  // the groups kept as read; a lenient read ends at a group cut short.
  void advance();
  // A real written with a decimal comma: a problem, and read with a point.
  void readDecimalComma();
  bool at(int code, std::string_view value) const
  {
    return m_has && m_group.code == code && m_group.value == value;
  }
  // ENDSEC, the next SECTION, EOF or the end of the bytes.
  bool atSectionEnd() const { return !m_has || at(0, "ENDSEC") || at(0, "SECTION") || at(0, "EOF"); }
  // The groups from the current 0 up to the next.
  void takeRecord(OdDxfRecord& record);
  void problem(const OdString& text, OdResult code = eDxfSyntax);
  void problemAtLine(const OdString& text, OdResult code = eDxfSyntax);
  // What a strict read takes as it is and a lenient one reports as repaired.
  void tell(const OdString& text);
  // The file ends before its EOF: told once, naming where.
  void endsEarly(const std::string& section);
  // A record of a kind no mapper reads is kept as read: one the end of the
  // bytes may have cut short, which no mapper makes whole, is dropped.
  bool dropsCutProxy();

  void readSection();
  // The section whose name (2) is the current group.
  void readNamedSection();
  // The records of a section (own) or outside any (kNone); each run of
  // records of another section is a problem and read as that section's.
  // The kind of the last record read.
  Kind readBody(Kind own, const std::string& section);
  Kind kindHere(Kind own) const;
  void readOne(Kind kind);
  void reportMisplaced(Kind kind, const std::string& section);
  // Where the writer writes what was read outside its section.
  void ensureSection(const char* name);
  void readVariable();
  void settleHeader();
  void readTable(const OdDxfRecord& head);
  bool atTableEnd() const;
  void readBlock();
  void readEntity(OdDbObjectId container);
  // The entity of m_record, in the container or in its space.
  void readEntityRecord(OdDbObjectId container);
  // Entities read outside their section before the spaces were known.
  void readDeferred();
  // The block an INSERT names: one the drawing lacks is made, empty.
  void noteInsertedBlock(OdDbBlockReference& reference, const OdDxfRecord& record);
  bool sectionRead(const char* name) const;
  // Whether the section is missing and that was told (R13 on).
  bool sectionTold(const char* name) const;
  // The blocks INSERTs name that no BLOCK fills and the tables the file
  // lacks that hold records now.
  void tellMade();
  // A VERTEX or SEQEND record after a POLYLINE: the polyline's.
  void readPolylinePart(bool isVertex);
  void readObject();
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
  // "DXF line 12: INSERT 2A: " of the record being mapped.
  OdString mappedLabel() const;
  // The record's reactors and extension dictionary, linked at the end, and
  // its extended data.
  void readExtras(OdDbObject& object, const OdDxfRecord& record);
  void resolveLinks();
  // An object the file names that it lacks: told once for all that name it.
  void noteMissing(OdUInt64 handle, const OdDbObjectId& namer, bool asOwner);
  void tellMissing();
  // Layouts whose block record is missing take the space of their kind.
  void pairLayouts();
  void keepOriginal(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record);
  OdDbObjectId spaceOf(const OdDxfRecord& record);
  void appendToBlock(const OdDbObjectId& blockId, const OdDbObjectId& entityId);
  OdDbObjectId blockOfBegin(const OdDxfRecord& begin);
  void findSpaces();

  OdDxfTokenizer m_tokens;
  OdDbDxfProblemSink m_problems;
  OdDxfGroupView m_group;
  // The values read otherwise than written, which groups point into.
  std::deque<std::string> m_readNumbers;
  bool m_has = false;
  bool m_keepComments = false;
  // Whether the bytes end inside a group, and whether the early end was told.
  bool m_cut = false;
  bool m_endTold = false;
  // The line of the 0 group of the record last taken, and whether the end
  // of the bytes may have cut it short.
  std::size_t m_recordLine = 0;
  bool m_recordCut = false;
  bool m_cutProxyDropped = false;
  // The sections the file has, as against those made for misplaced records.
  std::vector<std::string> m_sectionsRead;
  // Whether any record gives a handle, and whether $HANDLING says handles are on.
  bool m_handleSeen = false;
  bool m_handlingOn = false;

  OdDbDatabasePtr m_pDb;
  OdDbDxfKeep* m_pKeep = nullptr;
  OdDbDxfFormat m_format;
  // The tables and dictionary every database has, until the file gives them
  // their handles.
  OdDbObjectIdArray m_premade;
  // Objects the file has no records of take handles down from the top, so
  // that they do not raise the seed the file is written with again.
  OdUInt64 m_topHandle = ~OdUInt64(0);
  // Objects that take new handles once the file is read, and the records
  // without a handle, which take one where the drawing has handles.
  OdDbObjectIdArray m_renumbered;
  OdDbObjectIdArray m_unhandled;
  // Block records the file has no BLOCK_RECORD of, which R13 on (and R12
  // with the file's BLOCK_RECORD table) writes.
  OdDbObjectIdArray m_madeBlocks;
  // The blocks INSERTs name, each with the line of the first that names it,
  // and the tables of records made for names the file uses.
  std::unordered_set<const OdDbStub*> m_insertedBlocks;
  std::vector<std::pair<OdDbObjectId, std::size_t>> m_insertedOrder;
  std::vector<OdDbObjectId> m_namedTables;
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
  struct Missing
  {
    OdUInt64 handle;
    OdDbObjectId namer; // the first
    bool asOwner;
    int namers;
  };
  std::vector<Missing> m_missing;
  // Entity records read before the tables tell the spaces, with their lines.
  std::vector<std::pair<OdDxfGroups, std::size_t>> m_deferred;

  // The block the last entity went to, for entities owned by entities.
  OdDbObjectId m_lastBlock;
  OdDbBlockTableRecordPtr m_pLastBlock;
  // The polyline (a 2D or 3D one, or a mesh kept as read) whose vertices
  // may follow.
  OdDbObjectPtr m_pOpenPolyline;
  // The mapper's groups of the last record and the last entity record,
  // reused for the next.
  OdDxfGroups m_present;
  OdDxfRecord m_record;
  // The object and mapper of the record being mapped.
  const OdDbObject* m_pMapped = nullptr;
  const OdDbDxfMapper* m_pMapper = nullptr;
};

void OdDbDxfLoader::advance()
{
  try
  {
    do
      m_has = m_tokens.next(m_group);
    while (m_has && m_group.code == 999 && !m_keepComments);
  }
  catch (const OdError& error)
  {
    if (error.code() != eEndOfFile || !m_problems)
      throw;
    m_has = false;
    m_cut = true;
  }
  if (m_has && isRealCode(m_group.code))
    readDecimalComma();
}

void OdDbDxfLoader::readDecimalComma()
{
  const std::string_view text = m_group.value;
  std::string number = withDecimalPoint(text);
  if (number.empty())
    return;
  problemAtLine(OdString().format(L"the real \"%s\" has a decimal comma; %s is read", std::string(text).c_str(),
                                  number.c_str()));
  m_readNumbers.push_back(std::move(number));
  m_group.value = m_readNumbers.back();
}

void OdDbDxfLoader::problem(const OdString& text, OdResult code)
{
  if (!m_problems)
    throw OdError(code, text);
  m_problems(text);
}

void OdDbDxfLoader::tell(const OdString& text)
{
  if (m_problems)
    m_problems(text);
}

void OdDbDxfLoader::problemAtLine(const OdString& text, OdResult code)
{
  problem(OdString().format(L"DXF line %u: ", unsigned(m_tokens.line())) + text, code);
}

void OdDbDxfLoader::endsEarly(const std::string& section)
{
  if (m_endTold)
    return;
  m_endTold = true;
  OdString where = m_cut ? L"inside a group" : L"";
  if (!section.empty())
    where += OdString(m_cut ? L" " : L"") + L"in the section " + OdString(section.c_str()) + L", before its ENDSEC and";
  problemAtLine(L"the file ends " + where + (where.isEmpty() ? L"" : L" ") + L"before its EOF; what it holds is read" +
                  (m_cutProxyDropped ? L", but for its last record, of a kind kept only as read" : L""),
                eEndOfFile);
}

bool OdDbDxfLoader::dropsCutProxy()
{
  m_cutProxyDropped = m_cutProxyDropped || m_recordCut;
  return m_recordCut;
}

void OdDbDxfLoader::takeRecord(OdDxfRecord& record)
{
  record.clear();
  m_recordLine = m_tokens.line() - 1;
  do
  {
    record.push_back(m_group);
    advance();
  } while (m_has && m_group.code != 0);
  m_recordCut = !m_has;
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
  // Header variables after an early ENDSEC of the header end with its own.
  bool afterVariables = false;
  while (m_has && !at(0, "EOF"))
  {
    const bool variablesBefore = afterVariables;
    afterVariables = false;
    if (at(0, "SECTION"))
      readSection();
    else if (at(0, "ENDSEC"))
    {
      if (!variablesBefore)
        problemAtLine(L"an ENDSEC outside any section is passed over");
      advance();
    }
    else if (m_group.code == 2)
    {
      problemAtLine(L"a section lacks its SECTION group; it is read from its name");
      readNamedSection();
    }
    else
      afterVariables = readBody(Kind::kNone, std::string()) == Kind::kVariable;
  }
  if (!m_has)
    endsEarly(std::string());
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
  {
    problemAtLine(L"a section needs its name; its groups are passed over");
    readBody(Kind::kStray, std::string());
    if (at(0, "ENDSEC"))
      advance();
    return;
  }
  readNamedSection();
}

void OdDbDxfLoader::readNamedSection()
{
  const std::string name(m_group.value);
  const bool known = sectionRank(name) < std::size(kOdDbDxfSections);
  // A section of another program's is kept as it stands, comments too.
  m_keepComments = !known;
  advance();
  OdDbDxfKeep::Section section{name, {}};
  // A modelled section goes where its records would place it (ensureSection),
  // an empty one too, so that the writer's order reads back the same.
  if (known)
    ensureSection(name.c_str());
  if (name == "HEADER")
    readBody(Kind::kVariable, name);
  else if (name == "TABLES")
    readBody(Kind::kTable, name);
  else if (name == "BLOCKS")
    readBody(Kind::kBlock, name);
  else if (name == "ENTITIES")
  {
    findSpaces();
    readBody(Kind::kEntity, name);
  }
  else if (name == "OBJECTS")
  {
    findSpaces();
    readBody(Kind::kObject, name);
  }
  else
    section.groups = readRawSection();
  if (at(0, "ENDSEC"))
    advance();
  else if (!m_has)
    endsEarly(name);
  else
    problemAtLine(L"the section " + odDxfShownText(name) + L" does not end with ENDSEC; it ends before the " +
                  odDxfShownText(m_group.value) + L" here");
  // Unknown sections are kept however many come; only the known ones are
  // looked for among the earlier ones.
  const bool again = known && std::find(m_sectionsRead.begin(), m_sectionsRead.end(), name) != m_sectionsRead.end();
  if (known)
    m_sectionsRead.push_back(name);
  if (again)
  {
    // The objects of both are in the database; they are written once.
    problem(L"DXF: the section " + OdString(name.c_str()) + L" appears twice");
    return;
  }
  if (!known)
    m_pKeep->sections.push_back(std::move(section));
}

OdDxfGroups OdDbDxfLoader::readRawSection()
{
  OdDxfGroups groups;
  for (; !atSectionEnd(); advance())
    groups.push_back({m_group.code, std::string(m_group.value)});
  m_keepComments = false;
  return groups;
}

OdDbDxfLoader::Kind OdDbDxfLoader::readBody(Kind own, const std::string& section)
{
  Kind run = own;
  while (!atSectionEnd())
  {
    const Kind kind = kindHere(own);
    if (kind != own && kind != run)
      reportMisplaced(kind, section);
    run = kind;
    readOne(kind);
  }
  m_pOpenPolyline.release();
  return run;
}

OdDbDxfLoader::Kind OdDbDxfLoader::kindHere(Kind own) const
{
  if (m_group.code == 9)
    return Kind::kVariable;
  if (m_group.code != 0)
    return Kind::kStray;
  const std::string_view type = m_group.value;
  if (type == "TABLE")
    return Kind::kTable;
  if (type == "BLOCK")
    return Kind::kBlock;
  // An ENDBLK outside its block ends none: kept as an entity, it would end
  // the block it is written in.
  if (type == "ENDBLK")
    return Kind::kStray;
  if (type == "DICTIONARY")
    return Kind::kObject;
  if (type == "POLYLINE" || type == "VERTEX" || type == "SEQEND")
    return Kind::kEntity;
  if (const OdDbDxfMapper* pMapper = odDbDxfMapperOfName(type))
  {
    if (pMapper->isEntity)
      return Kind::kEntity;
    if (!pMapper->desc()->isDerivedFrom(OdDbSymbolTableRecord::desc()))
      return Kind::kObject;
  }
  // Records of kinds no mapper knows are the proxies of their section.
  return own == Kind::kEntity || own == Kind::kObject ? own : Kind::kStray;
}

void OdDbDxfLoader::reportMisplaced(Kind kind, const std::string& section)
{
  const OdString where =
    section.empty() ? OdString(L"outside any section") : L"in the section " + OdString(section.c_str());
  switch (kind)
  {
  case Kind::kVariable: problemAtLine(L"header variables " + where + L" are read as the header's"); break;
  case Kind::kTable: problemAtLine(L"a table " + where + L" is read as the drawing's"); break;
  case Kind::kBlock: problemAtLine(L"a block " + where + L" is read as the drawing's"); break;
  case Kind::kEntity: problemAtLine(L"entities " + where + L" are read into the drawing"); break;
  case Kind::kObject: problemAtLine(L"objects " + where + L" are read as the drawing's"); break;
  default: problemAtLine(L"groups " + where + L" that belong to nothing are passed over"); break;
  }
}

void OdDbDxfLoader::readOne(Kind kind)
{
  switch (kind)
  {
  case Kind::kVariable:
    ensureSection("HEADER");
    readVariable();
    break;
  case Kind::kTable:
  {
    ensureSection("TABLES");
    OdDxfRecord head;
    takeRecord(head);
    readTable(head);
    break;
  }
  case Kind::kBlock:
    ensureSection("BLOCKS");
    readBlock();
    break;
  case Kind::kEntity:
    ensureSection("ENTITIES");
    if (!m_pDb->getModelSpaceId().isNull())
      readEntity(OdDbObjectId::kNull);
    else
    {
      // Read once the tables and blocks have given the spaces.
      takeRecord(m_record);
      m_deferred.emplace_back(owned(m_record), m_recordLine);
    }
    break;
  case Kind::kObject:
    ensureSection("OBJECTS");
    findSpaces();
    readObject();
    break;
  default:
    if (m_group.code == 0)
      takeRecord(m_record);
    else
      while (m_has && m_group.code != 0)
        advance();
    break;
  }
}

void OdDbDxfLoader::ensureSection(const char* name)
{
  std::vector<OdDbDxfKeep::Section>& sections = m_pKeep->sections;
  for (const OdDbDxfKeep::Section& section : sections)
    if (section.name == name)
      return;
  // Before the first modelled section that follows it in their order.
  const std::size_t own = sectionRank(name);
  auto place = std::find_if(sections.begin(), sections.end(), [&](const OdDbDxfKeep::Section& section) {
    const std::size_t other = sectionRank(section.name);
    return other < std::size(kOdDbDxfSections) && other > own;
  });
  sections.insert(place, {name, {}});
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

// "ANSI_1252"; other writers name pages their own way ("iso8859-1",
// "dos932"): a name that ends in the number of a Windows page is that page,
// any other the Western one, which files without a name have too.
OdCodePageId codePageOfName(const std::string& name)
{
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  const OdCodePageId page = OdCharMapper::ansiCpToAcadCp(unsigned(std::atoi(name.c_str() + digits)));
  const unsigned ansi = OdCharMapper::acadCpToAnsiCp(page);
  const bool windows = ansi == 874 || (ansi >= 932 && ansi <= 950) || (ansi >= 1250 && ansi <= 1258);
  return windows ? page : CP_ANSI_1252;
}
} // namespace

void OdDbDxfLoader::readVariable()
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
    else if (variable.name == "$HANDLING")
      m_handlingOn = std::atoi(first.value.c_str()) != 0;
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
  settleHeader();
}

void OdDbDxfLoader::settleHeader()
{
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
  m_handleSeen = m_handleSeen || pHandle;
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
    else if (!pHandle)
      m_unhandled.append(id);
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
      noteMissing(link.handle, link.from, false);
    else
      link.link(*link.from.openObject(OdDb::kForWrite, true), target);
  }
  m_format.links.clear();
  for (const OdDbDxfFormat::NameLink& link : m_format.nameLinks)
  {
    const OdDbSymbolTablePtr pTable = ((*m_pDb).*(link.table))().safeOpenObject();
    const OdDbObjectId target = pTable->getAt(link.name);
    if (!target.isNull())
      link.link(*link.from.openObject(OdDb::kForWrite, true), target);
  }
  m_format.nameLinks.clear();
}

void OdDbDxfLoader::noteMissing(OdUInt64 handle, const OdDbObjectId& namer, bool asOwner)
{
  for (Missing& missing : m_missing)
    if (missing.handle == handle)
    {
      ++missing.namers;
      return;
    }
  m_missing.push_back({handle, namer, asOwner, 1});
}

void OdDbDxfLoader::tellMissing()
{
  for (const Missing& missing : m_missing)
  {
    const OdString handle = OdDbHandle(missing.handle).ascii(), namer = missing.namer.getHandle().ascii();
    if (missing.namers > 1)
      problem(OdString().format(L"DXF: the object %ls does not exist; %ls and %d other objects name it",
                                handle.c_str(), namer.c_str(), missing.namers - 1));
    else if (missing.asOwner)
      problem(L"DXF: the owner " + handle + L" of " + namer + L" does not exist");
    else
      problem(L"DXF: " + namer + L" names the missing object " + handle);
  }
  m_missing.clear();
}

void OdDbDxfLoader::pairLayouts()
{
  for (const OdDbObjectId& id : m_pKeep->objectOrder)
  {
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(id.openObject(OdDb::kForWrite));
    if (pLayout.isNull() || !pLayout->getBlockTableRecordId().isNull())
      continue;
    const OdDbObjectId spaceId =
      pLayout->getLayoutName().iCompare(L"Model") == 0 ? m_pDb->getModelSpaceId() : m_pDb->getPaperSpaceId();
    const OdDbBlockTableRecordPtr pSpace = spaceId.safeOpenObject(OdDb::kForWrite);
    if (!pSpace->getLayoutId().isNull())
      continue;
    pLayout->setBlockTableRecordId(spaceId);
    pSpace->setLayoutId(id);
  }
}

void OdDbDxfLoader::keepOriginal(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record)
{
  // A record the mapper writes back group for group needs no copy: the
  // same codes, and the same text where the object does not model the
  // group (markers, the values every new record has).
  const auto modelled = [&mapper](int code) {
    return std::find(mapper.modelled.begin(), mapper.modelled.end(), code) != mapper.modelled.end();
  };
  OdDxfGroups& present = m_present;
  present.clear();
  m_format.codesOnly = true;
  mapper.write(object, present, m_format);
  m_format.codesOnly = false;
  std::size_t next = 0;
  bool ownerSeen = false, same = true;
  // The handle and the owner are the writer's; a second handle group is not.
  const OdDxfGroupView* pHandle = handleGroupOf(record);
  for (std::size_t i = 1; i < record.size() && same; ++i)
  {
    const int code = record[i].code;
    if (&record[i] == pHandle || (code == 330 && !ownerSeen && m_format.hasSubclasses()))
    {
      ownerSeen = ownerSeen || code == 330;
      continue;
    }
    same = next < present.size() && present[next].code == code &&
           (modelled(code) || present[next].value == record[i].value);
    ++next;
  }
  // The writer gives a record of its own a handle and, from R13 on, an
  // owner, which this one may lack: written as read, it stays the same from
  // save to save.
  // A handle after another group (a name) is not where the writer puts it.
  if (!same || next != present.size() || !handleOf(record) || pHandle != &record[1] ||
      (m_format.hasSubclasses() && !ownerSeen))
    m_pKeep->originals[static_cast<OdDbStub*>(object.objectId())] = owned(record);
}

namespace
{
// Tells the entity part which groups of an entity's record are values of
// their subclass while its mapper reads them.
class SubclassValuesScope
{
public:
  SubclassValuesScope(const OdDbDxfFormat& format, const OdDxfRecord* pGroups)
    : m_format(format), m_values(pGroups ? odDbDxfSubclassValues(*pGroups) : std::vector<bool>()),
      m_pGroups(format.pSubclassGroups), m_pValues(format.pSubclassValues)
  {
    m_format.pSubclassGroups = pGroups;
    m_format.pSubclassValues = &m_values;
  }
  ~SubclassValuesScope()
  {
    m_format.pSubclassGroups = m_pGroups;
    m_format.pSubclassValues = m_pValues;
  }
  SubclassValuesScope(const SubclassValuesScope&) = delete;
  SubclassValuesScope& operator=(const SubclassValuesScope&) = delete;

private:
  const OdDbDxfFormat& m_format;
  const std::vector<bool> m_values;
  const OdDxfRecord* m_pGroups;
  const std::vector<bool>* m_pValues;
};
} // namespace

void OdDbDxfLoader::mapObject(OdDbObject& object, const OdDbDxfMapper& mapper, const OdDxfRecord& record)
{
  // The groups of {...} blocks and those from the first of code 1000 or
  // more on (the extended data, or a stray group after which the writer
  // writes the rest as read) are no mapper's.
  const OdDxfRecord* pGroups = &record;
  OdDxfRecord outside;
  const auto high =
    std::find_if(record.begin(), record.end(), [](const OdDxfGroupView& group) { return group.code >= 1000; });
  const std::size_t end = std::size_t(high - record.begin());
  bool foreign = end < record.size();
  for (std::size_t i = 0; i < end && !foreign; ++i)
    foreign = record[i].code == 102;
  if (foreign)
  {
    const std::vector<bool> inside = odDbDxfInsideBlocks(record);
    for (std::size_t i = 0; i < end; ++i)
      if (!inside[i])
        outside.push_back(record[i]);
    pGroups = &outside;
  }
  m_pMapped = &object;
  m_pMapper = &mapper;
  {
    const SubclassValuesScope scope(m_format, mapper.isEntity ? pGroups : nullptr);
    try
    {
      mapper.read(object, *pGroups, m_format);
    }
    catch (const OdError& error)
    {
      problem(mappedLabel() + error.description());
    }
  }
  keepOriginal(object, mapper, record);
}

OdString OdDbDxfLoader::mappedLabel() const
{
  const OdDbHandle handle = m_pMapped->getDbHandle();
  return OdString().format(L"DXF line %u: ", unsigned(m_recordLine)) + OdString(m_pMapper->dxfName) +
         (odDbDxfIsUnwrittenHandle(handle) ? OdString() : L" " + handle.ascii()) + L": ";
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
    m_keepComments = true;
    while (!atTableEnd())
    {
      takeRecord(m_record);
      const OdDxfGroups record = owned(m_record);
      groups.insert(groups.end(), record.begin(), record.end());
    }
    m_keepComments = false;
  }
  else
  {
    const OdDbObjectId tableId = ((*m_pDb).*(pTable->tableId))();
    if (!again)
    {
      if (const OdUInt64 handle = handleOf(head))
      {
        m_handleSeen = true;
        moveToFileHandle(tableId, handle);
      }
      m_pKeep->originals[tableId] = owned(head);
    }
    const OdDbSymbolTablePtr pTableObject = tableId.safeOpenObject(OdDb::kForWrite);
    const OdDbDxfMapper* pMapper = odDbDxfMapperOfName(pTable->name);
    while (!atTableEnd())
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
        // Named after its handle, as many times as another record (a
        // block read before the table) already has the name.
        const OdString mark = L"$" + id.getHandle().ascii();
        OdString name = recordName + mark;
        while (pTableObject->has(name))
          name += mark;
        pNamed->setName(name);
      }
      pTableObject->m_records.append(id);
    }
  }
  if (at(0, "ENDTAB"))
    advance();
  else if (m_has)
    problemAtLine(L"the table " + odDxfShownText(name) + L" does not end with ENDTAB; it ends here");
}

bool OdDbDxfLoader::atTableEnd() const
{
  // A record of another section's kind ends a table that lacks its ENDTAB.
  if (atSectionEnd() || at(0, "ENDTAB") || m_group.code != 0)
    return true;
  const Kind kind = kindHere(Kind::kTable);
  return kind != Kind::kStray;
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
    if (modelSpace.isNull() && name.iCompare(L"*Model_Space") == 0)
      modelSpace = id;
    else if (paperSpace.isNull() && name.iCompare(L"*Paper_Space") == 0)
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
    // Every drawing has it: no name of the file's.
    layerZero = addMadeRecord(pLayer, pLayers->objectId());
    m_renumbered.append(layerZero);
  }
  m_pDb->setStandardIds(modelSpace, paperSpace, layerZero);
  readDeferred();
}

void OdDbDxfLoader::readDeferred()
{
  for (const auto& [groups, line] : m_deferred)
  {
    m_record.clear();
    for (const OdDxfGroup& group : groups)
      m_record.push_back({group.code, group.value});
    m_recordLine = line;
    m_recordCut = false;
    readEntityRecord(OdDbObjectId::kNull);
  }
  m_pOpenPolyline.release();
  m_deferred.clear();
}

OdDbObjectId OdDbDxfLoader::blockOfBegin(const OdDxfRecord& begin)
{
  const OdDbObjectId owner = m_pDb->getOdDbObjectId(ownerOf(begin));
  if (!owner.isNull() && owner.openObject()->isKindOf(OdDbBlockTableRecord::desc()))
    return owner;
  // R12 has no block records: the BLOCK makes one.
  const std::string_view* pName = valueOf(begin, 2);
  const OdString name = pName ? odDbDxfBlockName(m_format.decode(*pName)) : OdString();
  const OdDbSymbolTablePtr pBlocks = m_pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId known = pBlocks->getAt(name);
  // A block an INSERT named before its BLOCK moves to where the BLOCK is,
  // where a save writes it and the next read finds it.
  if (!known.isNull() && m_madeBlocks.contains(known) && !m_pKeep->blockEnds.count(known))
  {
    pBlocks->m_records.remove(known);
    pBlocks->m_records.append(known);
    // The name index holds positions: it is made again on the next look-up.
    pBlocks->m_index = OdDbSymbolTable::NameIndexSlot();
  }
  if (!known.isNull())
    return known;
  if (name.isEmpty())
    throw OdError(eDxfSyntax, OdString().format(L"DXF line %u: a block needs a name",
                                                unsigned(m_tokens.line())));
  return addUnwrittenBlock(name);
}

void OdDbDxfLoader::readBlock()
{
  OdDbDxfKeep::BlockEnds ends;
  OdDxfRecord begin;
  takeRecord(begin);
  ends.begin = owned(begin);
  const OdDbObjectId blockId = blockOfBegin(begin);
  odDbDxfReadBlockBegin(*OdDbBlockTableRecordPtr(blockId.safeOpenObject(OdDb::kForWrite)), begin, m_format);
  // A record of another kind than an entity (a table, a block, an object)
  // ends a block that lacks its ENDBLK: kept as an entity, it would be
  // written where the next read takes it for what it is.
  while (!atSectionEnd() && !at(0, "ENDBLK") && (m_group.code != 0 || kindHere(Kind::kEntity) == Kind::kEntity))
    readEntity(blockId);
  m_pOpenPolyline.release();
  if (at(0, "ENDBLK"))
  {
    takeRecord(m_record);
    ends.end = owned(m_record);
  }
  else if (m_has)
    problemAtLine(L"a block does not end with ENDBLK; it ends here");
  m_pKeep->blockEnds[blockId] = std::move(ends);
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
    // Attributes: in the block of the entity they name; vertices in that of
    // the entity before them. One whose owner is missing goes where 67
    // says, as it is written back.
    if (!pOwner.isNull() && pOwner->isKindOf(OdDbEntity::desc()))
    {
      const OdDbObjectPtr pBlock = pOwner->ownerId().openObject();
      if (!pBlock.isNull() && pBlock->isKindOf(OdDbBlockTableRecord::desc()))
        return pOwner->ownerId();
    }
    if (!m_lastBlock.isNull() && !pOwner.isNull())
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
  takeRecord(m_record);
  readEntityRecord(container);
}

void OdDbDxfLoader::readEntityRecord(OdDbObjectId container)
{
  OdDxfRecord& record = m_record;
  const std::string_view type = record.front().value;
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
    if (dropsCutProxy())
      return;
    const OdDbDxfProxyEntityPtr pProxy = OdDbDxfProxyEntity::createObject();
    const OdDbObjectId id = addObject(pProxy.get(), record, blockId);
    pProxy->setDxfGroups(owned(record));
    appendToBlock(blockId, id);
    // A mesh is kept as read, its vertices with it.
    if (type == "POLYLINE")
      m_pOpenPolyline = pProxy;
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
  if (entity.isKindOf(OdDbBlockReference::desc()))
    noteInsertedBlock(static_cast<OdDbBlockReference&>(entity), record);
  appendToBlock(blockId, id);
  if (odDbDxfVertexMapperOf(entity))
    m_pOpenPolyline = pEntity;
}

void OdDbDxfLoader::noteInsertedBlock(OdDbBlockReference& reference, const OdDxfRecord& record)
{
  OdDbObjectId blockId = reference.blockTableRecord();
  if (blockId.isNull())
  {
    // The name the mapper took, the last; a block of it the drawing has
    // (a repeated 2 names another) is that one, else its BLOCK may still
    // follow, and then fills it.
    const auto last =
      std::find_if(record.rbegin(), record.rend(), [](const OdDxfGroupView& group) { return group.code == 2; });
    const OdString name = last != record.rend() ? m_format.decode(last->value) : OdString();
    if (name.isEmpty())
      return;
    blockId = OdDbSymbolTablePtr(m_pDb->getBlockTableId().safeOpenObject())->getAt(name);
    if (blockId.isNull())
      blockId = addUnwrittenBlock(name);
    reference.setBlockTableRecord(blockId);
  }
  if (m_insertedBlocks.insert(blockId).second)
    m_insertedOrder.emplace_back(blockId, m_recordLine);
}

bool OdDbDxfLoader::sectionRead(const char* name) const
{
  return std::find(m_sectionsRead.begin(), m_sectionsRead.end(), name) != m_sectionsRead.end();
}

bool OdDbDxfLoader::sectionTold(const char* name) const
{
  return m_format.hasSubclasses() && !sectionRead(name);
}

void OdDbDxfLoader::tellMade()
{
  // Nothing of a file cut short, whose end said it.
  if (!m_problems || m_endTold)
    return;
  for (const auto& [blockId, line] : m_insertedOrder)
    if (!m_pKeep->blockEnds.count(blockId) && !sectionTold("BLOCKS"))
      tell(OdString().format(L"DXF line %u: the block \"%ls\" that an INSERT names is missing; it is made empty",
                             unsigned(line), OdDbSymbolTableRecord::cast(blockId.openObject())->getName().c_str()));
  if (sectionTold("TABLES"))
    return;
  const bool tablesRead = sectionRead("TABLES");
  const std::vector<std::string>& read = m_pKeep->tableOrder;
  for (const OdDbDxfTable& kind : kOdDbDxfTables)
  {
    if (std::find(read.begin(), read.end(), kind.name) != read.end() ||
        std::find(m_namedTables.begin(), m_namedTables.end(), ((*m_pDb).*(kind.tableId))()) == m_namedTables.end())
      continue;
    if (!tablesRead)
      return tell(L"DXF: the drawing has no TABLES section; the records it names are made");
    tell(L"DXF: the drawing has no " + OdString(kind.name) + L" table; it is made");
  }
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
  const OdDbDxfMapper* pMapper = odDbDxfVertexMapperOf(*m_pOpenPolyline);
  if (!pMapper)
  {
    if (dropsCutProxy())
      return;
    const OdDbDxfProxyEntityPtr pVertex = OdDbDxfProxyEntity::createObject();
    m_pKeep->proxyVertices[polylineId].push_back(addObject(pVertex.get(), record, polylineId));
    pVertex->setDxfGroups(owned(record));
    return;
  }
  const OdDbDxfMapper& mapper = *pMapper;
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

void OdDbDxfLoader::readObject()
{
  // A dictionary with a default is a dictionary that names one entry.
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
    return;
  }
  if (!isDictionary)
  {
    if (dropsCutProxy())
      return;
    const OdDbDxfProxyObjectPtr pProxy = OdDbDxfProxyObject::createObject();
    id = addObject(pProxy.get(), record);
    pProxy->setDxfGroups(owned(record));
    m_pKeep->objectOrder.push_back(id);
    return;
  }
  if (!m_namedObjectsSeen && !withDefault)
  {
    // The first dictionary is the root of the named objects.
    m_namedObjectsSeen = true;
    id = m_pDb->getNamedObjectsDictionaryId();
    if (const OdUInt64 handle = handleOf(record))
    {
      m_handleSeen = true;
      moveToFileHandle(id, handle);
    }
    readExtras(*id.safeOpenObject(OdDb::kForWrite), record);
  }
  else
    id = addObject(withDefault ? OdDbDictionaryWithDefault::createObject().get() : OdDbDictionary::createObject().get(),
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

void OdDbDxfLoader::finish()
{
  findSpaces();
  // From R13 on the tables, blocks and objects sections hold the spaces,
  // layers and dictionaries every drawing has. Small writers leave them out,
  // which a strict read takes, and a lenient one tells but of a file cut
  // short, whose end said it.
  if (m_format.hasSubclasses())
    for (const char* name : {"TABLES", "BLOCKS", "OBJECTS"})
      if (std::none_of(m_pKeep->sections.begin(), m_pKeep->sections.end(),
                       [&](const OdDbDxfKeep::Section& section) { return section.name == name; }))
      {
        if (!m_endTold)
          tell(L"DXF: the drawing has no " + OdString(name) + L" section; it is made");
        ensureSection(name);
      }
  // The blocks INSERTs name are written, made ones too.
  if (std::any_of(m_insertedOrder.begin(), m_insertedOrder.end(),
                  [&](const auto& inserted) { return !m_pKeep->blockEnds.count(inserted.first); }))
    ensureSection("BLOCKS");
  // So are the entities a BLOCK of a space held, in the ENTITIES section.
  for (const OdDbObjectId& spaceId : {m_pDb->getModelSpaceId(), m_pDb->getPaperSpaceId()})
    if (!OdDbBlockTableRecordPtr(spaceId.safeOpenObject())->newIterator()->done())
      ensureSection("ENTITIES");
  tellMade();
  const OdUInt64 firstFree = aboveNamedHandles();
  for (const PendingOwner& pending : m_owners)
  {
    const OdDbObjectId owner = m_pDb->getOdDbObjectId(pending.owner);
    if (owner.isNull())
      noteMissing(pending.owner, pending.id, true);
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
      // A dangling entry of no harm, which real files have.
      tell(L"DXF: the dictionary " + entry.dictionary.getHandle().ascii() + L" names the missing object " +
           OdDbHandle(entry.handle).ascii() + L" as \"" + entry.name + L"\"; the entry is dropped");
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
  tellMissing();
  pairLayouts();
  // One scheme of handles: every object has one, or (R12 without handles)
  // none has; the objects the file gave none then get theirs.
  m_pKeep->handles = m_format.hasSubclasses() || m_handleSeen || m_handlingOn;
  if (!m_pKeep->handles)
    return;
  m_renumbered.append(m_unhandled);
  // What the file lacks that the writer writes: the tables with records,
  // the named-objects dictionary and the made block records (R12 has
  // neither handles of tables nor block records, but of a BLOCK_RECORD
  // table the file gave, which is written back).
  const std::vector<std::string>& tables = m_pKeep->tableOrder;
  if (m_format.hasSubclasses() || std::find(tables.begin(), tables.end(), "BLOCK_RECORD") != tables.end())
    m_renumbered.append(m_madeBlocks);
  for (const OdDbObjectId& id : m_premade)
  {
    if (!m_format.hasSubclasses())
      break;
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(id.openObject());
    const bool written = pTable.isNull() ? id == m_pDb->getNamedObjectsDictionaryId() : !pTable->m_records.isEmpty();
    if (written && odDbDxfIsUnwrittenHandle(id.getHandle()))
      m_renumbered.append(id);
  }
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
  // A kept BLOCK or ENDBLK is written with the owner it named, which must
  // not name an object made on a later read.
  const auto aboveOwnerOf = [&above](const OdDxfGroups& groups) {
    const std::size_t at = odDbDxfOwnerAt(groups);
    if (at < groups.size())
      above(odDbDxfToHandle(groups[at].value));
  };
  for (const auto& [block, ends] : m_pKeep->blockEnds)
  {
    aboveOwnerOf(ends.begin);
    aboveOwnerOf(ends.end);
  }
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
    // Objects added later (a polyline's SEQEND the file lacks) take handles
    // above it, as above the handles of records added at theirs.
    if (!odDbDxfIsUnwrittenHandle(handle))
      m_pDb->raiseHandseed(handle + 1);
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
  const OdDbObjectId id = addMadeRecord(pBlock, m_pDb->getBlockTableId());
  m_madeBlocks.append(id);
  return id;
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
  // A UTF-8 byte-order mark before the first group, as odDbFileTypeOf takes it.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (std::string_view(pData, size).substr(0, kByteOrderMark.size()) == kByteOrderMark)
    pData += kByteOrderMark.size(), size -= kByteOrderMark.size();
  OdDbDxfLoader loader(pData, size, problems, std::move(pInto));
  return loader.load();
}
