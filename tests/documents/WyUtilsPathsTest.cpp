#include "core/WyString.h"
#include "documents/WyUtils.h"

TEST(WyUtilsPaths, FoldersAreWhatTheApplicationStored)
{
  const CWyString savedDir = CWyUtils::applicationDirPath();
  const CWyString savedFile = CWyUtils::applicationFilePath();
  const CWyString savedWorking = g_WorkingDirPath;

  SetApplicationDirPath(CWyString(L"/opt/app"));
  SetApplicationFilePath(CWyString(L"/opt/app/bin/app"));
  SetWorkingDirPath(CWyString());
  EXPECT_EQ(QString(CWyUtils::applicationDirPath()), QString("/opt/app"));
  EXPECT_EQ(QString(CWyUtils::applicationFilePath()), QString("/opt/app/bin/app"));
  // An empty working folder falls back on the application folder.
  EXPECT_EQ(CWyUtils::workingDirPath(), QString("/opt/app"));
  SetWorkingDirPath(CWyString(L"/home/user/drawings"));
  EXPECT_EQ(CWyUtils::workingDirPath(), QString("/home/user/drawings"));

  // A copy: changing the returned text leaves the stored path alone.
  CWyString copy = CWyUtils::applicationDirPath();
  copy += L"/changed";
  EXPECT_EQ(QString(CWyUtils::applicationDirPath()), QString("/opt/app"));

  SetApplicationDirPath(savedDir);
  SetApplicationFilePath(savedFile);
  SetWorkingDirPath(savedWorking);
}
