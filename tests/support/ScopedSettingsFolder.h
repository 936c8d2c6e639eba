// Points the application's own settings (QSettings in the native format, user
// scope) into a temporary folder for one scope, so that tests never read or
// write the user's settings.
#pragma once
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

class ScopedSettingsFolder
{
public:
  ScopedSettingsFolder()
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
  }
  ~ScopedSettingsFolder()
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_original);
  }
  ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
  ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

  bool isValid() const { return m_folder.isValid(); }

private:
  const QString m_original =
    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QTemporaryDir m_folder;
};
