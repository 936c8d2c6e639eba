// A document manager over documents the test owns. Adding, activating and
// closing documents notify the registered reactors as the application does.
#pragma once
#include <vector>

#include "core/WyString.h"
#include "documents/WyDocumentManager.h"
#include "root/OdString.h"

class CWyFakeDocumentManager : public CWyDocumentManager
{
public:
  struct OpenCall
  {
    CWyString fileName;
    int arg2;
    CWyOpenDocumentOptions options;
    OdString password;
  };

  // Keeps the call in m_opened and answers m_openResult.
  int OpenDocument(const CWyString& fileName, int arg2, const CWyOpenDocumentOptions& options,
                   const OdString& password) override
  {
    m_opened.push_back({fileName, arg2, options, password});
    return m_openResult;
  }
  CWyDocument* GetActiveDocument() override { return m_pActiveDocument; }
  OdUInt16 GetDocumentCount() override;
  CWyDocument* GetDocumentAt(OdUInt16 index) override;
  CWyDocument* GetDocumentOfFile(const CWyString& fileName) override;
  CWyDocument* GetDocumentOfDatabase(const OdDbDatabase* pDb) override;
  void AddReactor(CWyDocumentManagerReactor* pReactor) override;
  void RemoveReactor(CWyDocumentManagerReactor* pReactor) override;
  OdUInt16 GetModalState() override { return m_modalState; }

  // Opens the document (DocumentCreated) under the file name; it does not
  // become active.
  void AddDocument(CWyDocument* pDocument, const CWyString& fileName = CWyString());
  // DocumentToBeDestroyed, then DocumentDestroyed with the file name. The
  // active document becomes null when it is the one closed.
  void CloseDocument(CWyDocument* pDocument);
  // DocumentActivated; null deactivates without a notification.
  void Activate(CWyDocument* pDocument);

  const std::vector<CWyDocumentManagerReactor*>& reactors() const { return m_reactors; }

  std::vector<OpenCall> m_opened;
  int m_openResult = 0;
  OdUInt16 m_modalState = 0;

private:
  struct Entry
  {
    CWyDocument* pDocument;
    CWyString fileName;
  };

  template <class Notify>
  void notify(Notify notification);

  std::vector<Entry> m_documents;
  std::vector<CWyDocumentManagerReactor*> m_reactors;
  CWyDocument* m_pActiveDocument = nullptr;
};
