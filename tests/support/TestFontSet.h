// Points fontconfig at a fixed set of fonts for one scope: links to chosen
// font files of the Debian font packages in a temporary folder, with a
// configuration and a cache of its own, so that results do not depend on the
// fonts of the machine.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

class TestFontSet
{
public:
  // The files of the set: DejaVu faces (fonts-dejavu-core), a collection of
  // three faces (fonts-wqy-zenhei) and a DejaVu face under an ".otf" name,
  // which fontconfig lists but the font database does not take.
  static QStringList sourceFiles();
  static QString otfName() { return QStringLiteral("DejaVuSerif-Copy.otf"); }

  TestFontSet();
  ~TestFontSet();
  TestFontSet(const TestFontSet&) = delete;
  TestFontSet& operator=(const TestFontSet&) = delete;

  // False when a source file is missing (a package is not installed).
  bool isComplete() const { return m_bComplete; }
  QString fontFolder() const;
  // The paths inside fontFolder(), in the order of sourceFiles().
  QStringList files() const;

private:
  QTemporaryDir m_dir;
  bool m_bComplete = false;
  bool m_bHadConfig;
  QByteArray m_oldConfig;
};
