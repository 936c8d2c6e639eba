/*
 * Keeps an in-memory list of documents with their file names and forwards changes in it to the
 * registered reactors. Documents and reactors are held as plain pointers and are not deleted here,
 * so both must outlive their registration. AddDocument and CloseDocument change the list, Activate
 * only moves the active pointer, and the three report through notify. The lookups scan the list in
 * insertion order and give null when nothing matches.
 */
#include "FakeDocumentManager.h"

#include <algorithm>

#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManagerReactor.h"

template <class Notify>
void CWyFakeDocumentManager::notify(Notify notification)
{
  // A reactor may remove itself while it is notified.
  const std::vector<CWyDocumentManagerReactor*> reactors = m_reactors;
  // The round runs over the copy, so a reactor added during it is first called in the next round.
  for (CWyDocumentManagerReactor* pReactor : reactors)
    notification(pReactor);
}

OdUInt16 CWyFakeDocumentManager::GetDocumentCount()
{
  return static_cast<OdUInt16>(m_documents.size());
}

CWyDocument* CWyFakeDocumentManager::GetDocumentAt(OdUInt16 index)
{
  return index < m_documents.size() ? m_documents[index].pDocument : nullptr;
}

CWyDocument* CWyFakeDocumentManager::GetDocumentOfFile(const CWyString& fileName)
{
  // A document added without a name is skipped, so even an empty fileName does not find it.
  for (const Entry& entry : m_documents)
    if (!entry.fileName.isEmpty() && entry.fileName.compare(fileName) == 0)
      return entry.pDocument;
  return nullptr;
}

CWyDocument* CWyFakeDocumentManager::GetDocumentOfDatabase(const OdDbDatabase* pDb)
{
  if (!pDb)
    return nullptr;
  for (const Entry& entry : m_documents)
    if (static_cast<const OdDbDatabase*>(entry.pDocument->GetDatabase()) == pDb)
      return entry.pDocument;
  return nullptr;
}

void CWyFakeDocumentManager::AddReactor(CWyDocumentManagerReactor* pReactor)
{
  // A reactor registered twice is kept once and gets a single call per event.
  if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
    m_reactors.push_back(pReactor);
}

void CWyFakeDocumentManager::RemoveReactor(CWyDocumentManagerReactor* pReactor)
{
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}

void CWyFakeDocumentManager::AddDocument(CWyDocument* pDocument, const CWyString& fileName)
{
  m_documents.push_back({pDocument, fileName});
  notify([pDocument](CWyDocumentManagerReactor* pReactor) { pReactor->DocumentCreated(pDocument); });
}

void CWyFakeDocumentManager::CloseDocument(CWyDocument* pDocument)
{
  const auto found = std::find_if(m_documents.begin(), m_documents.end(),
                                  [pDocument](const Entry& entry) { return entry.pDocument == pDocument; });
  if (found == m_documents.end())
    return;
  // Copied because the erase below destroys the entry, while DocumentDestroyed still needs the
  // name.
  const CWyString fileName = found->fileName;
  // The document is still listed and may still be active here. Reactors must not add or close
  // documents in this call, since found is used right after it.
  notify([pDocument](CWyDocumentManagerReactor* pReactor) { pReactor->DocumentToBeDestroyed(pDocument); });
  m_documents.erase(found);
  // Cleared before the second round, so a reactor asking for the active document in
  // DocumentDestroyed does not get the closed one.
  if (m_pActiveDocument == pDocument)
    m_pActiveDocument = nullptr;
  notify([pDocument, &fileName](CWyDocumentManagerReactor* pReactor) {
    pReactor->DocumentDestroyed(pDocument, fileName);
  });
}

void CWyFakeDocumentManager::Activate(CWyDocument* pDocument)
{
  // Set before notifying, so that reactors already see the new active document.
  m_pActiveDocument = pDocument;
  if (pDocument)
    notify([pDocument](CWyDocumentManagerReactor* pReactor) { pReactor->DocumentActivated(pDocument); });
}
