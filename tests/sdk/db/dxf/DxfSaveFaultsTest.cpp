// Files that once lost data on a save or stopped the reader: sections written
// again and again, forward block names, values that are not finite, degrees
// beside the wrong frame, escapes that end the text, byte-order marks and
// counts that size allocations, and saves that are no fixed point.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "db/core/DbFileType.h"
#include "db/core/DbHostAppServices.h"
#include "db/core/DbThumbnailImage.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbBreakData.h"
#include "db/objects/DbLayout.h"
#include "db/objects/DbRasterVariables.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "root/OdStreamBuf.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/FileContent.h"

namespace
{
using DxfTest::Group;
using DxfTest::groupsOf;
using DxfTest::load;

std::string drawingOf(const std::string& entities, const std::string& version = "AC1015")
{
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + version + "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
         entities + "0\nENDSEC\n0\nEOF\n";
}

std::string saved(const OdDbDatabase& db)
{
  return odDbWriteDxf(db, db.originalFileVersion());
}

// The text saved loads strictly and saves to the same bytes.
std::string expectStableSave(const OdDbDatabase& db)
{
  const std::string first = saved(db);
  OdDbDatabasePtr pAgain;
  EXPECT_NO_THROW(pAgain = load(first));
  if (!pAgain.isNull())
  {
    EXPECT_TRUE(saved(*pAgain) == first);
  }
  return first;
}

// The values of the groups of the code in the records of the type.
std::vector<std::string> valuesIn(const std::string& text, const char* type, int code)
{
  std::vector<std::string> values;
  bool inside = false;
  for (const Group& group : groupsOf(text))
  {
    if (group.code == 0)
      inside = group.value == type;
    else if (inside && group.code == code)
      values.push_back(group.value);
  }
  return values;
}

OdDbEntityPtr firstEntity(const OdDbDatabase& db)
{
  const OdDbBlockTableRecordPtr pSpace = db.getModelSpaceId().safeOpenObject();
  return pSpace->newIterator()->entity();
}

const std::string kLine =
  "0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n";
} // namespace

TEST(DxfSaveFaults, WritesEachUnknownSectionOnce)
{
  std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
  for (const char* payload : {"first", "second", "third"})
    text += std::string("0\nSECTION\n2\nACDSDATA\n0\nACDSRECORD\n1\n") + payload + "\n0\nENDSEC\n";
  text += "0\nSECTION\n2\nENTITIES\n" + kLine + "0\nENDSEC\n0\nEOF\n";
  const std::string written = expectStableSave(*load(text));
  EXPECT_EQ(valuesIn(written, "ACDSRECORD", 1), (std::vector<std::string>{"first", "second", "third"}));
}

TEST(DxfSaveFaults, NamesAnR12BlockInsertedBeforeItsDefinition)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n8\n0\n2\nOUTER\n70\n0\n10\n0\n20\n0\n30\n0\n3\nOUTER\n"
    "0\nINSERT\n8\n0\n2\nINNER\n10\n1\n20\n2\n30\n0\n0\nENDBLK\n8\n0\n"
    "0\nBLOCK\n8\n0\n2\nINNER\n70\n0\n10\n0\n20\n0\n30\n0\n3\nINNER\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nOUTER\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pDb = load(text);
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject();
  const OdDbBlockTableRecordPtr pOuter = pBlocks->getAt(L"OUTER", OdDb::kForRead);
  ASSERT_FALSE(pOuter.isNull());
  const OdDbBlockReferencePtr pInner = OdDbBlockReference::cast(pOuter->newIterator()->entity());
  ASSERT_FALSE(pInner.isNull());
  EXPECT_EQ(pInner->blockTableRecord(), pBlocks->getAt(L"INNER"));
  EXPECT_EQ(valuesIn(expectStableSave(*pDb), "INSERT", 2), (std::vector<std::string>{"INNER", "OUTER"}));
}

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A setter given a value that is not finite, and whether the entity kept
// what it had.
struct Refusal
{
  const char* name;
  std::function<OdResult(double bad)> set;
  std::function<bool()> unchanged;
};

OdResult thrown(const std::function<void()>& call)
{
  return errorOf(call);
}
} // namespace

TEST(DxfSaveFaults, SettersRefuseValuesThatAreNotFinite)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(1, 2, 3));
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);
  const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
  const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
  const OdDbTextPtr pText = OdDbText::createObject();
  pText->setHeight(2.5);
  const OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
  const OdDbFacePtr pFace = OdDbFace::createObject();
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setWidth(4.0);
  const OdDbSplinePtr pSpline = OdDbSpline::createObject();
  const OdDbDimStyleTableRecordPtr pStyle = OdDbDimStyleTableRecord::createObject();
  pStyle->setDimexo(0.625);
  const OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
  pLinetype->setNumDashes(1);
  pLinetype->setDashLengthAt(0, 0.5);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  const std::vector<Refusal> refusals = {
    {"line start", [&](double v) { return thrown([&] { pLine->setStartPoint(OdGePoint3d(v, 0, 0)); }); },
     [&] { return pLine->startPoint() == OdGePoint3d(1, 2, 3); }},
    {"line thickness", [&](double v) { return thrown([&] { pLine->setThickness(v); }); },
     [&] { return pLine->thickness() == 0.0; }},
    {"circle radius", [&](double v) { return thrown([&] { pCircle->setRadius(v); }); },
     [&] { return pCircle->radius() == 2.0; }},
    {"circle normal", [&](double v) { return thrown([&] { pCircle->setNormal(OdGeVector3d(0, v, 1)); }); },
     [&] { return pCircle->normal() == OdGeVector3d::kZAxis; }},
    {"insert position", [&](double v) { return thrown([&] { pInsert->setPosition(OdGePoint3d(0, 0, v)); }); },
     [&] { return pInsert->position() == OdGePoint3d::kOrigin; }},
    {"insert rotation", [&](double v) { return thrown([&] { pInsert->setRotation(v); }); },
     [&] { return pInsert->rotation() == 0.0; }},
    {"insert scale", [&](double v) { return pInsert->setScaleFactors(OdGeScale3d(1, v, 1)); },
     [&] { return pInsert->scaleFactors().sy == 1.0; }},
    {"polyline vertex", [&](double v) { return thrown([&] { pPolyline->addVertexAt(1, OdGePoint2d(v, 0)); }); },
     [&] { return pPolyline->numVerts() == 1; }},
    {"polyline bulge", [&](double v) { return thrown([&] { pPolyline->setBulgeAt(0, v); }); },
     [&] { return pPolyline->getBulgeAt(0) == 0.0; }},
    {"text height", [&](double v) { return thrown([&] { pText->setHeight(v); }); },
     [&] { return pText->height() == 2.5; }},
    {"ellipse", [&](double v) {
       return pEllipse->set(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d(v, 0, 0), 0.5);
     },
     [&] { return pEllipse->radiusRatio() == OdDbEllipse::createObject()->radiusRatio(); }},
    {"face corner", [&](double v) { return pFace->setVertexAt(0, OdGePoint3d(v, v, v)); },
     [&] {
       OdGePoint3d corner;
       return pFace->getVertexAt(0, corner) == eOk && corner == OdGePoint3d::kOrigin;
     }},
    {"viewport width", [&](double v) { return thrown([&] { pViewport->setWidth(v); }); },
     [&] { return pViewport->width() == 4.0; }},
    {"spline fit points",
     [&](double v) {
       OdGePoint3dArray points;
       points.append(OdGePoint3d(0, 0, 0));
       points.append(OdGePoint3d(1, v, 0));
       points.append(OdGePoint3d(2, 0, 0));
       return thrown([&] { pSpline->setFitData(points, 3, 1e-10, OdGeVector3d(), OdGeVector3d()); });
     },
     [&] { return !pSpline->hasFitData(); }},
    {"dimension style gap", [&](double v) { return thrown([&] { pStyle->setDimexo(v); }); },
     [&] { return pStyle->dimexo() == 0.625; }},
    {"linetype dash", [&](double v) { return thrown([&] { pLinetype->setDashLengthAt(0, v); }); },
     [&] { return pLinetype->dashLengthAt(0) == 0.5; }},
    {"linetype length", [&](double v) { return thrown([&] { pLinetype->setPatternLength(v); }); },
     [&] { return pLinetype->patternLength() == 0.0; }},
    {"block origin", [&](double v) { return thrown([&] { pBlock->setOrigin(OdGePoint3d(v, 0, 0)); }); },
     [&] { return pBlock->origin() == OdGePoint3d::kOrigin; }},
  };
  for (const Refusal& refusal : refusals)
    for (const double bad : {kNaN, kInf, -kInf})
    {
      EXPECT_EQ(refusal.set(bad), eInvalidInput) << refusal.name << " " << bad;
      EXPECT_TRUE(refusal.unchanged()) << refusal.name << " " << bad;
    }
  // What was kept saves as a drawing that loads.
  for (const OdDbEntityPtr& pEntity :
       std::vector<OdDbEntityPtr>{pLine, pCircle, pPolyline, pText, pEllipse, pFace})
    DbTest::appendToModelSpace(pDb.get(), pEntity);
  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC24);
  EXPECT_EQ(written.find("nan"), std::string::npos);
  EXPECT_NO_THROW(load(written));
}

