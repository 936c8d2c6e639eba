// Drawings written by other programs, and damaged variants of them
// (data/dxf/real, SOURCES.md there). Each loads with the version, code page
// and entity counts ezdxf gives (a damaged one through recoverFile, with at
// least what ezdxf recovers and no more than the sound drawing holds; one
// with a value no entity holds is refused strictly and recovered), is
// written and read back with the same, its INSERTs keep their scale factors,
// and what was written reads in ezdxf with no more audit fixes than the
// original. Tables: tests/sdk/oracles/dxf_real_oracle.py.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "db/core/DbAuditInfo.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbSymbolTable.h"
#include "support/AuditRecorder.h"
#include "support/DbTestUtil.h"
#include "support/MemoryStream.h"
#include "support/OracleTable.h"

namespace
{
// Damaged drawings whose damage a strict read takes by design, with why,
// and whether recoverFile reports it as a repair all the same.
struct Tolerated
{
  const char* why;
  bool repaired;
};
const std::map<std::string, Tolerated> kStrictTakes = {
  {"damaged/blocks_missing_r12.dxf", {"small writers leave sections out; the blocks INSERTs name are made", true}},
  {"damaged/blocks_missing_r2000.dxf", {"small writers leave sections out; the section is made", true}},
  {"damaged/tables_missing_r12.dxf", {"small writers leave tables out; the layers entities name are made", true}},
  {"damaged/tables_missing_r2000.dxf", {"small writers leave tables out; the layers entities name are made", true}},
  {"damaged/tables_section_missing_r12.dxf", {"small writers leave sections out; the layers are made", true}},
  {"damaged/unknown_section_r12.dxf", {"a section of another program's is DXF, kept as read", false}},
  {"damaged/unknown_section_r2000.dxf", {"a section of another program's is DXF, kept as read", false}},
};

// Sound drawings with a value no entity holds (an INSERT's zero scale
// factor): a strict read refuses it, naming it; recoverFile takes 1 for it
// in this one audit line and keeps the other factors, a mirror's -1 too.
const std::map<std::string, std::string> kRefusedValues = {
  {"handmade_insert_mirror_zero_r12.dxf", "DXF line 651: INSERT: the scale factor 43 is 0; 1 is taken"},
  {"handmade_insert_mirror_zero_r2000.dxf", "DXF line 977: INSERT 41: the scale factor 43 is 0; 1 is taken"},
  {"librecad_ve14.dxf", "DXF line 1907: INSERT 58: the scale factor 43 is 0; 1 is taken"},
};

struct CorpusFile
{
  std::string file;
  std::string mode; // how ezdxf read it: strict or recover
  int version;
  int codePage;
  int fixes, errors; // ezdxf's audit of the original
  std::string base;  // the sound drawing a damaged one was made from
};

struct Written
{
  std::string file;
  std::string hash; // FNV-1a of the bytes ezdxf read
  std::string mode;
  int fixes, errors;
};

struct Insert
{
  std::string file, source;
  double values[7]; // point, scale factors, rotation in degrees
};

// Entities by space ("model", "paper", "blocks") and DXF type: "model LINE".
typedef std::map<std::string, int> Counts;

std::string utf8(const OdString& text)
{
  return QString::fromWCharArray(text.c_str()).toStdString();
}

std::map<std::string, Counts> oracleCounts(const std::string& source)
{
  std::map<std::string, Counts> counts;
  for (const OracleRecord& r : oracleRecords("dxf_real_counts.txt"))
    if (r.text(1) == source)
      counts[r.text(0)][r.text(2) + " " + r.text(3)] = int(r.integer(4));
  return counts;
}

std::string typeOf(const OdDbEntity& entity)
{
  if (entity.isKindOf(OdDbDxfProxyEntity::desc()))
  {
    const OdDxfGroups& groups = static_cast<const OdDbDxfProxyEntity&>(entity).dxfGroups();
    return groups.empty() ? std::string() : groups.front().value;
  }
  return utf8(entity.isA()->dxfName());
}

// ezdxf's spaces: the model space, the paper spaces by name, and the others.
std::string spaceOf(const OdDbDatabase& db, const OdDbBlockTableRecord& block)
{
  if (block.objectId() == db.getModelSpaceId())
    return "model";
  return QString::fromWCharArray(block.getName().c_str()).startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive)
           ? "paper"
           : "blocks";
}

