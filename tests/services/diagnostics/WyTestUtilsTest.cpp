/*
 * Tests the cached process queries of CWyTestUtils, its ATF switches record, the values it keeps
 * for a harness, and the perceptive comparison records. A query that caches its answer runs
 * through expectInChild, which sets variables in a child process and compares the exit code, so
 * one case cannot leave its answer to the next. The WyTestUtilsEnv fixture clears the variables
 * beforehand, because a child inherits its parent's environment. The tests of plain records run in
 * the test process itself, where streamed() yields the bytes that are compared with the reference
 * forms of atfSwitches().
 */
#include "services/diagnostics/WyTestUtils.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>

#include "services/diagnostics/AtfOracle.h"

namespace
{
// Holds bare pointers, so the strings must live until the child has set its variables. Callers
// that compute a value keep it in a named QByteArray for this reason.
typedef std::initializer_list<std::pair<const char*, const char*>> Environment;

// The queries cache their answer for the life of the process, so each case
// runs in a forked child with its own environment; the child's exit code is
// the answer.
template <class Query>
void expectInChild(const Environment& environment, Query query, int expected)
{
  // An exit status carries eight bits, so a query must answer between 0 and 255. One that can be
  // negative has to shift its answer first, as maxWorkers does below.
  EXPECT_EXIT(
    {
      for (const auto& variable : environment)
        setenv(variable.first, variable.second, 1);
      std::exit(query());
    },
    ::testing::ExitedWithCode(expected), "");
}

// Uses a stream with Qt's default settings, where floating point values are written in double
// precision.
QByteArray streamed(const CWyTestUtils::ATFSwitches& switches)
{
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  EXPECT_TRUE(switches.write(stream));
  return bytes;
}

// A variable set by a case in this file has to be in this list too, or a value from the calling
// shell would leak into the cases that expect it unset. A build server may itself set the two
// cookies.
void clearTestEnvironment()
{
  for (const char* name :
       {"WY_NORTANE_ATF_INSTANCE_ID", "WY_NORTANE_ATF_GUI_TEST", "WY_NORTANE_ATF_MP_TOKEN",
        "JENKINS_SERVER_COOKIE", "HUDSON_COOKIE", "WY_NORTANE_CRASH_REPORT_FLAGS",
        "WY_NORTANE_ATF_MP_MAX_WORKERS", "WY_NORTANE_ATF_MP_PERFORMANCE_RATIO",
        "WY_NORTANE_ATF_MP_DEBUG", "WY_NORTANE_ATF_MP_BREAK_ON_ERROR"})
    unsetenv(name);
}

class WyTestUtilsEnv : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A re-executed child starts with empty caches whatever ran before.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The re-executed child runs SetUp as well, so the clearing happens there before expectInChild
    // sets the variables of the case.
    clearTestEnvironment();
  }
};
} // namespace

TEST_F(WyTestUtilsEnv, CachedModeQueries)
{
  const auto guiEnabled = [] { return int(CWyTestUtils::IsGUIEnabled()); };
  const auto worker = [] { return int(CWyTestUtils::IsATFMPWorker()); };
  const auto jenkins = [] { return int(CWyTestUtils::IsJenkinsJob()); };
  const auto atf = [] { return int(CWyTestUtils::IsATFMode()); };
  expectInChild({}, atf, 0);
  // Even "0" turns test mode on: the text is not read as a flag, unlike that of the debug switch
  // below.
  expectInChild({{"WY_NORTANE_ATF_INSTANCE_ID", "0"}}, atf, 1);
  // Outside test mode the GUI is on and the process is no worker, whatever
  // their own variables say.
  expectInChild({{"WY_NORTANE_ATF_GUI_TEST", "1"}}, guiEnabled, 1);
  expectInChild({{"WY_NORTANE_ATF_MP_TOKEN", "t"}}, worker, 0);
  // In test mode the default turns round: the GUI is off until its own variable asks for it.
  expectInChild({{"WY_NORTANE_ATF_INSTANCE_ID", "7"}}, guiEnabled, 0);
  expectInChild({{"WY_NORTANE_ATF_INSTANCE_ID", "7"}, {"WY_NORTANE_ATF_GUI_TEST", "1"}}, guiEnabled, 1);
  expectInChild({{"WY_NORTANE_ATF_INSTANCE_ID", "7"}, {"WY_NORTANE_ATF_MP_TOKEN", "t"}}, worker, 1);
  // Either cookie is enough to count as a build job.
  expectInChild({{"HUDSON_COOKIE", "x"}}, jenkins, 1);
  expectInChild({{"JENKINS_SERVER_COOKIE", "x"}}, jenkins, 1);
  expectInChild({}, jenkins, 0);
  // Cached: a later change of the environment is not seen.
  expectInChild({},
                [] {
                  // Packs both answers into one exit code, 2 for the first and 1 for the second.
                  // The expected 0 means that both were false; a 1 would show that the second call
                  // had read the environment again.
                  const bool before = CWyTestUtils::IsATFMode();
                  setenv("WY_NORTANE_ATF_INSTANCE_ID", "1", 1);
                  return int(before) * 2 + int(CWyTestUtils::IsATFMode());
                },
                0);
}

