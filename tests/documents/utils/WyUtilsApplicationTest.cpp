// The application helpers of CWyUtils: render modes, restricted commands,
// partial loads, field-code formats and the performance log.
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include "core/WyString.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "db/objects/DbVisualStyle.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "support/ErrorOf.h"

namespace
{
// Runs the application helpers of CWyUtils against a fake host, fake documents, databases and
// resources. Helpers that look up the active document need the host first, then a document added
// and activated, then a database set on it. Several helpers keep state for the whole process, such
// as the log switches, the restricted command table and the plot flag, so the order of calls
// within those tests matters. The tests of partial loads share a fixture that presets the runtime
// flags and then check that this word survives the call.
OdDbVisualStylePtr styleOfType(OdInt32 type)
{
  const OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
  pStyle->setType(type);
  return pStyle;
}
} // namespace

// A row holds the style type, the mode with the flag false and the mode with it true. The flag
// matters only for types outside 0 to 6: type 25 gives 7 without it and 6 with it.
TEST(WyUtilsApplication, VisualStyleTypesMapToRenderModes)
{
  const int expected[][3] = {{0, 3, 3}, {1, 5, 5}, {2, 4, 4}, {3, 6, 6}, {4, 0, 0},
                             {5, 1, 1}, {6, 2, 2}, {7, 7, 6}, {-1, 7, 6}, {25, 7, 6}};
  for (const auto& row : expected)
  {
    EXPECT_EQ(CWyUtils::VisualStyleToRenderMode(styleOfType(row[0]), false), row[1]) << row[0];
    EXPECT_EQ(CWyUtils::VisualStyleToRenderMode(styleOfType(row[0]), true), row[2]) << row[0];
  }
  // A null style gives 0, the same result as type 4, and does not take the fallback of 6 for
  // unknown types.
  EXPECT_EQ(CWyUtils::VisualStyleToRenderMode(OdDbVisualStylePtr(), true), 0);
}

// The chain from document to database to viewport is built up step by step, and a missing link
// must give false. The two questions are not opposites: kWireframe is neither shading nor 2D
// wireframe.
TEST(WyUtilsApplication, RenderModeOfTheActiveViewport)
{
  CWyFakeHost host;
  EXPECT_FALSE(CWyUtils::isRendermodeShading()) << "no document";
  EXPECT_FALSE(CWyUtils::isRendermode2DWireframe());

  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  EXPECT_FALSE(CWyUtils::isRendermode2DWireframe()) << "no database";

  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  document.m_pDatabase = pDb;
  // The record is opened for writing because the loop below changes its render mode; the helpers
  // must see each change at once.
  const OdDbViewportTableRecordPtr pActive =
    OdDbViewportTableRecord::cast(pDb->GetActiveViewportId(OdDbObjectId::kNull).openObject(OdDb::kForWrite));
  ASSERT_FALSE(pActive.isNull());
  struct Case
  {
    OdDb::RenderMode mode;
    bool shading;
    bool wireframe2d;
  };
  const Case cases[] = {{OdDb::k2DOptimized, false, true},
                        {OdDb::kWireframe, false, false},
                        {OdDb::kHiddenLine, true, false},
                        {OdDb::kGouraudShadedWithWireframe, true, false}};
  for (const Case& c : cases)
  {
    pActive->setRenderMode(c.mode);
    EXPECT_EQ(CWyUtils::isRendermodeShading(), c.shading) << c.mode;
    EXPECT_EQ(CWyUtils::isRendermode2DWireframe(), c.wireframe2d) << c.mode;
  }
}

// Outside the model layout the viewport must be a viewport entity.
TEST(WyUtilsApplication, RenderModeOfAPaperLayoutIsReadFromAViewportEntity)
{
  CWyFakeHost host;
  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  document.m_pDatabase = pDb;
  const OdDbObjectId sheet = pDb->findLayoutNamed(L"Layout1");
  ASSERT_FALSE(sheet.isNull());
  pDb->setCurrentLayout(sheet);
  const OdDbLayoutPtr pLayout = sheet.safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pPaper = pLayout->getBlockTableRecordId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // The viewport gets its object id by being appended to the database, so this must come before
  // the layout is told which viewport is active.
  pPaper->appendOdDbEntity(pViewport);
  pLayout->setActiveViewportId(pViewport->objectId());
  host.hostAppServices.m_modelSpaceSwitch = 0;
  // If the model layout still counted as active, the checks below would read another viewport and
  // prove nothing about the entity.
  ASSERT_FALSE(pDb->IsModelLayoutActive());
  pViewport->setRenderMode(OdDb::kGouraudShaded);
  EXPECT_TRUE(CWyUtils::isRendermodeShading());
  EXPECT_FALSE(CWyUtils::isRendermode2DWireframe());
  pViewport->setRenderMode(OdDb::k2DOptimized);
  EXPECT_FALSE(CWyUtils::isRendermodeShading());
  EXPECT_TRUE(CWyUtils::isRendermode2DWireframe());
}