TEST(DxfSaveFaults, WritesNoRealTheReaderRefuses)
{
  for (const double bad : {kNaN, kInf, -kInf})
    EXPECT_EQ(errorOf([&] { odDbDxfNumber(bad); }), eInvalidInput) << bad;
  EXPECT_EQ(odDbDxfNumber(std::numeric_limits<double>::max()), "1.7976931348623157e+308");
}

TEST(DxfSaveFaults, LinFilesLoadOnlyFiniteNamedDefinitions)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("faults.lin"));
  ASSERT_TRUE(writeFile(path, "*GOOD,fine\nA,.5,-.25\n*NANLINE,bad\nA,nan,-.25\n*INFLINE,bad\nA,.5,-inf\n"
                              "*HUGE,its length is not finite\nA,1e308,-1e308\n*,nameless\nA,.5,-.25\n"));
  const OdString fileName(path.toStdWString().c_str());
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbSymbolTablePtr pTable = pDb->getLinetypeTableId().safeOpenObject();
  for (const OdChar* refused : {L"NANLINE", L"infline", L"HUGE", L""})
  {
    OdResult result = eOk;
    EXPECT_NO_THROW(result = pDb->loadLineTypeFile(refused, fileName)) << OdString(refused).c_str();
    EXPECT_EQ(result, eInvalidInput);
  }
  EXPECT_EQ(pDb->loadLineTypeFile(L"*", fileName), eInvalidInput);
  EXPECT_TRUE(pTable->has(L"GOOD"));
  for (const OdChar* refused : {L"NANLINE", L"INFLINE", L"HUGE", L""})
    EXPECT_FALSE(pTable->has(refused));
  EXPECT_EQ(pDb->loadLineTypeFile(L"GOOD", fileName, OdDb::kDltReplace), eOk);
  EXPECT_NO_THROW(load(odDbWriteDxf(*pDb, OdDb::vAC24)));
}

TEST(DxfSaveFaults, ASplineOfFitPointsIsCubicWhateverItsDegreeSays)
{
  for (const char* degree : {"2147483647", "-7", "2"})
  {
    const std::string text = drawingOf(
      std::string("0\nSPLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n") + degree +
      "\n72\n0\n73\n0\n74\n4\n11\n0\n21\n0\n31\n0\n11\n1\n21\n1\n31\n0\n11\n2\n21\n0\n31\n0\n11\n3\n21\n1\n31\n0\n");
    const OdDbDatabasePtr pDb = load(text);
    const OdDbSplinePtr pSpline = OdDbSpline::cast(firstEntity(*pDb));
    ASSERT_FALSE(pSpline.isNull()) << degree;
    EXPECT_EQ(pSpline->degree(), 3) << degree;
    EXPECT_EQ(valuesIn(expectStableSave(*pDb), "SPLINE", 71), std::vector<std::string>{"3"}) << degree;
  }
}

TEST(DxfSaveFaults, AnEscapeOfNoCharacterStaysAsWritten)
{
  struct Case
  {
    const char* value;
    const wchar_t* text;
    const char* written = nullptr; // the value when not as read
  };
  const Case cases[] = {
    {"A\\U+0000B", L"A\\U+0000B"},
    {"A\\U+D800B", L"A\\U+D800B"},
    {"A\\U+ -12B", L"A\\U+ -12B"},
    {"A\\U+00E9B", L"A\u00E9B", "A\xE9" "B"},
  };
  for (const Case& c : cases)
  {
    const OdDbDatabasePtr pDb = load(drawingOf(
      std::string("0\nTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n1\n") + c.value +
      "\n100\nAcDbText\n"));
    const OdDbTextPtr pText = OdDbText::cast(firstEntity(*pDb));
    ASSERT_FALSE(pText.isNull()) << c.value;
    EXPECT_EQ(pText->textString(), OdString(c.text)) << c.value;
    EXPECT_EQ(valuesIn(expectStableSave(*pDb), "TEXT", 1), std::vector<std::string>{c.written ? c.written : c.value});
  }
}

TEST(DxfSaveFaults, AFileWithAByteOrderMarkIsReadAsItsTypeSays)
{
  const std::string text = "\xEF\xBB\xBF" + drawingOf(kLine);
  EXPECT_EQ(odDbFileTypeOf(text), OdDbFileType::kDxf);
  const OdDbDatabasePtr pDb = load(text);
  EXPECT_FALSE(OdDbLine::cast(firstEntity(*pDb)).isNull());
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("bom.dxf"));
  ASSERT_TRUE(writeFile(path, QByteArray(text.data(), int(text.size()))));
  static OdStaticRxObject<DbTest::Services> s_services;
  const OdDbDatabasePtr pRead = s_services.readFile(OdString(path.toStdWString().c_str()));
  EXPECT_FALSE(OdDbLine::cast(firstEntity(*pRead)).isNull());
}