TEST_F(WyTestUtilsEnv, SwitchesFromTheEnvironment)
{
  // The shift by 10 keeps the exit code from going negative: an unset variable gives -1 and so 9,
  // text that is no number gives 0 and so 10, and "8" gives 18.
  const auto maxWorkers = [] { return CWyTestUtils::GetATFSwitches().m_nMaxWorkers + 10; };
  expectInChild({}, maxWorkers, 9);
  expectInChild({{"WY_NORTANE_ATF_MP_MAX_WORKERS", "abc"}}, maxWorkers, 10);
  expectInChild({{"WY_NORTANE_ATF_MP_MAX_WORKERS", "8"}}, maxWorkers, 18);

  // Exit codes are whole numbers, so the ratio is counted in quarters: the default 1.0 gives 4 and
  // 0.5 gives 2.
  const auto ratioTimes4 = [] { return int(CWyTestUtils::GetATFSwitches().m_fPerformanceRatio * 4); };
  expectInChild({}, ratioTimes4, 4);
  expectInChild({{"WY_NORTANE_ATF_MP_PERFORMANCE_RATIO", "0.5"}}, ratioTimes4, 2);

  const auto debug = [] { return int(CWyTestUtils::GetATFSwitches().m_bDebug); };
  // The switch follows a number, not a word: "yes" leaves it off, while 2 turns it on just as 1
  // would.
  expectInChild({{"WY_NORTANE_ATF_MP_DEBUG", "yes"}}, debug, 0);
  expectInChild({{"WY_NORTANE_ATF_MP_DEBUG", "2"}}, debug, 1);
  expectInChild({{"WY_NORTANE_ATF_MP_DEBUG", "0"}}, debug, 0);
  // The fill does not wait for test mode, and marks the record loaded.
  expectInChild({{"WY_NORTANE_ATF_MP_BREAK_ON_ERROR", "1"}},
                [] {
                  const CWyTestUtils::ATFSwitches& s = CWyTestUtils::GetATFSwitches();
                  // The expected 3 needs both bits, 2 for the switch and 1 for the loaded mark.
                  return int(s.m_bBreakOnError) * 2 + int(s.m_bLoaded);
                },
                3);
  // A loaded record read from another process is kept as it came, though the
  // environment says otherwise.
  expectInChild({{"WY_NORTANE_ATF_MP_MAX_WORKERS", "5"}, {"WY_NORTANE_ATF_MP_DEBUG", "0"}},
                [] {
                  const QByteArray bytes = atfSwitches("mixed");
                  QDataStream in(bytes);
                  CWyTestUtils::ATFSwitches record;
                  // Code 2 tells a record that could not be read from one whose bytes differ,
                  // which gives 0.
                  if (!record.read(in) || !record.m_bLoaded)
                    return 2;
                  // GetATFSwitches() hands out the shared record itself, so this assignment
                  // replaces it. If the next call filled it again, 5 workers without debug would
                  // come back in place of 8 workers with debug, and the bytes would differ.
                  CWyTestUtils::GetATFSwitches() = record;
                  return int(streamed(CWyTestUtils::GetATFSwitches()) == bytes);
                },
                1);
}

