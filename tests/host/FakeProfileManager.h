// A user profile whose settings a test sets through public members. The
// store keeps values in memory; each option group can be made missing by
// nulling its pointer in the profile (e.g. `profile.m_pOptions = nullptr`).
#pragma once
#include <map>
#include <utility>

#include <QtCore/QString>

#include "services/accessors/WyProfileManager.h"

// Stands in for persistent settings. A test can fill m_values directly, which leaves m_sets
// untouched, so that counter shows only the writes made through set.
class CWyFakeSettingsStore : public CWySettingsStore
{
public:
  bool has(const CWyString& group, const CWyString& key) override;
  std::vector<CWyString> list(const CWyString& group) override;
  // Null when absent; the flags asked are kept in m_getFlags.
  OdSmartPtr<OdResBuf> get(const CWyString& group, const CWyString& key, int flags) override;
  void set(const CWyString& group, const CWyString& key, const OdSmartPtr<OdResBuf>& value) override;

  // The key is the pair of group and key, so the same key name in two groups holds two separate
  // values. Comparison is case-sensitive, as QString's ordering is.
  std::map<std::pair<QString, QString>, OdSmartPtr<OdResBuf>> m_values;
  // One entry per get call, in call order, whether or not the value was found.
  std::vector<int> m_getFlags;
  int m_sets = 0;
};

// One object plays the general options and both of its sub-groups, so a test sets them all in one
// place.
class CWyFakeProfileOptions : public CWyProfileOptions, public CWyOpenSaveOptions, public CWyReferenceOptions
{
public:
  // Returns this object through its other base, or null to act as a profile without that group.
  // Nulling m_pOptions in the profile hides both sub-groups at once.
  CWyOpenSaveOptions* GetOpenSaveOptions() override { return m_bHasOpenSave ? this : nullptr; }
  CWyReferenceOptions* GetReferenceOptions() override { return m_bHasReferences ? this : nullptr; }
  OdUInt16 GetCodePageMode() override { return m_codePageMode; }
  bool IsMissingReferenceCheckOn() override { return m_bMissingReferenceCheck; }

  bool m_bHasOpenSave = true;
  bool m_bHasReferences = true;
  OdUInt16 m_codePageMode = 0;
  bool m_bMissingReferenceCheck = false;
};

// Also serves as its own marker and colour groups. Unlike the groups of CWyFakeProfileOptions
// these cannot be switched off one by one; only m_pDisplay in the profile can be nulled.
class CWyFakeDisplayOptions : public CWyDisplayOptions, public CWySnapMarkerOptions, public CWyColorOptions
{
public:
  OdUInt32 GetModelBackgroundColor() override { return m_modelBackground; }
  OdUInt32 GetLayoutBackgroundColor() override { return m_layoutBackground; }
  CWySnapMarkerOptions* GetSnapMarkerOptions() override { return this; }
  CWyColorOptions* GetColorOptions() override { return this; }
  OdUInt32 GetMarkerColor() override { return m_markerColor; }
  OdUInt32 GetModelTrackingColor() override { return m_modelTracking; }
  OdUInt32 GetLayoutTrackingColor() override { return m_layoutTracking; }

  OdUInt32 m_modelBackground = 0x000000;
  OdUInt32 m_layoutBackground = 0xFFFFFF;
  OdUInt32 m_markerColor = 0x00FFFF;
  OdUInt32 m_modelTracking = 0x00FF00;
  OdUInt32 m_layoutTracking = 0x00FF00;
};

