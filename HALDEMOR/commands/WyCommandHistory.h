// CWyCommandHistory: the history settings of a document, a base of the
// application's document class, and the logging of history records to the
// session log.
#pragma once
#include "HaldemorExport.h"

class CWyDocument;
class CWyHistoryObject;

class HALDEMOR_EXPORT CWyCommandHistory
{
public:
  CWyCommandHistory() = default;
  virtual ~CWyCommandHistory();

  int GetMaxHistorySize() const { return m_maxHistorySize; }
  // Stores the maximum and lets the application apply it, even when it is
  // the same as before.
  void SetMaxHistorySize(int maxSize);

  // The document's history settings; null for a null document or one that
  // keeps none.
  static CWyCommandHistory* GetHistory(CWyDocument* pDocument);

  // The application trims its stored records to the new maximum.
  virtual void ApplyMaxHistorySize(int maxSize) = 0;

private:
  int m_maxHistorySize = 100;
};

// Writes the record's text to the session log, formatted with the units of
// the document's drawing (none without document or drawing). Nothing happens
// for a null record, without a session, or when the host's option flags
// carry 0x2000 (logging off).
HALDEMOR_EXPORT void LogCmdHistory(CWyHistoryObject* pRecord, CWyDocument* pDocument);