TEST(WyUtilsApplication, DynamicUcsFollowsTheAcisFeature)
{
  // The resources are a global pointer that other tests rely on, so it is kept here and put back
  // at the end. Without resources the feature counts as off.
  CWyResources* pSaved = GetWyResources();
  SetWyResources(nullptr);
  EXPECT_FALSE(CWyUtils::isDynamicUcsEnabled());
  for (bool acis : {true, false})
  {
    CWyFakeResources resources;
    resources.m_acis = acis;
    SetWyResources(&resources);
    EXPECT_EQ(CWyUtils::isDynamicUcsEnabled(), acis);
  }
  // The pointer still refers to the fake of the last pass, which has been destroyed, so it must be
  // replaced before anything else uses it.
  SetWyResources(pSaved);
}

// The second argument tells whether the first is stored, and the result is the state after the
// call. Thus (true, false) stores nothing and gives false, (true, true) switches on, and (false,
// false) still reads true.
TEST(WyUtilsApplication, ArxLogSwitches)
{
  EXPECT_FALSE(CWyUtils::HandleARXLogs(true, false)) << "starts off and is only read";
  EXPECT_TRUE(CWyUtils::HandleARXLogs(true, true));
  EXPECT_TRUE(CWyUtils::HandleARXLogs(false, false));
  EXPECT_FALSE(CWyUtils::HandleARXLogs(false, true));

  // The first call gives false and later ones true, so this line holds only while nothing else in
  // the process has called CheckARXLogs before.
  EXPECT_FALSE(CWyUtils::CheckARXLogs());
  EXPECT_TRUE(CWyUtils::CheckARXLogs());
  EXPECT_TRUE(CWyUtils::CheckARXLogs());
}

TEST(WyUtilsApplication, RestrictedCommandTable)
{
  // The table is static and may have been filled earlier in the process, so it is emptied to reach
  // the state before it is set.
  CWyUtils::m_RestrictedCommands.clear();
  // Starting from a restricted mode shows that a failed lookup overwrites the output with
  // kNotRestricted and does not leave it alone.
  CWyUtils::CommandMode mode = CWyUtils::kRestrictedMode2;
  EXPECT_FALSE(CWyUtils::IsRestrictedCommand(CWyString(L"_VPMAX"), mode)) << "empty before set";
  EXPECT_EQ(mode, CWyUtils::kNotRestricted);

  CWyUtils::SetRestrictedCommands();
  CWyUtils::SetRestrictedCommands();
  EXPECT_EQ(CWyUtils::m_RestrictedCommands.size(), 64) << "built anew, not added twice";
  // Counts the entries by the number of their mode. 53 + 3 + 8 = 64 is the whole table, so no
  // entry is stored as not restricted.
  int perMode[4] = {};
  for (CWyUtils::CommandMode value : CWyUtils::m_RestrictedCommands)
    ++perMode[value];
  EXPECT_EQ(perMode[1], 53);
  EXPECT_EQ(perMode[2], 3);
  EXPECT_EQ(perMode[3], 8);

  struct Case
  {
    const wchar_t* name;
    int mode;
  };
  // A lookup must match the whole string, including case, arguments and spacing. "_CBELEMENT"
  // alone is free, "_CBELEMENT _LINEAR" is restricted, and the same text with two spaces is free
  // again.
  const Case cases[] = {{L"_VPMAX", 3},
                        {L"_vpmax", 0},
                        {L"_CBELEMENT", 0},
                        {L"_CBELEMENT _LINEAR", 1},
                        {L"_CBVALUETABLE", 1},
                        {L"_CHANGEELEMENTS", 2},
                        {L"_CBELEMENTSET _XY _STRETCH _BOX", 1},
                        {L"_CBELEMENT  _LINEAR", 0},
                        {L"", 0}};
  // The mode is carried over from row to row on purpose of the check: after "_VPMAX" leaves 3,
  // "_vpmax" must bring it back to 0.
  for (const Case& c : cases)
  {
    EXPECT_EQ(CWyUtils::IsRestrictedCommand(CWyString(c.name), mode), c.mode != 0)
      << QString::fromWCharArray(c.name).toStdString();
    EXPECT_EQ(mode, c.mode) << QString::fromWCharArray(c.name).toStdString();
  }
}