// Holds a normal and a large value for each size.
class CWyFakeInterfaceSizeOptions : public CWyInterfaceSizeOptions
{
public:
  bool IsLargeSizeOn() override { return m_bLarge; }
  // The argument picks the size, not m_bLarge: with the defaults, passing true gives 24 even while
  // IsLargeSizeOn answers false. Callers have to pass the mode themselves.
  int GetToolbarIconSize(bool bLarge) override { return bLarge ? m_toolbarLarge : m_toolbar; }
  int GetRibbonBigButtonSize(bool bLarge) override { return bLarge ? m_ribbonBigLarge : m_ribbonBig; }
  int GetRibbonSmallButtonSize(bool bLarge) override { return bLarge ? m_ribbonSmallLarge : m_ribbonSmall; }
  bool IsStandardSpinnerSizeOn() override { return m_bStandardSpinnerSize; }

  bool m_bLarge = false;
  int m_toolbar = 16;
  int m_toolbarLarge = 24;
  int m_ribbonBig = 32;
  int m_ribbonBigLarge = 48;
  int m_ribbonSmall = 16;
  int m_ribbonSmallLarge = 24;
  bool m_bStandardSpinnerSize = false;
};

// Ties the option groups together and is itself the file locations and help groups. Groups with
// their own object are hidden by nulling a pointer, the two played by this class by clearing a
// flag.
class CWyFakeUserProfile : public CWyUserProfile, public CWyFileLocations, public CWyHelpOptions
{
public:
  CWySettingsStore* GetSettingsStore() override { return m_pStore; }
  CWyProfileOptions* GetOptions() override { return m_pOptions; }
  // The folder values stay set while the group is hidden and are back once the flag is true again.
  CWyFileLocations* GetFileLocations() override { return m_bHasFileLocations ? this : nullptr; }
  CWyDisplayOptions* GetDisplayOptions() override { return m_pDisplay; }
  CWyInterfaceSizeOptions* GetInterfaceSizeOptions() override { return m_pSizes; }
  CWyHelpOptions* GetHelpOptions() override { return m_bHasHelp ? this : nullptr; }
  CWyString GetWorkingFilesFolder() override { return m_workingFolder; }
  CWyString GetUserProfileFolder() override { return m_userProfileFolder; }
  CWyString GetDefaultHelpFile() override { return m_defaultHelpFile; }
  // m_aliases by the name as given, else the name; every name asked is kept.
  CWyString ExpandCommandAlias(const CWyString& name) override
  {
    // Kept before the lookup, so names without an alias are recorded too.
    m_aliasRequests.push_back(name);
    const auto it = m_aliases.find(name);
    // With "L" mapped to "LINE", "L" gives "LINE" while "l" comes back as "l", because the lookup
    // is case-sensitive. The result is not expanded again.
    return it == m_aliases.end() ? name : it->second;
  }

  CWyFakeSettingsStore store;
  CWyFakeProfileOptions options;
  CWyFakeDisplayOptions display;
  CWyFakeInterfaceSizeOptions sizes;

  // The pointers start at this object's own members. A copied profile would still point into the
  // original, so hand profiles on by reference or pointer.
  CWySettingsStore* m_pStore = &store;
  CWyProfileOptions* m_pOptions = &options;
  CWyDisplayOptions* m_pDisplay = &display;
  CWyInterfaceSizeOptions* m_pSizes = &sizes;
  bool m_bHasFileLocations = true;
  bool m_bHasHelp = true;
  CWyString m_workingFolder;
  CWyString m_userProfileFolder;
  CWyString m_defaultHelpFile;
  std::map<QString, CWyString> m_aliases;
  std::vector<CWyString> m_aliasRequests;
};

// Current and big-font profiles start as the one member profile.
class CWyFakeProfileManager : public CWyProfileManager
{
public:
  CWyUserProfile* GetCurrentProfile() override { return m_pCurrent; }
  CWyUserProfile* GetBigFontsProfile() override { return m_pBigFonts; }

  CWyFakeUserProfile profile;
  // Both pointers start at the same object, so a change to profile shows through either. Point one
  // elsewhere to tell the two apart, or null it to act as a missing profile.
  CWyUserProfile* m_pCurrent = &profile;
  CWyUserProfile* m_pBigFonts = &profile;
};
