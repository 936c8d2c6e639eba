#include "core/WyString.h"
#include "services/utils/WyUtilsServices.h"

TEST(WyUtilsPaths, FoldersAreWhatTheApplicationStored)
{
  const CWyString savedDir = CWyUtilsServices::applicationDirPath();
  const CWyString savedFile = CWyUtilsServices::applicationFilePath();
  const CWyString savedWorking = g_WorkingDirPath;

  SetApplicationDirPath(CWyString(L"/opt/app"));
  SetApplicationFilePath(CWyString(L"/opt/app/bin/app"));
  SetWorkingDirPath(CWyString());
  EXPECT_EQ(QString(CWyUtilsServices::applicationDirPath()), QString("/opt/app"));
  EXPECT_EQ(QString(CWyUtilsServices::applicationFilePath()), QString("/opt/app/bin/app"));
  // An empty working folder falls back on the application folder.
  EXPECT_EQ(CWyUtilsServices::workingDirPath(), QString("/opt/app"));
  SetWorkingDirPath(CWyString(L"/home/user/drawings"));
  EXPECT_EQ(CWyUtilsServices::workingDirPath(), QString("/home/user/drawings"));

  // A copy: changing the returned text leaves the stored path alone.
  CWyString copy = CWyUtilsServices::applicationDirPath();
  copy += L"/changed";
  EXPECT_EQ(QString(CWyUtilsServices::applicationDirPath()), QString("/opt/app"));

  SetApplicationDirPath(savedDir);
  SetApplicationFilePath(savedFile);
  SetWorkingDirPath(savedWorking);
}