TEST(DxfSaveFaults, ALinetypeHasNoMoreDashesThanItsRecordHolds)
{
  for (const char* count : {"2147483647", "1000", "-7"})
  {
    const std::string text =
      std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
                  "0\nTABLE\n2\nLTYPE\n5\n5\n100\nAcDbSymbolTable\n70\n1\n"
                  "0\nLTYPE\n5\n14\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n2\nDASHED\n70\n0\n"
                  "3\nx\n72\n65\n73\n") +
      count + "\n40\n0.75\n49\n0.5\n74\n0\n49\n-0.25\n74\n0\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    for (const bool lenient : {false, true})
    {
      OdDbDatabasePtr pDb;
      ASSERT_NO_THROW(pDb = lenient ? odDbReadDxf(text.data(), text.size(), [](const OdString&) {}) : load(text))
        << count;
      const OdDbSymbolTablePtr pTable = pDb->getLinetypeTableId().safeOpenObject();
      const OdDbLinetypeTableRecordPtr pDashed = pTable->getAt(L"DASHED", OdDb::kForRead);
      ASSERT_FALSE(pDashed.isNull());
      EXPECT_LE(pDashed->numDashes(), 2) << count;
      if (pDashed->numDashes() == 2)
      {
        EXPECT_EQ(pDashed->dashLengthAt(0), 0.5);
        EXPECT_EQ(pDashed->dashLengthAt(1), -0.25);
      }
      expectStableSave(*pDb);
    }
  }
}

namespace
{
// A stream of the given length whose bytes are made as they are read: the
// start of a DWG, or of no drawing, followed by spaces. It counts what is
// read.
class MadeStream : public OdStreamBuf
{
public:
  static OdSmartPtr<MadeStream> create(std::string head, OdUInt64 length)
  {
    OdSmartPtr<MadeStream> pStream(new OdRxObjectImpl<MadeStream>, kOdRxObjAttach);
    pStream->m_head = std::move(head);
    pStream->m_length = length;
    return pStream;
  }
  OdUInt64 bytesRead() const { return m_read; }

  OdString fileName() override { return L"made.dxf"; }
  bool isEof() override { return m_pos >= m_length; }
  OdUInt64 tell() override { return m_pos; }
  OdUInt64 length() override { return m_length; }
  void truncate() override { throw OdError(eNotApplicable); }
  void putBytes(const void*, OdUInt32) override { throw OdError(eNotApplicable); }
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) override
  {
    const OdInt64 base = from == OdDb::kSeekFromStart ? 0 : from == OdDb::kSeekFromCurrent ? OdInt64(m_pos)
                                                                                           : OdInt64(m_length);
    return m_pos = OdUInt64(base + offset);
  }
  void getBytes(void* buffer, OdUInt32 numBytes) override
  {
    if (m_pos + numBytes > m_length)
      throw OdError(eEndOfFile);
    char* pOut = static_cast<char*>(buffer);
    for (OdUInt32 i = 0; i < numBytes; ++i, ++m_pos)
      pOut[i] = m_pos < m_head.size() ? m_head[std::size_t(m_pos)] : ' ';
    m_read += numBytes;
  }

private:
  std::string m_head;
  OdUInt64 m_length = 0;
  OdUInt64 m_pos = 0;
  OdUInt64 m_read = 0;
};
} // namespace

TEST(DxfSaveFaults, AStreamIsToldByItsHeadWithoutReadingTheRest)
{
  const OdUInt64 k256MiB = OdUInt64(256) << 20;
  for (const char* head : {"AC1032", "no drawing at all"})
  {
    const OdSmartPtr<MadeStream> pStream = MadeStream::create(head, k256MiB);
    OdThumbnailImage thumbnail;
    try
    {
      odDbGetPreviewBitmap(pStream.get(), &thumbnail);
    }
    catch (const OdError& error)
    {
      EXPECT_EQ(error.code(), eNotSupported) << head;
    }
    EXPECT_LE(pStream->bytesRead(), kOdDbFileTypeHead) << head;
    EXPECT_EQ(odDbFileTypeOf(*pStream), std::string(head) == "AC1032" ? OdDbFileType::kDwg : OdDbFileType::kUnknown);
  }
  static OdStaticRxObject<DbTest::Services> s_services;
  const OdSmartPtr<MadeStream> pStream = MadeStream::create("AC1032", k256MiB);
  EXPECT_EQ(errorOf([&] { s_services.recoverFile(OdStreamBufPtr(pStream.get())); }), eDwgNotSupported);
  EXPECT_LE(pStream->bytesRead(), kOdDbFileTypeHead);
}

