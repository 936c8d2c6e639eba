// Points an environment variable somewhere else for one scope, so that the
// diagnostics write into a temporary folder and never into the user's own.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class ScopedEnvironment
{
public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : m_name(name), m_bWasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
  {
    qputenv(name, value);
  }
  ~ScopedEnvironment()
  {
    if (m_bWasSet)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  const char* m_name;
  bool m_bWasSet;
  QByteArray m_old;
};