class LoadDbPartialyTest : public ::testing::Test
{
protected:
  // Two bits are set beforehand so that putting the word back can be told from merely clearing it.
  static constexpr OdInt32 kSaved = 0x10 | 0x100;

  void SetUp() override { host.hostAppServices.m_runtimeFlags = kSaved; }

  CWyFakeHost host;
};

// A document already open under the same path is used without any read, but only if the last
// argument is true. Otherwise the file is read and the result is the separate database from that
// read.
TEST_F(LoadDbPartialyTest, OpenDocumentIsUsedWhenAsked)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeDocument document;
  document.m_pDatabase = pDb;
  host.documents.AddDocument(&document, CWyString(L"/drawings/a.dxf"));

  EXPECT_EQ(CWyUtils::loadDbPartialy(CWyString(L"/drawings/a.dxf"), false, true), pDb);
  EXPECT_TRUE(host.hostAppServices.m_reads.empty());

  host.hostAppServices.m_pReadResult = CWyFakeDatabase::create();
  EXPECT_EQ(CWyUtils::loadDbPartialy(CWyString(L"/drawings/a.dxf"), false, false),
            host.hostAppServices.m_pReadResult) << "not asked to use the open document";
}

TEST_F(LoadDbPartialyTest, ReadsPartiallyWithTheBitsSetAndPutsTheWordBack)
{
  host.hostAppServices.m_pReadResult = CWyFakeDatabase::create();
  for (bool flag : {false, true})
  {
    // Drops the read of the pass before, so that the count of 1 and the entry at index 0 belong to
    // this pass.
    host.hostAppServices.m_reads.clear();
    EXPECT_EQ(CWyUtils::loadDbPartialy(CWyString(L"/drawings/b.dxf"), flag, true),
              host.hostAppServices.m_pReadResult);
    ASSERT_EQ(host.hostAppServices.m_reads.size(), 1u);
    const CWyFakeHostAppServices::ReadCall& read = host.hostAppServices.m_reads[0];
    EXPECT_EQ(read.fileName, OdString(L"/drawings/b.dxf"));
    EXPECT_FALSE(read.allowCPConversion);
    EXPECT_TRUE(read.partialLoad);
    EXPECT_EQ(read.shareMode, 0x40);
    EXPECT_TRUE(read.password.isEmpty());
    // The read records the flags as they stood during the call: 0x110 becomes 0x114, and 0x800114
    // with the flag. The next line checks that the extra bits are gone afterwards.
    EXPECT_EQ(read.runtimeFlags, kSaved | 0x4 | (flag ? 0x800000 : 0));
    EXPECT_EQ(host.hostAppServices.m_runtimeFlags, kSaved);
  }
}

// The word must be put back on the way out of an exception too, or later reads would run with the
// partial load bits still set. The recorded read proves that they were set before the error was
// thrown.
TEST_F(LoadDbPartialyTest, ThrowingReadStillPutsTheWordBack)
{
  host.hostAppServices.m_readError = eCantOpenFile;
  EXPECT_EQ(errorOf([] { CWyUtils::loadDbPartialy(CWyString(L"/missing.dxf"), true, false); }),
            eCantOpenFile);
  EXPECT_EQ(host.hostAppServices.m_reads.at(0).runtimeFlags, kSaved | 0x4 | 0x800000);
  EXPECT_EQ(host.hostAppServices.m_runtimeFlags, kSaved);
}

// A read that yields nothing gives a null pointer and no error, whereas a database of the wrong
// class throws.
TEST_F(LoadDbPartialyTest, ResultMustBeAnApplicationDatabase)
{
  EXPECT_TRUE(CWyUtils::loadDbPartialy(CWyString(L"/empty.dxf"), false, false).isNull());

  // Naming the base class skips the fake's own override, so this is a plain database and not the
  // application's kind.
  host.hostAppServices.m_pReadResult = host.hostAppServices.OdDbHostAppServices::createDatabase(false);
  EXPECT_EQ(errorOf([] { CWyUtils::loadDbPartialy(CWyString(L"/plain.dxf"), false, false); }),
            eNotThatKindOfClass);
  EXPECT_EQ(host.hostAppServices.m_runtimeFlags, kSaved);
}