// The invariant of fuzz/SdkDxfReaderFuzz.cpp on its seeds: what a lenient
// read saves loads strictly and saves to the same text.
TEST(DxfSaveFaults, EveryFuzzSeedSavesToAFixedPoint)
{
  const QDir seeds(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/../fuzz/seeds/SdkDxfReaderFuzz"));
  const QStringList names = seeds.entryList(QDir::Files);
  ASSERT_GE(names.size(), 18);
  for (const QString& name : names)
  {
    const std::string bytes = contentOf(seeds.filePath(name)).toStdString();
    OdDbDatabasePtr pDb;
    try
    {
      pDb = odDbReadDxf(bytes.data(), bytes.size(), [](const OdString&) {});
    }
    catch (const OdError&)
    {
      continue;
    }
    SCOPED_TRACE(name.toStdString());
    expectStableSave(*pDb);
  }
}

// A layout's plot settings and the layout itself both have a name 1 and
// flags 70. Where the subclass markers that tell them apart are missing or
// mangled, and in any R12 record (R12 writes none and places the groups by
// code), the first of each code is the plot settings' and
// the second the layout's, read and written so from save to save; the
// layout's block record 330 in R12 is no owner.
TEST(DxfSaveFaults, ALayoutWithoutItsMarkersKeepsBothNamesAndFlags)
{
  struct Case
  {
    const char* label;
    const char* version;
    const char* layout;
  };
  const Case cases[] = {
    {"R12, no markers", "AC1009", "0\nLAYOUT\n5\n2C\n1\nSetup\n70\n16\n1\nSheet\n70\n1\n71\n2\n330\n0\n"},
    {"R12, a mangled settings marker", "AC1009",
     "0\nLAYOUT\n5\n2C\n330\n0\n100\nAcDbPlotSettinR\n1\nSetup\n70\n16\n1\nSheet\n70\n1\n71\n2\n"},
    {"R2000, both markers mangled", "AC1015",
     "0\nLAYOUT\n5\n2C\n330\nD\n100\nAcDbPlotSettinR\n1\nSetup\n70\n16\n100\nAcDbLayouX\n1\nSheet\n"
     "70\n1\n71\n2\n"},
    {"R2000, no markers", "AC1015", "0\nLAYOUT\n5\n2C\n330\nD\n1\nSetup\n70\n16\n1\nSheet\n70\n1\n71\n2\n"},
    // R12 writes the groups by code alone, whatever marker a record has.
    {"R12, both flags before the layout marker", "AC1009",
     "0\nLAYOUT\n5\n2C\n1\nSetup\n70\n16\n70\n1\n100\nAcDbLayout\n1\nSheet\n71\n2\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + c.version +
                             "\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n3\nACAD_LAYOUT\n"
                             "350\nD\n0\nDICTIONARY\n5\nD\n330\nC\n3\nSheet\n350\n2C\n" +
                             c.layout + "0\nENDSEC\n0\nEOF\n";
    const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
    const std::string first = expectStableSave(*pDb);
    for (const OdDbDatabasePtr& pRead : {pDb, load(first)})
    {
      const OdDbDictionaryPtr pLayouts = pRead->getLayoutDictionaryId().safeOpenObject();
      const OdDbLayoutPtr pLayout = pLayouts->getAt(L"Sheet").safeOpenObject();
      EXPECT_EQ(std::wstring(pLayout->getPlotSettingsName().c_str()), L"Setup");
      EXPECT_EQ(pLayout->plotFlags(), 16);
      EXPECT_EQ(std::wstring(pLayout->getLayoutName().c_str()), L"Sheet");
      EXPECT_EQ(pLayout->getTabOrder(), 2);
    }
  }
}

// A table head without a handle is kept, and its records, whose owner the
// file does not have, are written naming the table: the head is written with
// the table's handle, so that the save loads strictly (one scheme of
// handles).
TEST(DxfSaveFaults, ATableHeadWithoutAHandleGetsTheOneItsRecordsName)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
    "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n5\n10\n330\n2\n100\nAcDbSymbolTableRecord\n"
    "100\nAcDbLayerTableRecord\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
  const std::string first = expectStableSave(*odDbReadDxf(text.data(), text.size(), [](const OdString&) {}));
  // The record of each 0 group by its groups' codes.
  std::vector<std::map<int, std::string>> records;
  for (const Group& group : groupsOf(first))
  {
    if (group.code == 0)
      records.emplace_back();
    if (!records.empty())
      records.back().emplace(group.code, group.value);
  }
  std::string tableHandle, layerOwner;
  for (const std::map<int, std::string>& record : records)
    if (record.at(0) == "TABLE" && record.count(2) && record.at(2) == "LAYER" && record.count(5))
      tableHandle = record.at(5);
    else if (record.at(0) == "LAYER" && record.count(330))
      layerOwner = record.at(330);
  EXPECT_FALSE(tableHandle.empty());
  EXPECT_EQ(layerOwner, tableHandle);
}

// A mapper reads a record's groups before the first of code 1000 or more;
// those after it are written as read, and their subclass markers are none of
// the object's: the layer the object writes stays where the first save put
// it, not moved to the marker of the same name after the 1030.
TEST(DxfSaveFaults, MarkersAfterTheMappedGroupsAreNoneOfTheObjects)
{
  const std::string text =
    drawingOf("0\nINSERT\n5\n2B\n1030\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n");
  const std::string first = expectStableSave(*odDbReadDxf(text.data(), text.size(), [](const OdString&) {}));
  EXPECT_NE(first.find("1030\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"), std::string::npos);
}

// The modelled sections are written in their usual order whatever order the
// file gives them, an empty one too: an empty BLOCKS after the ENTITIES
// stayed there on the first save, and the blocks written into it moved it
// before the ENTITIES on the second.
TEST(DxfSaveFaults, AnEmptySectionTakesItsPlaceOnTheFirstSave)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + kLine +
    "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n0\nEOF\n";
  const std::string first = expectStableSave(*odDbReadDxf(text.data(), text.size(), [](const OdString&) {}));
  EXPECT_LT(first.find("BLOCKS"), first.find("ENTITIES"));
}

// A group under a marker the object does not write (a mangled AcDbLine)
// takes the object's group of its code from any subclass: the layer the
// first save wrote under that marker stays there on the second.
TEST(DxfSaveFaults, AGroupUnderAMangledMarkerKeepsItsPlace)
{
  const std::string text =
    drawingOf("0\nLINE\n5\n2B\n100\nAcDbEntity\n100\nAcDbLinX\n10\n1\n20\n2\n30\n0\n");
  const std::string first = expectStableSave(*odDbReadDxf(text.data(), text.size(), [](const OdString&) {}));
  const OdDbLinePtr pLine = OdDbLine::cast(firstEntity(*load(first)));
  ASSERT_FALSE(pLine.isNull());
  EXPECT_EQ(pLine->startPoint(), OdGePoint3d(1, 2, 0));
}

// The count 70 of a table head whose groups a stray 1000 splits is written
// once, before the 1000, not again at the kept 70 after it (which the
// second save then dropped).
TEST(DxfSaveFaults, ATableCountIsWrittenOnceBesideAStrayHighGroup)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
    "0\nTABLE\n2\nLAYER\n5\n2\n330\n0\n1000\nAcDbSymbolTable\n70\n1\n0\nLAYER\n5\n10\n330\n2\n"
    "100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n"
    "0\nENDSEC\n0\nEOF\n";
  const std::string first = expectStableSave(*odDbReadDxf(text.data(), text.size(), [](const OdString&) {}));
  // The 70 groups of the first TABLE record, the LAYER table's head.
  int counts = 0;
  bool inHead = false, headSeen = false;
  for (const Group& group : groupsOf(first))
  {
    if (group.code == 0)
    {
      inHead = !headSeen && group.value == "TABLE";
      headSeen = headSeen || inHead;
    }
    else if (inHead && group.code == 70)
      ++counts;
  }
  EXPECT_EQ(counts, 1);
}

namespace
{
OdDbDatabasePtr readLeniently(const std::string& text)
{
  return odDbReadDxf(text.data(), text.size(), [](const OdString&) {});
}

// The names of the records of a table, as the database has them.
std::vector<std::wstring> recordNames(const OdDbObjectId& tableId)
{
  std::vector<std::wstring> names;
  const OdDbSymbolTablePtr pTable = tableId.safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    names.push_back(pIt->getRecord()->getName().c_str());
  return names;
}

// The class of each entity of the block, in order.
std::vector<const OdRxClass*> entityClasses(const OdDbObjectId& blockId)
{
  std::vector<const OdRxClass*> classes;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    classes.push_back(pIt->entity()->isA());
  return classes;
}
} // namespace

