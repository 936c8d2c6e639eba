// CWyApplications: the application's registry of add-in applications.
// Implemented by the application; the library fixes the order of its
// operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyAppInfo;
class CWyDocument;
class CWyString;

class HALDEMOR_EXPORT CWyApplications
{
public:
  CWyApplications() = default;
  virtual ~CWyApplications();

  [[nodiscard]] virtual int GetAppCount() = 0;
  // The application at an index from 0; owned by the registry.
  [[nodiscard]] virtual CWyAppInfo* GetAppAt(int index) = 0;
  // Loads the registered application of that identification (its
  // GetAppName) for the document, with the registry's own checks.
  virtual void LoadApplication(CWyDocument* pDocument, const CWyString& appName) = 0;
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
};
