/*
 * Builds a private fontconfig setup in a temporary folder and switches the process to it through
 * FONTCONFIG_FILE. The constructor links the fonts, writes the configuration, sets the variable
 * and only then reinitialises fontconfig; the destructor puts the variable back and reinitialises
 * again. Links and sources are paired by index, so files() has to keep the order of sourceFiles().
 */
#include "support/TestFontSet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fontconfig/fontconfig.h>

namespace
{
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/";

QString configText(const QString& fontFolder, const QString& cacheFolder)
{
  // Paths are escaped because a character such as & would break the XML.
  return QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                        "</fontconfig>\n")
      .arg(fontFolder.toHtmlEscaped(), cacheFolder.toHtmlEscaped());
}

QString linkName(const QString& source)
{
  // Matches the upright serif alone: DejaVuSerif-Italic.ttf ends differently and keeps its name.
  return source.endsWith("DejaVuSerif.ttf") ? TestFontSet::otfName() : QFileInfo(source).fileName();
}
} // namespace

QStringList TestFontSet::sourceFiles()
{
  QStringList files;
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                           "DejaVuSans-BoldOblique.ttf", "DejaVuSans-ExtraLight.ttf",
                           "DejaVuSansMono.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif.ttf"})
    files << QString(kDejaVu) + name;
  files << QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc");
  return files;
}

// fontconfig reads the configuration named by FONTCONFIG_FILE when it is
// initialised again.
TestFontSet::TestFontSet()
    : m_bHadConfig(qEnvironmentVariableIsSet("FONTCONFIG_FILE")),
      m_oldConfig(qgetenv("FONTCONFIG_FILE"))
{
  QDir dir(m_dir.path());
  dir.mkdir("fonts");
  dir.mkdir("cache");
  m_bComplete = true;
  const QStringList targets = files();
  const QStringList sources = sourceFiles();
  // A symbolic link can be made to a missing file, hence the exists() check, which follows the
  // link. m_bComplete stands last so that the remaining links are still made after a failure.
  for (int i = 0; i < sources.size(); ++i)
    m_bComplete =
        QFile::link(sources[i], targets[i]) && QFileInfo::exists(targets[i]) && m_bComplete;
  QFile config(m_dir.filePath("fonts.conf"));
  if (!config.open(QIODevice::WriteOnly) ||
      config.write(configText(fontFolder(), m_dir.filePath("cache")).toUtf8()) < 0)
    m_bComplete = false;
  // Closing flushes the text to disk before fontconfig reads it.
  config.close();
  qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
  FcInitReinitialize();
}

TestFontSet::~TestFontSet()
{
  if (m_bHadConfig)
    qputenv("FONTCONFIG_FILE", m_oldConfig);
  else
    qunsetenv("FONTCONFIG_FILE");
  // m_dir is removed after this body, so fontconfig has left the folder by then.
  FcInitReinitialize();
}

QString TestFontSet::fontFolder() const
{
  return m_dir.filePath("fonts");
}

QStringList TestFontSet::files() const
{
  QStringList paths;
  for (const QString& source : sourceFiles())
    paths << fontFolder() + '/' + linkName(source);
  return paths;
}