// A flag the mapper refused ("0.0" is no whole number) keeps the object's
// value; its text is written anew, as a whole number the reader takes, not
// kept because it reads as the same real.
TEST(DxfSaveFaults, AWholeNumberWrittenAsARealIsWrittenAsOne)
{
  struct Case
  {
    const char* label;
    const char* type;
    int code;
    const char* entity;
  };
  const Case cases[] = {
    {"POLYLINE flags", "POLYLINE", 70,
     "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0.0\n0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n0\n0\nSEQEND\n8\n0\n"},
    {"POLYLINE flags with spaces", "POLYLINE", 70,
     "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n  0.00  \n0\nSEQEND\n8\n0\n"},
    {"LWPOLYLINE flags", "LWPOLYLINE", 70, "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0.0\n10\n0\n20\n0\n10\n1\n20\n1\n"},
  };
  for (const Case& c : cases)
    for (const char* version : {"AC1009", "AC1015"})
    {
      SCOPED_TRACE(std::string(c.label) + " " + version);
      const std::string first = expectStableSave(*readLeniently(drawingOf(c.entity, version)));
      for (const std::string& value : valuesIn(first, c.type, c.code))
        EXPECT_EQ(value.find('.'), std::string::npos) << value;
    }
}

// An entity's layer name that is empty, or that reads as empty (NULs), names
// no layer: the entity is on layer 0, which a strict read refuses to assume,
// and no layer without a name of its own is written. A block name that
// reads as empty names no block either; a linetype name that reads
// as empty leaves the entity by layer, which a strict read refuses too.
TEST(DxfSaveFaults, AnEmptyLayerOrBlockNameNamesNone)
{
  const std::string nuls("\0\0\0OR", 5);
  const std::pair<const char*, std::string> entities[] = {
    {"an empty layer", "0\nLINE\n8\n\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"},
    {"a layer of NULs", "0\nLINE\n8\n" + nuls + "\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"},
    {"a block of NULs", "0\nINSERT\n8\n0\n2\n" + nuls + "\n10\n0\n20\n0\n30\n0\n"},
    {"an empty linetype", "0\nLINE\n8\n0\n6\n\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"},
    {"a linetype of NULs",
     "0\nLINE\n8\n0\n6\n" + std::string(1, '\0') + "\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"},
  };
  for (const auto& [label, entity] : entities)
    for (const char* version : {"AC1009", "AC1015"})
    {
      SCOPED_TRACE(std::string(label) + " " + version);
      const std::string text = drawingOf(entity, version);
      const OdDbDatabasePtr pDb = readLeniently(text);
      expectStableSave(*pDb);
      EXPECT_EQ(recordNames(pDb->getLayerTableId()), std::vector<std::wstring>{L"0"});
      for (const OdDbObjectId& tableId : {pDb->getBlockTableId(), pDb->getLinetypeTableId()})
        for (const std::wstring& name : recordNames(tableId))
          EXPECT_FALSE(name.empty());
      const OdDbEntityPtr pEntity = firstEntity(*pDb);
      EXPECT_EQ(pEntity->layerId(), pDb->getLayerZeroId());
      EXPECT_EQ(std::wstring(pEntity->linetype().c_str()), L"ByLayer");
      if (entity.find("LINE") != std::string::npos)
      {
        EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
      }
    }
}

// The groups of a {...} block are no object's: the object's groups go
// outside it, where the next read takes them, whether its first group of
// code 1000 or more or a marker of the object's subclass is in the block.
// Put into it, they were read as no object's and written twice next time.
TEST(DxfSaveFaults, TheGroupsOfABraceBlockStayAsRead)
{
  const auto blockGroups = [](const std::string& text) {
    std::vector<std::pair<int, std::string>> groups;
    bool inside = false;
    for (const Group& group : groupsOf(text))
    {
      if (group.code == 102)
        inside = group.value != "}";
      else if (inside)
        groups.emplace_back(group.code, group.value);
    }
    return groups;
  };
  const char* records[] = {"0\nHATCH\n102\n{\n3041\n\n102\n}\n",
                           "0\nCIRCLE\n5\n2A\n102\n{APP\n1000\nx\n102\n}\n8\n0\n40\n2\n",
                           "0\nVIEWPORT\n102\n{s\n100\nAcDbEntity\n100\nA\n102\n}\n"};
  for (const char* record : records)
    for (const char* version : {"AC1009", "AC1015"})
    {
      SCOPED_TRACE(std::string(record) + version);
      const std::string text = drawingOf(record, version);
      EXPECT_EQ(blockGroups(expectStableSave(*readLeniently(text))), blockGroups(text));
    }
}

// A number that names no value of its kind (an image frame, quality or
// unit, a break point's type or subentity type) is refused by a strict
// read; a lenient one keeps the object's own value, never casting the
// number to the kind.
TEST(DxfSaveFaults, ANumberOfNoValueOfItsKindIsRefused)
{
  struct Case
  {
    const char* record;
    std::function<bool(const OdDbObject&)> kept;
  };
  const auto raster = [](const OdDbObject& object) -> const OdDbRasterVariables& {
    return static_cast<const OdDbRasterVariables&>(object);
  };
  const OdDbRasterVariablesPtr pNew = OdDbRasterVariables::createObject();
  const OdDbBreakPointRefPtr pNewRef = OdDbBreakPointRef::createObject();
  const Case cases[] = {
    {"0\nRASTERVARIABLES\n5\n30\n100\nAcDbRasterVariables\n90\n0\n70\n4\n",
     [&](const OdDbObject& o) { return raster(o).imageFrame() == pNew->imageFrame(); }},
    {"0\nRASTERVARIABLES\n5\n30\n100\nAcDbRasterVariables\n90\n0\n71\n-2\n",
     [&](const OdDbObject& o) { return raster(o).imageQuality() == pNew->imageQuality(); }},
    {"0\nRASTERVARIABLES\n5\n30\n100\nAcDbRasterVariables\n90\n0\n72\n99\n",
     [&](const OdDbObject& o) { return raster(o).userScale() == pNew->userScale(); }},
    {"0\nBREAKPOINTREF\n5\n30\n100\nAcDbBreakPointRef\n90\n4\n",
     [&](const OdDbObject& o) {
       return static_cast<const OdDbBreakPointRef&>(o).pointType() == pNewRef->pointType();
     }},
    {"0\nBREAKPOINTREF\n5\n30\n100\nAcDbBreakPointRef\n93\n7\n",
     [&](const OdDbObject& o) {
       OdDbXrefFullSubentPath path, newPath;
       static_cast<const OdDbBreakPointRef&>(o).breakPointId(path);
       pNewRef->breakPointId(newPath);
       return path.subentId().type() == newPath.subentId().type();
     }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.record);
    const std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                                         "0\nSECTION\n2\nOBJECTS\n") +
                             c.record + "0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
    const OdDbDatabasePtr pDb = readLeniently(text);
    const OdDbObjectPtr pObject = pDb->getOdDbObjectId(OdDbHandle(0x30)).openObject();
    ASSERT_FALSE(pObject.isNull());
    EXPECT_TRUE(c.kept(*pObject));
    expectStableSave(*pDb);
  }
}

