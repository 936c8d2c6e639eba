// The user profiles of the application as the library reads them: the
// current profile with its settings store, options, folders, display and
// interface sizes. The application implements every class; any link of a
// chain may be missing (null), which callers treat as the setting's neutral
// value.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdTypes.h"
#include "root/SmartPtr.h"

class OdResBuf;

// Values by group and key, carried in result buffers.
class HALDEMOR_EXPORT CWySettingsStore
{
public:
  virtual ~CWySettingsStore();
  [[nodiscard]] virtual bool has(const CWyString& group, const CWyString& key) = 0;
  // The value names of the group; empty when it has none.
  [[nodiscard]] virtual std::vector<CWyString> list(const CWyString& group) = 0;
  // The stored value, or null when absent. The flags word is the
  // application's; callers pass 1 or 5.
  [[nodiscard]] virtual OdSmartPtr<OdResBuf> get(const CWyString& group, const CWyString& key, int flags) = 0;
  virtual void set(const CWyString& group, const CWyString& key, const OdSmartPtr<OdResBuf>& value) = 0;
};

// How opened drawings get their code page.
class HALDEMOR_EXPORT CWyOpenSaveOptions
{
public:
  enum CodePageMode : OdUInt16
  {
    kUseSystemCodePage = 0x1,
    kAskOnMismatch = 0x2
  };
  virtual ~CWyOpenSaveOptions();
  [[nodiscard]] virtual OdUInt16 GetCodePageMode() = 0;
};

class HALDEMOR_EXPORT CWyReferenceOptions
{
public:
  virtual ~CWyReferenceOptions();
  // Whether drawings are checked for references whose files are missing.
  [[nodiscard]] virtual bool IsMissingReferenceCheckOn() = 0;
};

class HALDEMOR_EXPORT CWyProfileOptions
{
public:
  virtual ~CWyProfileOptions();
  [[nodiscard]] virtual CWyOpenSaveOptions* GetOpenSaveOptions() = 0;
  [[nodiscard]] virtual CWyReferenceOptions* GetReferenceOptions() = 0;
};

class HALDEMOR_EXPORT CWyFileLocations
{
public:
  virtual ~CWyFileLocations();
  // Ends with a separator, so that file names are appended directly.
  [[nodiscard]] virtual CWyString GetWorkingFilesFolder() = 0;
  // The folder of the profile's own files, such as the performance log.
  [[nodiscard]] virtual CWyString GetUserProfileFolder() = 0;
};

// Colours are 32-bit words with red in the low byte, then green and blue.
class HALDEMOR_EXPORT CWySnapMarkerOptions
{
public:
  virtual ~CWySnapMarkerOptions();
  [[nodiscard]] virtual OdUInt32 GetMarkerColor() = 0;
};

class HALDEMOR_EXPORT CWyColorOptions
{
public:
  virtual ~CWyColorOptions();
  [[nodiscard]] virtual OdUInt32 GetModelTrackingColor() = 0;
  [[nodiscard]] virtual OdUInt32 GetLayoutTrackingColor() = 0;
};

class HALDEMOR_EXPORT CWyDisplayOptions
{
public:
  virtual ~CWyDisplayOptions();
  [[nodiscard]] virtual OdUInt32 GetModelBackgroundColor() = 0;
  [[nodiscard]] virtual OdUInt32 GetLayoutBackgroundColor() = 0;
  [[nodiscard]] virtual CWySnapMarkerOptions* GetSnapMarkerOptions() = 0;
  [[nodiscard]] virtual CWyColorOptions* GetColorOptions() = 0;
};

// Pixel sizes of the interface, one value for each state of the size switch.
class HALDEMOR_EXPORT CWyInterfaceSizeOptions
{
public:
  virtual ~CWyInterfaceSizeOptions();
  [[nodiscard]] virtual bool IsLargeSizeOn() = 0;
  [[nodiscard]] virtual int GetToolbarIconSize(bool bLarge) = 0;
  [[nodiscard]] virtual int GetRibbonBigButtonSize(bool bLarge) = 0;
  [[nodiscard]] virtual int GetRibbonSmallButtonSize(bool bLarge) = 0;
  // Keeps busy indicators at their standard size over any window.
  [[nodiscard]] virtual bool IsStandardSpinnerSizeOn() = 0;
};

class HALDEMOR_EXPORT CWyHelpOptions
{
public:
  virtual ~CWyHelpOptions();
  [[nodiscard]] virtual CWyString GetDefaultHelpFile() = 0;
};

class HALDEMOR_EXPORT CWyUserProfile
{
public:
  virtual ~CWyUserProfile();
  [[nodiscard]] virtual CWySettingsStore* GetSettingsStore() = 0;
  [[nodiscard]] virtual CWyProfileOptions* GetOptions() = 0;
  [[nodiscard]] virtual CWyFileLocations* GetFileLocations() = 0;
  [[nodiscard]] virtual CWyDisplayOptions* GetDisplayOptions() = 0;
  [[nodiscard]] virtual CWyInterfaceSizeOptions* GetInterfaceSizeOptions() = 0;
  [[nodiscard]] virtual CWyHelpOptions* GetHelpOptions() = 0;
  // The command text the name stands for as an alias of the profile; a name
  // that is no alias comes back unchanged.
  [[nodiscard]] virtual CWyString ExpandCommandAlias(const CWyString& name) = 0;
};

class HALDEMOR_EXPORT CWyProfileManager
{
public:
  virtual ~CWyProfileManager();
  [[nodiscard]] virtual CWyUserProfile* GetCurrentProfile() = 0;
  // The profile whose store keeps the big-font code pages.
  [[nodiscard]] virtual CWyUserProfile* GetBigFontsProfile() = 0;
};

// The current profile of the installed system services, or null.
[[nodiscard]] HALDEMOR_EXPORT CWyUserProfile* WyCurrentProfile();
// The current profile's settings store, or null.
[[nodiscard]] HALDEMOR_EXPORT CWySettingsStore* WyCurrentSettingsStore();

// Settings kept as 32-bit integers (result-buffer type 5010). A missing value
// reads as the fallback.
HALDEMOR_EXPORT void WySetInt32Setting(CWySettingsStore& store, const CWyString& group, const CWyString& key, OdInt32 value);
[[nodiscard]] HALDEMOR_EXPORT OdInt32 WyInt32Setting(CWySettingsStore& store, const CWyString& group, const CWyString& key,
                                     OdInt32 fallback);
