/*
 * Holds the program's paths in globals that the setters fill and CWyUtils reads; until set, they
 * are empty.
 */
#include <QtCore/QString>

#include "core/WyString.h"
#include "documents/WyUtils.h"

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

CWyString CWyUtils::applicationDirPath()
{
  return g_ApplicationDirPath;
}

CWyString CWyUtils::applicationFilePath()
{
  return g_ApplicationFilePath;
}

QString CWyUtils::workingDirPath()
{
  // Falls back to the application's directory until a working directory is set, so the result may
  // still be empty.
  return g_WorkingDirPath.isEmpty() ? applicationDirPath() : g_WorkingDirPath;
}