Counts countsOf(OdDbDatabase& db)
{
  Counts counts;
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbBlockTableRecordPtr pBlock = pIt->getRecordId().safeOpenObject();
    const std::string space = spaceOf(db, *pBlock);
    for (OdDbObjectIteratorPtr pEntities = pBlock->newIterator(); !pEntities->done(); pEntities->step())
    {
      const OdDbEntityPtr pEntity = pEntities->entity();
      if (!pEntity.isNull() && pEntity->ownerId() == pBlock->objectId())
        ++counts[space + " " + typeOf(*pEntity)];
    }
  }
  return counts;
}

std::vector<Insert> insertsOf(OdDbDatabase& db)
{
  std::vector<Insert> inserts;
  const OdDbBlockTableRecordPtr pSpace = db.getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbEntityPtr pEntity = pIt->entity();
    if (pEntity.isNull() || !pEntity->isKindOf(OdDbBlockReference::desc()))
      continue;
    const OdDbBlockReference& ref = static_cast<const OdDbBlockReference&>(*pEntity);
    const OdGePoint3d at = ref.position();
    const OdGeScale3d scale = ref.scaleFactors();
    inserts.push_back({{}, {}, {at.x, at.y, at.z, scale.sx, scale.sy, scale.sz, ref.rotation()}});
  }
  return inserts;
}

// Point and scale factors to a few units in the last place, rotation
// (radians here, degrees from ezdxf) to 1e-9.
bool sameInsert(const Insert& ours, const Insert& ezdxf)
{
  for (int k = 0; k < 6; ++k)
    if (std::fabs(ours.values[k] - ezdxf.values[k]) > 1e-9 * (1.0 + std::fabs(ezdxf.values[k])))
      return false;
  const double turn = 2.0 * std::acos(-1.0);
  return std::fabs(std::remainder(ours.values[6] - ezdxf.values[6] * turn / 360.0, turn)) < 1e-9;
}

std::string scaleOf(const Insert& insert)
{
  std::ostringstream out;
  out << "(" << insert.values[3] << "," << insert.values[4] << "," << insert.values[5] << ")";
  return out.str();
}

// Whether every count of part is at most that of whole.
bool within(const Counts& part, const Counts& whole)
{
  return std::all_of(part.begin(), part.end(), [&](const Counts::value_type& c) {
    const auto found = whole.find(c.first);
    return found != whole.end() && c.second <= found->second;
  });
}

std::string describe(const Counts& counts)
{
  std::ostringstream out;
  for (const auto& c : counts)
    out << c.first << "=" << c.second << " ";
  return out.str();
}

std::string fnv1a(const std::string& bytes)
{
  unsigned long long h = 0xCBF29CE484222325ull;
  for (unsigned char b : bytes)
    h = (h ^ b) * 0x100000001B3ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", h);
  return text;
}

// The problems of one corpus file, or none; each check runs as far as the
// ones before it allow.
class CorpusCheck
{
public:
  CorpusCheck(const CorpusFile& file, const QTemporaryDir& folder) : m_file(file), m_folder(folder) {}

  std::string run()
  {
    try
    {
      check();
    }
    catch (const OdError& error)
    {
      problem("OdError " + std::to_string(int(error.code())) + ": " + utf8(error.description()));
    }
    return m_problems.str();
  }

private:
  static OdDbHostAppServices& services()
  {
    static OdStaticRxObject<DbTest::Services> s_services;
    return s_services;
  }
  static OdString pathOf(const QString& path) { return OdString(path.toStdWString().c_str()); }
  static void writeFile(const QString& path, const std::string& text)
  {
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
      out.write(text.data(), qint64(text.size()));
  }

  void problem(const std::string& text) { m_problems << text << "; "; }
  bool recovered() const { return m_file.mode == "recover"; }

  QString corpusPath() const
  {
    return QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/real/") + QString::fromStdString(m_file.file);
  }

  OdDbDatabasePtr recover(AuditRecorder& audit) const
  {
    QFile in(corpusPath());
    in.open(QIODevice::ReadOnly);
    return services().recoverFile(MemoryStream::create(in.readAll().toStdString(), pathOf(corpusPath())), &audit);
  }

  // Whether a strict read takes the file; a refusal's text in refusal.
  bool strictReads(std::string& refusal) const
  {
    try
    {
      services().readFile(pathOf(corpusPath()));
      return true;
    }
    catch (const OdError& error)
    {
      refusal = utf8(error.description());
      return false;
    }
  }

