// CWyHostAppServices: the application-wide services the SDK asks for files,
// fonts and settings, extended by the application's own settings. The
// application derives its implementation from it; the library reaches it
// through the system services.
#pragma once
#include "core/WyMutex.h"
#include "db/DbHostAppServices.h"
#include "root/OdString.h"
#include "root/OdTypes.h"

class CWyHostAppServices : public OdDbHostAppServices
{
public:
  CWyHostAppServices();
  ~CWyHostAppServices() override;

  // The base of automatic names of new drawings.
  virtual OdString GetNewDrawingBaseName() const = 0;
  // The colours of the default keyword and of the other keyword options in
  // command prompts, as 0xRRGGBB.
  virtual OdInt32 GetKeywordDefaultColor() const = 0;
  virtual OdInt32 GetKeywordOptionColor() const = 0;
  // Bit 0x20: legacy character set for TrueType fonts; 0x40: no regeneration
  // abort; 0x1000: a drawing in feet (INSUNITS 2) counts engineering and
  // architectural lengths in feet.
  virtual OdUInt32 GetOptionFlags() const = 0;
  // The language of the user interface; 0 follows the operating system.
  virtual OdInt32 GetLanguageId() const = 0;
  // 0 shows lineweights in inches, any other value in millimetres.
  virtual OdUInt16 GetLineweightUnits() const = 0;
  // "OldEditor" (any case) selects the old note editor.
  virtual OdString GetNoteEditor() const = 0;
  // Read and written as a whole: bit 2 partial loading, bit 23 on request
  // of the partial load, bit 31 the performance log.
  virtual OdInt32 GetRuntimeFlags() const = 0;
  virtual void SetRuntimeFlags(OdInt32 flags) = 0;
  // The distance of the blip markers left at picked points, a 16-bit
  // system variable of the application.
  virtual OdInt16 GetBlipDistance() const = 0;
  // The user interface's flags; bit 0x200000 is its dark style.
  virtual OdUInt32 GetInterfaceFlags() const = 0;

protected:
  // For the application's implementation; the library never locks it.
  CWyMutex m_mutex;
};
