/*
 * Translates between small stored indexes and code pages, and keeps the settings group and the
 * character mapper in step for big-font files. Loading seeds an empty group from the built-in
 * rows, reads the group back and registers each entry; setting one file writes the index and
 * registers the page at once. Lookups read the settings, not the mapper. File names are keys in
 * lower case throughout.
 */
#include "platform/WySHXUtils.h"

#include <iterator>

#include "root/OdCharMapper.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"

const wchar_t* const WySHXUtils::group = L"bigfonts";

namespace
{
// Indexed by the settings' index.
const OdCodePageId kCodePages[] = {CP_UNDEFINED, CP_ANSI_932, CP_ANSI_950,
                                   CP_ANSI_949,  CP_ANSI_1361, CP_ANSI_936};
// Each link of the chain may be null; testing them here leaves callers a single pointer to check.
CWySettingsStore* BigFontsStore()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyProfileManager* pManager = pServices ? pServices->GetProfileManager() : nullptr;
  CWyUserProfile* pProfile = pManager ? pManager->GetBigFontsProfile() : nullptr;
  return pProfile ? pProfile->GetSettingsStore() : nullptr;
}

void StoreIndex(CWySettingsStore& store, const CWyString& fileName, int index)
{
  WySetInt32Setting(store, WySHXUtils::group, fileName, index);
}

int StoredIndex(CWySettingsStore& store, const CWyString& fileName)
{
  return WyInt32Setting(store, WySHXUtils::group, fileName, 0);
}
} // namespace

OdCodePageId WySHXUtils::ConvertToCodepage(int index)
{
  return index >= 0 && index < int(std::size(kCodePages)) ? kCodePages[index] : CP_UNDEFINED;
}

// The search starts at 1, so CP_UNDEFINED and an unlisted page both end at 0. CP_ANSI_936 gives 5,
// which ConvertToCodepage turns back into CP_ANSI_936.
int WySHXUtils::ConvertToIndex(OdCodePageId codePage)
{
  for (int index = 1; index < int(std::size(kCodePages)); ++index)
    if (kCodePages[index] == codePage)
      return index;
  return 0;
}

const std::vector<std::pair<CWyString, int>>& WySHXUtils::BuiltInBigFonts()
{
  // Keep new rows in lower case: GetBigFontCodepage lowers the requested name but compares it with
  // the stored one as it stands. Repeated files, such as gbcbig.shx, carry the same index each
  // time, so seeding them again changes nothing.
  static const struct
  {
    const wchar_t* file;
    int index;
  } kRows[] = {
      {L"@extfont2.shx", 1}, {L"bigfont.shx", 1},    {L"bigfont.shx", 1},   {L"chineset.shx", 2},
      {L"extfont.shx", 1},   {L"extfont2.shx", 1},   {L"gbcbig.shx", 5},    {L"whgdtxt.shx", 3},
      {L"whgtxt.shx", 3},    {L"whtgtxt.shx", 3},    {L"whtmtxt.shx", 3},   {L"@vkextfont2.shx", 1},
      {L"vkextfont2.shx", 1}, {L"vkextfont.shx", 1}, {L"fssim.shx", 5},     {L"kshp.shx", 3},
      {L"big_font.shx", 2},  {L"kanji-j1.shx", 1},   {L"kanji-j2.shx", 1},  {L"japanese.shx", 1},
      {L"visiojp.shx", 1},   {L"visiotc.shx", 2},    {L"dayum.shx", 2},     {L"rubonfs.shx", 2},
      {L"rubonm.shx", 2},    {L"gbcbig.shx", 5},     {L"bz.shx", 5},        {L"cadsldxj.shx", 5},
      {L"cadslfsj.shx", 5},  {L"cadslstj.shx", 5},   {L"shztxt.shx", 5},    {L"dxt.shx", 5},
      {L"fs64f.shx", 5},     {L"gbcbig.shx", 5},     {L"gbhzfs.shx", 5},    {L"hz.shx", 5},
      {L"hts.shx", 5},       {L"hzdx.shx", 5},       {L"hzfs.shx", 5},      {L"hzfs1.shx", 5},
      {L"hzsong.shx", 5},    {L"hztxt0.shx", 5},     {L"hztxtb.shx", 5},    {L"hzzy.shx", 5},
      {L"khz.shx", 5},       {L"st.shx", 5},         {L"ht.shx", 5},        {L"visiohg.shx", 3},
      {L"kelf1-k.shx", 1},
  };
  static const std::vector<std::pair<CWyString, int>> table = [] {
    std::vector<std::pair<CWyString, int>> rows;
    for (const auto& row : kRows)
      rows.emplace_back(row.file, row.index);
    return rows;
  }();
  return table;
}

void WySHXUtils::LoadBigFontsCodepages()
{
  const auto& builtIn = BuiltInBigFonts();
  CWySettingsStore* pStore = BigFontsStore();
  if (!pStore)
    return;
  std::vector<CWyString> names = pStore->list(group);
  // A single existing entry is enough to prevent seeding, so the user's values are not
  // overwritten.
  if (names.empty())
  {
    for (const auto& [fileName, index] : builtIn)
      StoreIndex(*pStore, fileName, index);
    names = pStore->list(group);
  }
  for (const CWyString& name : names)
    OdCharMapper::addBigFontWithCodepage(name, ConvertToCodepage(StoredIndex(*pStore, name)));
}

OdCodePageId WySHXUtils::GetBigFontCodepage(const CWyString& fileName, bool& found)
{
  found = false;
  CWySettingsStore* pStore = BigFontsStore();
  if (!pStore)
    return CP_UNDEFINED;
  CWyString lower = fileName;
  lower.makeLower();
  // Searches the list instead of reading the value directly, because StoredIndex answers 0 both
  // for a missing entry and for a stored 0; found tells the two apart.
  for (const CWyString& name : pStore->list(group))
    if (static_cast<const QString&>(name) == static_cast<const QString&>(lower))
    {
      found = true;
      return ConvertToCodepage(StoredIndex(*pStore, name));
    }
  return CP_UNDEFINED;
}

void WySHXUtils::SetBigFontCodepage(const CWyString& fileName, OdCodePageId codePage)
{
  CWyString lower = fileName;
  lower.makeLower();
  if (CWySettingsStore* pStore = BigFontsStore())
    StoreIndex(*pStore, lower, ConvertToIndex(codePage));
  // Stands outside the store test, so the mapper learns the page even when there is nowhere to
  // record it.
  OdCharMapper::addBigFontWithCodepage(lower, codePage);
}