TEST_F(WyTestUtilsEnv, CrashReportSilentModeNeedsEveryMaskBit)
{
  const auto silent = [] { return int(CWyTestUtils::IsCrashReportSilentMode()); };
  const OdUInt64 mask = CWyTestUtils::kCrashReportSilentMask;
  // The flags travel as decimal text. Bits beyond the mask do no harm, while clearing the lowest
  // bit of the mask is enough to lose silent mode.
  const QByteArray withExtra = QByteArray::number(qulonglong(mask | 0x2));
  const QByteArray lessOne = QByteArray::number(qulonglong(mask & ~OdUInt64(1)));
  expectInChild({}, silent, 0);
  expectInChild({{"WY_NORTANE_CRASH_REPORT_FLAGS", "silent"}}, silent, 0);
  expectInChild({{"WY_NORTANE_CRASH_REPORT_FLAGS", withExtra.constData()}}, silent, 1);
  expectInChild({{"WY_NORTANE_CRASH_REPORT_FLAGS", lessOne.constData()}}, silent, 0);
}

TEST(WyTestUtils, SwitchesStreamForm)
{
  EXPECT_EQ(streamed(CWyTestUtils::ATFSwitches()), atfSwitches("default"));

  CWyTestUtils::ATFSwitches mixed;
  mixed.m_bDebug = true;
  mixed.m_bLoaded = true;
  mixed.m_nMaxWorkers = 8;
  mixed.m_bNoExitOnTimeout = true;
  mixed.m_nWorkerAffinityMode = 3;
  // The flag for waiting on a break stays false, so a read() that swapped the two waiting flags
  // would be noticed.
  mixed.m_bAwaitDebuggerOnStart = true;
  mixed.m_fPerformanceRatio = 0.5f;
  const QByteArray bytes = streamed(mixed);
  // The round trip alone would not show a field order that write() and read() both had wrong, so
  // the bytes are also held against a fixed form.
  EXPECT_EQ(bytes, atfSwitches("mixed"));

  QDataStream in(bytes);
  CWyTestUtils::ATFSwitches back;
  ASSERT_TRUE(back.read(in));
  EXPECT_TRUE(back.m_bLoaded);
  EXPECT_EQ(back.m_nMaxWorkers, 8);
  EXPECT_EQ(back.m_nWorkerAffinityMode, 3);
  EXPECT_TRUE(back.m_bAwaitDebuggerOnStart);
  EXPECT_FALSE(back.m_bAwaitDebuggerOnBreak);
  EXPECT_FLOAT_EQ(back.m_fPerformanceRatio, 0.5f);

  // Single precision writes the ratio in four bytes.
  QByteArray single;
  QDataStream singleStream(&single, QIODevice::WriteOnly);
  singleStream.setFloatingPointPrecision(QDataStream::SinglePrecision);
  ASSERT_TRUE(mixed.write(singleStream));
  // Six flags of one byte and two integers of four make 14 bytes, and the ratio adds four. In the
  // default double precision it would take eight.
  EXPECT_EQ(single.size(), 18);
}

TEST(WyTestUtils, StreamsThatAreNotOk)
{
  // Ten bytes end in the middle of the record, so read() runs out of data and must say so.
  QByteArray shortBytes = atfSwitches("default").left(10);
  QDataStream in(shortBytes);
  CWyTestUtils::ATFSwitches record;
  EXPECT_FALSE(record.read(in));

  // A stream already failed is left alone, and so is the record.
  CWyTestUtils::ATFSwitches untouched;
  untouched.m_nMaxWorkers = 5;
  // The stream still carries the error of the short read above, since QDataStream keeps its status
  // until it is reset. The 5 shows that read() put no defaults into the record either.
  EXPECT_FALSE(untouched.read(in));
  EXPECT_EQ(untouched.m_nMaxWorkers, 5);

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setStatus(QDataStream::WriteFailed);
  EXPECT_FALSE(untouched.write(out));
  EXPECT_TRUE(bytes.isEmpty());
}

