#include <QtCore/QString>

#include "core/WyString.h"
#include "services/utils/WyUtilsServices.h"

CWyString g_WorkingDirPath;
CWyString g_ApplicationDirPath;
CWyString g_ApplicationFilePath;

void SetWorkingDirPath(const CWyString& path)
{
  g_WorkingDirPath = path;
}

void SetApplicationDirPath(const CWyString& path)
{
  g_ApplicationDirPath = path;
}

void SetApplicationFilePath(const CWyString& path)
{
  g_ApplicationFilePath = path;
}

CWyString CWyUtilsServices::applicationDirPath()
{
  return g_ApplicationDirPath;
}

CWyString CWyUtilsServices::applicationFilePath()
{
  return g_ApplicationFilePath;
}

QString CWyUtilsServices::workingDirPath()
{
  return g_WorkingDirPath.isEmpty() ? applicationDirPath() : g_WorkingDirPath;
}