// A break point's subentity type (93) of a named kind is read and written
// as it stands, from save to save.
TEST(DxfSaveFaults, ASubentityTypeOfANamedKindIsKept)
{
  for (const char* type : {"0", "1", "2", "3"})
  {
    SCOPED_TRACE(type);
    const std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                                         "0\nSECTION\n2\nOBJECTS\n0\nBREAKPOINTREF\n5\n30\n100\nAcDbBreakPointRef\n"
                                         "90\n0\n92\n0\n93\n") +
                             type + "\n94\n2\n0\nENDSEC\n0\nEOF\n";
    const OdDbDatabasePtr pDb = load(text);
    const OdDbBreakPointRefPtr pRef = pDb->getOdDbObjectId(OdDbHandle(0x30)).openObject();
    ASSERT_FALSE(pRef.isNull());
    OdDbXrefFullSubentPath path;
    pRef->breakPointId(path);
    EXPECT_EQ(std::to_string(int(path.subentId().type())), type);
    EXPECT_EQ(path.subentId().index(), 2);
    EXPECT_EQ(valuesIn(expectStableSave(*pDb), "BREAKPOINTREF", 93), std::vector<std::string>{type});
  }
}

// A record in the model space's BLOCK is the model space's whatever its 67
// says; written among the entities, a paper-space 67 would move it to the
// paper space on the next read. Kept as read (a type of no mapper) or
// mapped, in R12 and later.
TEST(DxfSaveFaults, ARecordOfTheModelSpacesBlockStaysThereWhateverIts67Says)
{
  const std::pair<const char*, const char*> records[] = {
    {"a record of no mapper", "0\nMYSTERY\n67\n1\n8\n0\n"},
    {"a line", "0\nLINE\n67\n1\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"},
  };
  for (const auto& [label, record] : records)
    for (const char* version : {"AC1009", "AC1015"})
    {
      SCOPED_TRACE(std::string(label) + " " + version);
      const std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n") + version +
                               "\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\n*Model_Space\n70\n0\n10\n0\n"
                               "20\n0\n30\n0\n3\n*Model_Space\n" +
                               record + "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nEOF\n";
      const OdDbDatabasePtr pDb = readLeniently(text);
      for (const OdDbDatabasePtr& pRead : {pDb, load(expectStableSave(*pDb))})
      {
        EXPECT_EQ(entityClasses(pRead->getModelSpaceId()).size(), 1u);
        EXPECT_TRUE(entityClasses(pRead->getPaperSpaceId()).empty());
      }
    }
}

// An ENDBLK outside a block ends none: it is passed over, not kept as an
// entity of the block its owner names, where the save wrote it before the
// block's own ENDBLK and the next read refused the one after.
TEST(DxfSaveFaults, AStrayEndblkIsNoEntity)
{
  const std::string text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n5\n25\n330\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\nDOOR\n70\n0\n10\n0\n20\n0\n30\n0\n"
    "3\nDOOR\n1\n\n" +
    kLine +
    "0\nENDBLK\n5\n26\n330\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nENDBLK\n5\n2C\n330\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
  const OdDbDatabasePtr pDb = readLeniently(text);
  expectStableSave(*pDb);
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject();
  EXPECT_EQ(entityClasses(pBlocks->getAt(L"DOOR")), std::vector<const OdRxClass*>{OdDbLine::desc()});
  EXPECT_TRUE(entityClasses(pDb->getModelSpaceId()).empty());
}

// A record read before the block record its owner names (the tables come
// after it) went where the name or the space told; written with that owner
// as read, the next read put it into the block record it names. An entity
// kept as read and a BLOCK are written with the owner they were read into.
TEST(DxfSaveFaults, ARecordIsWrittenWithTheOwnerItWasReadInto)
{
  const std::string blockRecords =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n2\n"
    "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Model_Space\n"
    "0\nBLOCK_RECORD\n5\n20\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\nDOOR\n"
    "0\nENDTAB\n0\nENDSEC\n";
  // A proxy of model space that names the block DOOR, and a BLOCK DOOR
  // that names the model space's record.
  const std::string proxyFirst =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nHALDEMOR_MARK\n5\n2A\n330\n20\n100\nAcDbEntity\n8\n0\n0\nENDSEC\n" +
    blockRecords + "0\nEOF\n";
  const std::string blockFirst =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n5\n25\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\nDOOR\n70\n0\n10\n0\n20\n0\n30\n0\n"
    "3\nDOOR\n1\n\n" +
    kLine + "0\nENDBLK\n5\n26\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n" + blockRecords +
    "0\nEOF\n";
  struct Case
  {
    const char* label;
    std::string text;
    const wchar_t* block;
    const OdRxClass* entity;
  };
  const Case cases[] = {
    {"a proxy before the block records", proxyFirst, L"*Model_Space", OdDbDxfProxyEntity::desc()},
    {"a BLOCK before the block records", blockFirst, L"DOOR", OdDbLine::desc()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const OdDbDatabasePtr pDb = readLeniently(c.text);
    const std::string first = expectStableSave(*pDb);
    for (const OdDbDatabasePtr& pRead : {pDb, readLeniently(first)})
    {
      const OdDbSymbolTablePtr pBlocks = pRead->getBlockTableId().safeOpenObject();
      EXPECT_EQ(entityClasses(pBlocks->getAt(c.block)), std::vector<const OdRxClass*>{c.entity});
    }
  }
}

// An entity group a kept record lacks (its layer) goes at the end of its
// subclass, where a reader takes it for that subclass's; written before a
// stray group of code 1000 or more, it landed under the next marker and
// moved on the second save.
TEST(DxfSaveFaults, AGroupTheRecordLacksGoesUnderItsSubclass)
{
  const std::pair<const char*, const char*> entities[] = {
    {"before a stray 1010",
     "0\nCIRCLE\n5\n29\n100\nAcDbEntity\n7\n0\n100\nAcDbCircle\n10\n1\n20\n2\n30\n0\n40\n3\n1010\n0\n"},
    {"at the end", "0\nLINE\n5\n28\n100\nAcDbEntity\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n"},
  };
  for (const auto& [label, entity] : entities)
  {
    SCOPED_TRACE(label);
    const std::string first = expectStableSave(*readLeniently(drawingOf(entity)));
    EXPECT_NE(first.find("AcDbEntity\n  8\n0\n"), std::string::npos);
  }
}

namespace
{
// The number of entities of each space, model then paper.
std::pair<std::size_t, std::size_t> spaceCounts(const OdDbDatabase& db)
{
  return {entityClasses(db.getModelSpaceId()).size(), entityClasses(db.getPaperSpaceId()).size()};
}
} // namespace

// Records the fuzzer found moving or lost between saves, each kept where it
// was read from save to save:
// - the entities a BLOCK of a space holds, in a file without an ENTITIES
//   section, were not written at all;
// - a paper-space record kept as read with neither 67 nor an owner handle
//   (R12, or an owner group that is no handle) went to model space;
// - the groups after a stray group of code 1000 or more, written as read,
//   were read by the mapper, which refused a bad real there.
TEST(DxfSaveFaults, EveryRecordStaysInTheSpaceItWasReadInto)
{
  const std::string paperBlock = "0\nBLOCK\n2\n*Paper_Space\n70\n0\n10\n0\n20\n0\n30\n0\n3\n*Paper_Space\n";
  struct Case
  {
    const char* label;
    std::string text;
    std::pair<std::size_t, std::size_t> counts;
  };
  const Case cases[] = {
    {"R12 space blocks without ENTITIES",
     "0\nSECTION\n2\nBLOCKS\n" + paperBlock + kLine + "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nEOF\n", {0, 1}},
    {"R12 paper proxy without 67",
     "0\nSECTION\n2\nBLOCKS\n" + paperBlock + "0\nHALDEMOR_MARK\n5\n24\n8\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
       "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n5\n27\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n0\nENDSEC\n0\nEOF\n",
     {1, 1}},
    {"paper proxy whose owner is no handle",
     drawingOf("0\nLINE\n5\n28\n330\n2p\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n"
               "31\n0\n0\nHALDEMOR_MARK\n5\n29\n330\n2p\n100\nAcDbEntity\n8\n0\n"),
     {1, 1}},
    {"R12 record that names itself as its owner",
     "0\nSECTION\n2\nBLOCKS\n" + paperBlock +
       "0\nLINE\n330\n20\n5\n20\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
       "0\nEOF\n",
     {0, 1}},
    {"a bad real after a stray 1800",
     drawingOf("0\nARC\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbCircle\n10\n0\n20\n0\n30\n0\n1800\nAcDbCircle\n"
               "40\n5.00.0\n100\nAcDbArc\n50\n0\n51\n90\n"),
     {1, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const OdDbDatabasePtr pDb = readLeniently(c.text);
    const std::string first = expectStableSave(*pDb);
    EXPECT_EQ(spaceCounts(*pDb), c.counts);
    EXPECT_EQ(spaceCounts(*load(first)), c.counts);
  }
}

// An INSERT with two block names takes the last, as its mapper does; a
// block of the first it named, which the drawing has, was made again under
// the same name, which the next read refused.
TEST(DxfSaveFaults, AnInsertWithTwoNamesMakesNoSecondBlockOfAName)
{
  const std::string text =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n70\n1\n0\nBLOCK_RECORD\n2\nDOOR\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nDOOR\n2\nWINDOW\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
  const OdDbDatabasePtr pDb = readLeniently(text);
  expectStableSave(*pDb);
  std::vector<std::wstring> names = recordNames(pDb->getBlockTableId());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"*Model_Space", L"*Paper_Space", L"DOOR", L"WINDOW"}));
  const OdDbBlockReferencePtr pInsert = OdDbBlockReference::cast(firstEntity(*pDb));
  ASSERT_FALSE(pInsert.isNull());
  EXPECT_EQ(OdDbSymbolTableRecordPtr(pInsert->blockTableRecord().safeOpenObject())->getName(), OdString(L"WINDOW"));
}

