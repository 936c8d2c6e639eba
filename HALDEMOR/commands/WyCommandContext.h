// CWyCommandContext: the context a command runs in, as the views and
// dialogs ask for it.
#pragma once

class CWyDocument;

class CWyCommandContext
{
public:
  virtual ~CWyCommandContext();

  // The document the command runs in; may be null.
  virtual CWyDocument* GetDocument() const = 0;
};