TEST(WyUtilsApplication, FixPrecisionCompletesFieldFormats)
{
  // The two precisions differ, 4 for lengths and 2 for angles, so the expected text shows which
  // one was taken.
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setLUNITS(2);
  pDb->setLUPREC(4);
  pDb->setAUNITS(0);
  pDb->setAUPREC(2);
  struct Case
  {
    const wchar_t* format;
    const wchar_t* expected;
  };
  // %lu6 and %au5 are replaced by the database's units, and a missing %pr goes in behind the unit
  // code: "%lu6%ds44" becomes "%lu2%pr4%ds44". A %pr already present stays. With both unit codes a
  // single %pr is added, from the linear precision. A format with neither gets %lu2%pr6, whose 6
  // is not LUPREC, and %sn keeps the whole format unchanged.
  const Case cases[] = {
    {L"%lu6", L"%lu2%pr4"},
    {L"%au5", L"%au0%pr2"},
    {L"%lu2%pr3", L"%lu2%pr3"},
    {L"%lu6%pr1", L"%lu2%pr1"},
    {L"%sn%lu6", L"%sn%lu6"},
    {L"", L"%lu2%pr6"},
    {L"%ds44", L"%ds44%lu2%pr6"},
    {L"%lu4", L"%lu4%pr4"},
    {L"%lu6%ds44", L"%lu2%pr4%ds44"},
    {L"%au5%lu3", L"%au0%lu3%pr4"},
    {L"%ct8%au1", L"%ct8%au1%pr2"},
    {L"%lu", L"%lu%pr4"},
  };
  for (const Case& c : cases)
  {
    OdString format(c.format);
    CWyUtils::fixPrecision(format, pDb);
    EXPECT_EQ(format, OdString(c.expected)) << QString::fromWCharArray(c.format).toStdString();
  }
  OdString untouched(L"%lu6");
  // Without a database there are no units to fill in, so even %lu6 stays as it is.
  CWyUtils::fixPrecision(untouched, nullptr);
  EXPECT_EQ(untouched, OdString(L"%lu6"));
}

TEST(WyUtilsApplication, PlotContextFlag)
{
  EXPECT_FALSE(CWyUtils::isPlotContext());
  CWyUtils::setPlotContext();
  EXPECT_TRUE(CWyUtils::isPlotContext());
  // The flag outlasts the test, so it has to be switched off again for whatever runs next.
  CWyUtils::unsetPlotContext();
  EXPECT_FALSE(CWyUtils::isPlotContext());
}

TEST(WyUtilsApplication, PointOnVisibleScreenIncludesTheEdges)
{
  // Without a screen primaryScreen() would be null and the next line would crash, so the test
  // stops here.
  ASSERT_FALSE(QGuiApplication::screens().isEmpty());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(CWyUtils::isPointOnVisibleScreen(screen.topLeft()));
  // QRect's bottomRight() is the last pixel inside: for a screen of 1920 by 1080 at the origin it
  // is (1919, 1079). One pixel further right is therefore already outside.
  EXPECT_TRUE(CWyUtils::isPointOnVisibleScreen(screen.bottomRight()));
  EXPECT_FALSE(CWyUtils::isPointOnVisibleScreen(screen.bottomRight() + QPoint(1, 0)));
  EXPECT_FALSE(CWyUtils::isPointOnVisibleScreen(screen.topLeft() - QPoint(0, 1)));
}

TEST(WyUtilsApplicationDeathTest, PerformanceLogWritesLinesWhileBit31IsSet)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.path() + QStringLiteral("/PerformanceTest.log");
  {
    // The file is closed at the end of this block, so its line is on disk before the child process
    // opens the log. Finding it again later shows that the log appends and does not start anew.
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\n");
  }
  // The log is closed, and so written out, only when the process ends.
  EXPECT_EXIT(
    {
      CWyFakeHost host;
      host.profiles.profile.m_userProfileFolder = CWyString(folder.path());
      CWyUtils::WyLogger(QStringLiteral("off"), QString(), QString());
      host.hostAppServices.m_runtimeFlags = static_cast<OdInt32>(0x80000000u);
      CWyUtils::WyLogger(QStringLiteral("cmd"), QStringLiteral("12 ms"), QStringLiteral("\u00e9"));
      CWyUtils::WyLogger(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
      std::exit(0);
    },
    ::testing::ExitedWithCode(0), "");

  // EXPECT_EXIT ran the logging in a child process, which has ended by now, so the log is complete
  // and the flags set there never touched this process.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  // Splitting at the line breaks leaves an empty last item. With the earlier line and two logged
  // ones that makes 4, so the "off" call, made before bit 31 was set, wrote nothing.
  ASSERT_EQ(lines.size(), 4) << "earlier line, two lines and the end";
  EXPECT_EQ(lines[0], QStringLiteral("earlier"));
  const QRegularExpression line(
    QStringLiteral("^\\[\\d{8} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} \\| cmd \\| 12 ms \\| \u00e9\\]$"));
  EXPECT_TRUE(line.match(lines[1]).hasMatch()) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" | a | b | c]"))) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].isEmpty());
}
