// CWyCommandContext: the context a command runs in, as the views and
// dialogs ask for it.
#pragma once
#include "HaldemorExport.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyCommandContext
{
public:
  virtual ~CWyCommandContext();

  // The document the command runs in; may be null.
  virtual CWyDocument* GetDocument() const = 0;
};