// A record without a handle in a drawing with handles is kept as read, and
// saved with the handle it lacked; read back with it, its groups are the
// object's and no longer kept, so its values are written as the object's
// already on the first save ("6" as "6.0"), not on the second. So is one
// whose handle group names no handle.
TEST(DxfSaveFaults, ARecordGainingAHandleIsWrittenWithTheObjectsValues)
{
  for (const char* handleGroup : {"", "5\n\n", "5\n0\n"})
    for (const char* y : {"6", "6. ", " 6.0"})
    {
      SCOPED_TRACE(std::string(handleGroup) + "/" + y);
      const std::string text = std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n") + handleGroup +
                               "8\n0\n10\n1\n20\n2\n30\n0\n11\n4\n21\n" + y +
                               "\n0\nCIRCLE\n5\n27\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n0\nENDSEC\n0\nEOF\n";
      const std::string first = expectStableSave(*readLeniently(text));
      EXPECT_EQ(valuesIn(first, "LINE", 21), std::vector<std::string>{"6.0"});
    }
}

// An R12 spline whose first fit point lacks its 21 keeps every point where
// it was: placed by code, each present y moved one point on and the last
// was written after the rest.
TEST(DxfSaveFaults, AnR12SplineKeepsItsFitPointsWhereTheyWere)
{
  const std::string text = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n70\n8\n71\n3\n74\n4\n"
                           "11\n0\n31\n0\n11\n1\n21\n1\n31\n0\n11\n2\n21\n0\n31\n0\n11\n3\n21\n1\n31\n0\n"
                           "0\nENDSEC\n0\nEOF\n";
  const OdGePoint3d points[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  const OdDbDatabasePtr pAgain = load(expectStableSave(*readLeniently(text)));
  const OdDbSplinePtr pSpline = OdDbSpline::cast(firstEntity(*pAgain));
  ASSERT_FALSE(pSpline.isNull());
  ASSERT_EQ(pSpline->numFitPoints(), 4);
  for (int i = 0; i < 4; ++i)
  {
    OdGePoint3d point;
    ASSERT_EQ(pSpline->getFitPointAt(i, point), eOk);
    EXPECT_EQ(point, points[i]) << i;
  }
}

// A record kept because it named an owner that is missing and lacked its
// layer is saved with the object's owner and layer; read back, it is the
// object's group for group and no longer kept, so its values are written as
// the object's already on the first save ("40." as "40.0"), not on the
// second.
TEST(DxfSaveFaults, ARecordThatGainsWhatItLackedIsWrittenWithTheObjectsValues)
{
  const std::string text = drawingOf("0\nLINE\n5\n28\n330\n1F\n100\nAcDbEntity\n100\nAcDbLine\n"
                                     "10\n1.0\n20\n2.0\n30\n0.0\n11\n40.\n21\n6.0\n31\n0.0\n");
  const std::string first = expectStableSave(*readLeniently(text));
  EXPECT_EQ(valuesIn(first, "LINE", 11), std::vector<std::string>{"40.0"});
  EXPECT_EQ(valuesIn(first, "LINE", 8), std::vector<std::string>{"0"});
}

// A record without a name of its own is named after its handle; a block read
// before the table could already have that name, and the save, with two
// records of one name, did not load.
TEST(DxfSaveFaults, ARecordNamedAfterItsHandleTakesANameNoOtherHas)
{
  const std::string text = "0\nBLOCK\n2\n$1F\n0\nTABLE\n2\nBLOCK_RECORD\n0\nBLOCK_RECORD\n5\n1F\n";
  const OdDbDatabasePtr pDb = readLeniently(text);
  std::vector<std::wstring> names = recordNames(pDb->getBlockTableId());
  std::sort(names.begin(), names.end());
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
  EXPECT_TRUE(std::count(names.begin(), names.end(), L"$1F") == 1);
  expectStableSave(*pDb);
}

// R12 made the records a file without tables names (its layers) and does not
// write them; the root dictionary's owner named one of those, whose handle
// the next read gives another record. The root dictionary is written with
// no owner.
TEST(DxfSaveFaults, TheRootDictionaryIsWrittenWithoutAnOwner)
{
  const std::string text = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWalls\n10\n1\n20\n2\n30\n0\n11\n4\n21\n6\n31\n0\n"
                           "0\nENDSEC\n0\nEOF\n";
  const std::string first = expectStableSave(*readLeniently(text));
  EXPECT_EQ(valuesIn(first, "DICTIONARY", 330), std::vector<std::string>{"0"});
}

// Texts a save changed again on the next: a value ending in carriage
// returns before its line end or a NUL lost one on every save (and a name
// of one carriage return became none); a handle after a name
// was kept in its place while the record had a bad one, and moved before
// the name once the save had given it a good one; in a file without
// handles, one the save moved among the first two groups became the
// record's handle and gave the file handles.
TEST(DxfSaveFaults, ALineEndAndAHandleStayAsTheFirstSaveWroteThem)
{
  struct Case
  {
    const char* label;
    std::string text;
    const char* type;
    int code;
    const char* value;
  };
  const Case cases[] = {
    {"carriage returns", drawingOf("0\nTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n"
                                   "1\nA\r\r\r\n"),
     "TEXT", 1, "A"},
    // A NUL ends the text; the carriage return before it would end the line.
    {"a carriage return before a NUL",
     drawingOf(std::string("0\nTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n"
                           "1\nA\r") +
               '\0' + "B\n"),
     "TEXT", 1, "A"},
    {"a layer name ending in a carriage return before a NUL",
     drawingOf(std::string("0\nLINE\n8\nWalls\r") + '\0' + "\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"), "LINE",
     8, "Walls"},
    {"a handle after the name",
     "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWalls\n5\n\xd2" "0\n70\n0\n62\n7\n6\nCONTINUOUS\n"
     "0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
     "LAYER", 2, "Walls"},
    // In a file without handles a handle group after two names stays where
    // no reader takes it for the record's handle.
    {"a handle after two names in a file without handles",
     "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nWalls\n2\nRoof\n5\n1B\n2\nDoors\n70\n0\n62\n7\n"
     "6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
     "LAYER", 5, "1B"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const std::string first = expectStableSave(*readLeniently(c.text));
    const std::vector<std::string> values = valuesIn(first, c.type, c.code);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), c.value);
  }
}

