// The help viewer: a child process that shows the application's compiled help
// collection and takes its commands on its standard input, each ended by a
// NUL byte (Qt Assistant's remote control). It lies in the application's
// plug-ins folder.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

class QProcess;

class HALDEMOR_EXPORT CWyAssistant
{
public:
  // The single viewer of the process, made on first use and never destroyed.
  static CWyAssistant* Instance();

  CWyAssistant(const CWyAssistant&) = delete;
  CWyAssistant& operator=(const CWyAssistant&) = delete;
  ~CWyAssistant();

  // The collection for the next start; a running viewer keeps its own.
  void setHelpFile(const QString& file);
  // The namespace of the collection's pages ("qthelp://<namespace>/doc/...").
  void setHelpNamespace(const QString& helpNamespace);
  void launch();
  bool isAlive() const;
  // Starts the viewer unless it runs; false, after telling the user, when it
  // does not start.
  bool startAssistant();

  // Each starts the viewer when it does not run and sends its command. A text
  // with a ';', a line break or a NUL would end the command early and smuggle
  // in others: it is not sent.
  void showDocumentation(const QString& page);
  void showActivateIdentifier(const QString& identifier);
  void showActivateKeyword(const QString& keyword);

  // Ends the viewer, waiting up to 3 s, and forgets the process.
  void terminate();

  // The major number of the running kernel's release; -1 when unknown.
  static int getMacOsVersion();
  // The number before the first "." of a release text; 0 when it is none.
  static int majorOfRelease(const QString& release);
  // The viewer's program: the plug-ins folder beside the application's.
  static QString viewerPath();

private:
  CWyAssistant() = default;
  void send(const char* command, const QString& argument);

  QProcess* m_process = nullptr;
  QString m_helpFile;
  QString m_helpNamespace;

  static CWyAssistant* m_instance;
};
