#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "host/FakeHost.h"

namespace
{
// The prompt's pass-through arguments, each distinct so that a swap shows.
struct PromptArguments
{
  CWyUserIO::_FileNameRetVal retVal{};
  int arg9 = 9;
  CWyString arg10;
  OdCodePageId* pCodePage = nullptr;
};
} // namespace

TEST(WyUserIO, WriteGoesToTheCommandLineOfTheServices)
{
  CWyFakeHost host;
  host.services.m_writeResult = 17;
  CWyUserIO io;
  EXPECT_EQ(io.Write(CWyString(L"Command: LINE")), 17);
  ASSERT_EQ(host.services.m_written.size(), 1u);
  EXPECT_EQ(QString(host.services.m_written[0]), QString("Command: LINE"));
}

TEST(WyUserIO, FileNamePromptsPassToTheApplication)
{
  CWyFakeHost host;
  PromptArguments args;
  host.services.m_fileNameResult = WyResult::kOk;
  host.services.m_chosenFiles = {CWyString(L"/tmp/a.dwg"), CWyString(L"/tmp/b.dwg")};

  CWyString name(L"stale");
  EXPECT_EQ(CWyUserIO::GetFileNameStatic_Obsolete(
              &args.retVal, &name, 3, CWyUserIO::_FileNameType(), CWyString(L"title"),
              CWyString(L"dwg"), CWyString(), CWyString(), &args.arg9, &args.arg10,
              CWyUserIO::_FileNameFlags(), &args.pCodePage),
            WyResult::kOk);
  EXPECT_EQ(QString(name), QString("/tmp/a.dwg"));

  std::vector<CWyString> names{CWyString(L"kept")};
  EXPECT_EQ(CWyUserIO::GetFileNamesStatic_Obsolete(
              &args.retVal, &names, 3, CWyUserIO::_FileNameType(), CWyString(), CWyString(),
              CWyString(), CWyString(), &args.arg9, &args.arg10, CWyUserIO::_FileNameFlags(),
              &args.pCodePage),
            WyResult::kOk);
  ASSERT_EQ(names.size(), 3u); // not cleared first
  EXPECT_EQ(QString(names[0]), QString("kept"));
  EXPECT_EQ(host.services.m_fileNamePrompts, 2);
}

TEST(WyUserIO, CancelledPromptLeavesTheNameEmpty)
{
  CWyFakeHost host;
  PromptArguments args;
  host.services.m_fileNameResult = WyResult::kCancelled;
  CWyString name(L"stale");
  EXPECT_EQ(CWyUserIO::GetFileNameStatic_Obsolete(
              &args.retVal, &name, 0, CWyUserIO::_FileNameType(), CWyString(), CWyString(),
              CWyString(), CWyString(), nullptr, nullptr, CWyUserIO::_FileNameFlags(), nullptr),
            WyResult::kCancelled);
  EXPECT_TRUE(name.isEmpty());
}