// A plot-style name type (380) of no name is none: a lenient read keeps the
// entity's by-layer one and a strict read refuses it, instead of holding a
// value outside the enumeration.
TEST(DxfSaveFaults, APlotStyleTypeOfNoNameIsRefused)
{
  for (const char* type : {"20", "-1", "4"})
  {
    SCOPED_TRACE(type);
    const std::string text = drawingOf(std::string("0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n380\n") + type +
                                       "\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n");
    EXPECT_EQ(errorOf([&] { load(text); }), eDxfSyntax);
    const OdDbDatabasePtr pDb = readLeniently(text);
    OdDbObjectId plotStyleId;
    EXPECT_EQ(firstEntity(*pDb)->getPlotStyleNameId(plotStyleId), OdDb::kPlotStyleNameByLayer);
    expectStableSave(*pDb);
  }
}

// Damaged files whose first save the next read took differently: an R12
// INSERT that named its block before the BLOCK made the block early, and
// the blocks came back in another order; a BLOCK's owner named a handle the
// next read gave a made record; an owner group written into a record pushed
// its handle out of the place where the reader takes it.
TEST(DxfSaveFaults, ASecondSaveOfADamagedFileIsTheFirst)
{
  struct Case
  {
    const char* label;
    std::string text;
    const char* type;
    int code;
    std::vector<std::string> values;
  };
  const Case cases[] = {
    {"an R12 INSERT naming its block before the BLOCK",
     "0\nBLOCK\n2\nHEACTORS\n0\nINSERT\n2\nDOOR\n2\nHEACTORS\n0\nSECTION\n0\nINSERT\n2\nDOOR\n", "BLOCK", 2,
     {"HEACTORS", "*Model_Space", "*Paper_Space", "DOOR"}},
    {"a BLOCK whose owner names no object",
     "0\nELLIPSE\n6\n2ABD5\n5\n2ABD0\n0\nBLOCK\n330\n2ABD7\n2\n*Model_Space\n", "BLOCK", 330, {"2ABD7"}},
    {"a paper-space record with its handle third",
     "9\n$ACADVER\n1\nAC1015\n0\nTABLE\n2\nBLOCK_RECORD\n0\nBLOCK_RECORD\n5\n2ABD7\n2\n*Paper_Space\n0\nBLOCK\n"
     "330\n2ABD7\n0\nAC1015\n9\n$TILEMOORT\n5\n2ABD0\n0\nEOF\n",
     "AC1015", 5, {"2ABD0"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const std::string first = expectStableSave(*readLeniently(c.text));
    EXPECT_EQ(valuesIn(first, c.type, c.code), c.values);
  }
}

// An MTEXT's column width is a 48 under its AcDbMText marker: no linetype
// scale, and a save keeps it where it was read beside the real linetype
// scale. A record without markers has its linetype scale anywhere.
TEST(DxfSaveFaults, AStyleCodeOfAnotherSubclassIsThatSubclasssValue)
{
  const std::string columns = "75\n1\n76\n2\n48\n10\n49\n1\n";
  const std::string mtextHead = "0\nMTEXT\n5\n2A\n100\nAcDbEntity\n8\n0\n";
  const std::string mtextBody =
    "100\nAcDbMText\n10\n0\n20\n0\n30\n0\n40\n1\n41\n20\n71\n1\n1\nTwo columns\n" + columns;
  struct Case
  {
    const char* label;
    std::string drawing;
    const char* type;
    double linetypeScale;
    std::vector<double> scales;
  };
  const Case cases[] = {
    {"column width only", drawingOf(mtextHead + mtextBody), "MTEXT", 1.0, {10.0}},
    {"and a linetype scale", drawingOf(mtextHead + "48\n2.5\n" + mtextBody), "MTEXT", 2.5, {2.5, 10.0}},
    {"a line without markers", drawingOf("0\nLINE\n5\n2B\n8\n0\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n48\n3\n"),
     "LINE", 3.0, {3.0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const OdDbDatabasePtr pDb = load(c.drawing);
    EXPECT_EQ(firstEntity(*pDb)->linetypeScale(), c.linetypeScale);
    std::vector<double> scales;
    for (const std::string& value : valuesIn(expectStableSave(*pDb), c.type, 48))
      scales.push_back(std::stod(value));
    EXPECT_EQ(scales, c.scales);
  }
}
