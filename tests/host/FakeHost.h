// The application as the library sees it, installed for the lifetime of one
// object: `CWyFakeHost host;` installs system services with a document
// manager, host application services, a profile manager and the drawing
// database's system services (no main frame, no documents), makes the latter
// odSystemServices() too, and puts back the previous services when it goes.
// Tests change the parts through the public members, e.g.
// `host.services.m_pDocumentManager = nullptr` or
// `host.documents.AddDocument(&doc)`.
#pragma once
#include "FakeDbSystemServices.h"
#include "FakeDocumentManager.h"
#include "FakeHostAppServices.h"
#include "FakeMainFrame.h"
#include "FakeProfileManager.h"
#include "FakeSystemServices.h"
#include "support/ScopedSystemServices.h"

class CWyFakeHost
{
public:
  CWyFakeHost();
  ~CWyFakeHost();
  CWyFakeHost(const CWyFakeHost&) = delete;
  CWyFakeHost& operator=(const CWyFakeHost&) = delete;

  // Registers the run-time classes the application registers at start
  // (documents, document iterators, manager reactors, the database and its
  // reactors, the module classes, command contexts, input point managers and
  // their reactors), once per process.
  static void RegisterClasses();

  // Gives the services the main frame member, so that GetMainFrame answers it.
  void ShowMainFrame() { services.m_pMainFrame = &mainFrame; }

  CWyFakeHostAppServices hostAppServices;
  CWyFakeDocumentManager documents;
  CWyFakeMainFrame mainFrame;
  CWyFakeProfileManager profiles;
  CWyFakeDbSystemServices dbServices;
  CWyFakeSystemServices services;

private:
  CWySystemServices* m_pPrevious;
  ScopedSystemServices m_installedDbServices{&dbServices};
};
