// Temporary overrides: while the user picks a point, holding a key down may
// switch drawing aids for a moment. The application changes system variables
// when the key goes down (after BeginTempOverride) and calls EndTempOverride
// when it stops changing them; the handler records the value every variable
// of the drawing had before its first change and sets all of them back when
// the key is released, when the point is picked or when the command ends. A
// small indicator beside the cursor shows that an override runs.
//
// The handler is made by Init and destroyed by Uninit, which the application
// calls; the application calls InitDocument for each new document and
// UninitDocument before a document goes. GUI thread only.
#pragma once
#include "HaldemorExport.h"

class CWyDocument;
class QKeySequence;

class HALDEMOR_EXPORT CWyTempOverrideHandler
{
public:
  virtual ~CWyTempOverrideHandler();

  // True when the override runs, or when the keys need nothing restored
  // (Shift and Control); false when no point prompt runs, or a selection
  // prompt does.
  virtual bool BeginTempOverride(CWyDocument* pDocument, const QKeySequence& keys) = 0;
  // Stops recording; what was recorded is restored later.
  virtual void EndTempOverride(CWyDocument* pDocument) = 0;
  virtual void InitDocument(CWyDocument* pDocument) = 0;
  virtual void UninitDocument(CWyDocument* pDocument) = 0;
  // Ends the override with restoring once a key was released.
  virtual void Update(CWyDocument* pDocument) = 0;

  // Init replaces the handler that exists.
  static void Init();
  static void Uninit();
  // Null outside Init ... Uninit.
  static CWyTempOverrideHandler* Get();
};