TEST(WyTestUtils, ValuesForTheHarness)
{
  CWyTestUtils::SetApplicationName("App");
  CWyTestUtils::SetApplicationFilePath("/opt/app/bin/app");
  EXPECT_EQ(CWyTestUtils::GetApplicationName(), QString("App"));
  EXPECT_EQ(CWyTestUtils::GetApplicationFilePath(), QString("/opt/app/bin/app"));

  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::red);
  CWyTestUtils::SetLastExportOutputImage(image);
  EXPECT_EQ(CWyTestUtils::GetLastExportOutputImage(), image);
  // Getting leaves the image in place, whereas releasing hands it over and clears it, so a second
  // release gives a null image.
  EXPECT_EQ(CWyTestUtils::ReleaseLastExportOutputImage(), image);
  EXPECT_TRUE(CWyTestUtils::ReleaseLastExportOutputImage().isNull());

  EXPECT_EQ(GetWyTestUtils(), nullptr);
  CWyTestUtils own;
  SetWyTestUtils(&own);
  EXPECT_EQ(GetWyTestUtils(), &own);
  // The installed pointer does not own its object, and own ends with this test, so the pointer is
  // cleared before it would dangle.
  SetWyTestUtils(nullptr);
}

TEST(WyPerceptiveComparison, RecordsKeepTheirArguments)
{
  const CWyPerceptiveComparisonMethodInput method(1, 2, 3, 4, 5, 6, 7, 8);
  // The eight arguments differ, so each slot shows which one it took. The doubles are not stored
  // in argument order: slot 0 holds the second argument and slot 2 the first, while the fifth and
  // sixth go to the integers.
  const double expected[6] = {2, 4, 1, 3, 7, 8};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(method.m_dParams[i], expected[i]);
  EXPECT_EQ(method.m_nParams[0], 5);
  EXPECT_EQ(method.m_nParams[1], 6);
  EXPECT_FALSE(method.m_bFlags[0]);
  EXPECT_TRUE(method.m_bFlags[1] && method.m_bFlags[2]);

  QImage a, b;
  const CWyPerceptiveComparisonInput input(&a, &b, method);
  // The record keeps the addresses and not copies, so both images must outlive it.
  EXPECT_EQ(input.m_pImages[0], &a);
  EXPECT_EQ(input.m_pImages[1], &b);
  EXPECT_EQ(input.m_method.m_dParams[0], 2);
}

TEST(WyPerceptiveComparison, ResultMessages)
{
  // All nine pointers are null because the messages are built from the number fields alone.
  CWyPerceptiveComparisonOutput output(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
  output.m_dVerdict = 0.987654321;
  output.m_dSimilarity = 0.5;
  output.m_dSimilarityInside = 0.25;
  output.m_dSimilarityOutside = 0.125;
  output.m_dDiffSlope = 0.0001;
  // This value appears in two forms: with six significant digits as 0.0123457 in the full mask
  // message, and times 100 with four decimals as 1.2346 in the short one. The fractions become
  // percentages, so the verdict reads 98.7654%.
  output.m_dMaxMaskDiff = 0.0123456789;
  output.m_avgAbsRgbaDiff = {1.0f, 2.5f, 0.2f, 10.0f};

  EXPECT_EQ(output.buildResultMessage().toStdString(),
            "verdict: 98.7654%, similarity: 50.0000%, diff. slope: 0.0100%, avg. abs. RGBA diff.: "
            "(1.00 2.50 0.20 10.00).");
  output.m_bMaskComparison = true;
  EXPECT_EQ(output.buildResultMessage().toStdString(),
            "verdict: 98.7654%, max mask diff.: 0.0123457, similarity: 50.0000%, sim. inside: "
            "25.0000%, sim. outside: 12.5000%, diff. slope: 0.0100%, avg. abs. RGBA diff.: (1.00 "
            "2.50 0.20 10.00).");
  // A subject that misses parts gets the short message whatever the mode.
  output.m_nStatus = 1;
  for (bool mask : {true, false})
  {
    output.m_bMaskComparison = mask;
    EXPECT_EQ(output.buildResultMessage().toStdString(),
              "verdict: 98.7654%, max mask diff.: 1.2346 (full comparison skipped - subject is "
              "missing parts)");
  }
}