  OdDbDatabasePtr load()
  {
    std::string refusal;
    const auto refused = kRefusedValues.find(m_file.file);
    if (refused != kRefusedValues.end())
    {
      if (strictReads(refusal) || refusal.find(refused->second) == std::string::npos)
        problem("readFile did not refuse the value: " + refusal);
      AuditRecorder audit;
      const OdDbDatabasePtr pDb = recover(audit);
      if (audit.errors.size() != 1 || utf8(audit.errors.front()).find(refused->second) == std::string::npos)
        problem("recoverFile reported " + std::to_string(audit.errors.size()) + " lines, not the one repair");
      return pDb;
    }
    if (!recovered())
      return services().readFile(pathOf(corpusPath()));
    const auto tolerated = kStrictTakes.find(m_file.file);
    const bool strictTakes = tolerated != kStrictTakes.end();
    if (strictReads(refusal) != strictTakes)
      problem(strictTakes ? "readFile refused a drawing it takes by design: " + refusal
                          : std::string("readFile took a drawing ezdxf has to recover"));
    AuditRecorder audit;
    const OdDbDatabasePtr pDb = recover(audit);
    const bool repairDue = !strictTakes || tolerated->second.repaired;
    if (repairDue && audit.numErrors() == 0)
      problem("recoverFile reported no repair");
    if (!repairDue && audit.numErrors() != 0)
      problem("recoverFile reported a repair: " + utf8(audit.errors.front()));
    return pDb;
  }

  void expectHeader(OdDbDatabase& db, const char* what)
  {
    if (int(db.originalFileVersion()) != m_file.version)
      problem(std::string(what) + " version " + std::to_string(int(db.originalFileVersion())) + ", ezdxf " +
              std::to_string(m_file.version));
    if (int(db.getDWGCODEPAGE()) != m_file.codePage)
      problem(std::string(what) + " code page " + std::to_string(int(db.getDWGCODEPAGE())) + ", ezdxf " +
              std::to_string(m_file.codePage));
  }

  // Strict: what ezdxf counts. Recovered: at least what ezdxf recovers,
  // none that the sound drawing does not hold.
  void expectCounts(const Counts& ours)
  {
    static const std::map<std::string, Counts> s_ezdxf = oracleCounts("file");
    const auto found = s_ezdxf.find(m_file.file);
    const Counts ezdxf = found == s_ezdxf.end() ? Counts() : found->second;
    if (!recovered())
    {
      if (ours != ezdxf)
        problem("counts " + describe(ours) + "/ ezdxf " + describe(ezdxf));
      return;
    }
    if (!within(ezdxf, ours))
      problem("recovered fewer than ezdxf: " + describe(ours) + "/ ezdxf " + describe(ezdxf));
    if (!m_file.base.empty() && !within(ours, s_ezdxf.at(m_file.base)))
      problem("recovered more than " + m_file.base + " holds: " + describe(ours));
  }

  void expectInserts(const std::vector<Insert>& ours, const char* what)
  {
    static const std::vector<Insert> s_ezdxf = oracleTableOf("dxf_real_inserts.txt", &Insert::file,
                                                             &Insert::source, &Insert::values);
    std::vector<Insert> ezdxf;
    const bool zeroTakenAsOne = kRefusedValues.count(m_file.file) != 0;
    for (const Insert& insert : s_ezdxf)
      if (insert.file == m_file.file)
      {
        ezdxf.push_back(insert);
        for (int k = 3; k < 6 && zeroTakenAsOne; ++k)
          if (ezdxf.back().values[k] == 0.0)
            ezdxf.back().values[k] = 1.0;
      }
    if (ours.size() != ezdxf.size())
    {
      problem(std::string(what) + " " + std::to_string(ours.size()) + " INSERTs, ezdxf " +
              std::to_string(ezdxf.size()));
      return;
    }
    for (std::size_t i = 0; i < ours.size(); ++i)
      if (!sameInsert(ours[i], ezdxf[i]))
        problem(std::string(what) + " INSERT " + std::to_string(i) + " scale " + scaleOf(ours[i]) + ", ezdxf " +
                scaleOf(ezdxf[i]));
  }

  // What ezdxf read of the text this test writes now; else the text is left
  // for the oracle in dxf_real_written/ of the working folder.
  void expectEzdxfRead(const std::string& text, const Counts& ours)
  {
    static const std::vector<Written> s_written = oracleTableOf(
      "dxf_real_written.txt", &Written::file, &Written::hash, &Written::mode, &Written::fixes, &Written::errors);
    static const std::map<std::string, Counts> s_counts = oracleCounts("written");
    const std::string hash = fnv1a(text);
    for (const Written& w : s_written)
      if (w.file == m_file.file && w.hash == hash)
      {
        if (w.mode != "strict" || w.errors != 0 || w.fixes > m_file.fixes)
          problem("ezdxf read the written file " + w.mode + " with " + std::to_string(w.fixes) + " fixes and " +
                  std::to_string(w.errors) + " errors, the original with " + std::to_string(m_file.fixes) +
                  " fixes");
        const auto found = s_counts.find(m_file.file);
        const Counts ezdxf = found == s_counts.end() ? Counts() : found->second;
        if (ezdxf != ours)
          problem("ezdxf counts the written file " + describe(ezdxf) + "/ loaded " + describe(ours));
        return;
      }
    const QString folder = QDir::current().filePath(QStringLiteral("dxf_real_written"));
    const QString left = folder + QLatin1Char('/') + QString::fromStdString(m_file.file);
    QDir().mkpath(QFileInfo(left).path());
    writeFile(left, text);
    problem("ezdxf has not read this written file: run tests/sdk/oracles/dxf_real_oracle.py --written " +
            folder.toStdString());
  }

  void check()
  {
    const OdDbDatabasePtr pDb = load();
    expectHeader(*pDb, "loaded");
    const Counts loaded = countsOf(*pDb);
    expectCounts(loaded);
    const std::vector<Insert> inserts = insertsOf(*pDb);
    if (!recovered())
      expectInserts(inserts, "loaded");

    const std::string text = odDbWriteDxf(*pDb, pDb->originalFileVersion());
    const QString name = QString::fromStdString(m_file.file).replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = m_folder.filePath(name);
    writeFile(path, text);
    const OdDbDatabasePtr pAgain = services().readFile(pathOf(path));
    expectHeader(*pAgain, "reloaded");
    if (countsOf(*pAgain) != loaded)
      problem("reloaded counts " + describe(countsOf(*pAgain)) + "/ loaded " + describe(loaded));
    if (!recovered())
      expectInserts(insertsOf(*pAgain), "reloaded");
    expectEzdxfRead(text, loaded);
  }

  const CorpusFile& m_file;
  const QTemporaryDir& m_folder;
  std::ostringstream m_problems;
};

std::vector<CorpusFile> corpus()
{
  return oracleTableOf("dxf_real_files.txt", &CorpusFile::file, &CorpusFile::mode, &CorpusFile::version,
                       &CorpusFile::codePage, &CorpusFile::fixes, &CorpusFile::errors, &CorpusFile::base);
}
} // namespace

TEST(DxfRealCorpus, ReadsWritesAndReadsBackEveryDrawingAsEzdxfDoes)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::vector<CorpusFile> files = corpus();
  ASSERT_GE(files.size(), 60u);
  for (const CorpusFile& file : files)
    EXPECT_EQ(CorpusCheck(file, folder).run(), "") << file.file;
}

TEST(DxfRealCorpus, ListsNameCorpusFiles)
{
  const std::vector<CorpusFile> files = corpus();
  const auto listed = [&](const std::string& name, const char* mode) {
    return std::any_of(files.begin(), files.end(),
                       [&](const CorpusFile& f) { return f.file == name && f.mode == mode; });
  };
  for (const auto& tolerated : kStrictTakes)
    EXPECT_TRUE(listed(tolerated.first, "recover")) << tolerated.first << ": " << tolerated.second.why;
  for (const auto& refused : kRefusedValues)
    EXPECT_TRUE(listed(refused.first, "strict")) << refused.first;
}

// Every file of data/dxf/real has its row, so none is left out of the test.
TEST(DxfRealCorpus, EveryCorpusFileHasItsOracleRow)
{
  const std::vector<CorpusFile> files = corpus();
  QDir real(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/real"));
  std::vector<std::string> found;
  for (const QString& name : real.entryList({QStringLiteral("*.dxf")}, QDir::Files))
    found.push_back(name.toStdString());
  const QDir damaged(real.filePath(QStringLiteral("damaged")));
  for (const QString& name : damaged.entryList({QStringLiteral("*.dxf")}, QDir::Files))
    found.push_back("damaged/" + name.toStdString());
  std::vector<std::string> listed;
  for (const CorpusFile& file : files)
    listed.push_back(file.file);
  std::sort(found.begin(), found.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(found, listed);
}
