// WySHXUtils: the code pages of SHX big fonts, whose character codes are in
// an East Asian double-byte code page that the SDK's character mapper has to
// be told. The settings group "bigfonts" of the big-font profile keeps a
// small index per file (a 32-bit integer named by the file); the built-in
// table seeds it once, after which the user's values win.
#pragma once
#include <utility>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdCodePage.h"

namespace WySHXUtils
{
// 0 none, 1 Japanese (932), 2 Traditional Chinese (950), 3 Korean (949),
// 4 Korean (1361), 5 Simplified Chinese (936); CP_UNDEFINED outside 0 to 5.
HALDEMOR_EXPORT OdCodePageId ConvertToCodepage(int index);
// The index of one of the five code pages; 0 for any other.
HALDEMOR_EXPORT int ConvertToIndex(OdCodePageId codePage);
// The known big-font files with their indexes, in the order they seed the
// settings; a file may appear more than once.
HALDEMOR_EXPORT const std::vector<std::pair<CWyString, int>>& BuiltInBigFonts();

HALDEMOR_EXPORT extern const wchar_t* const group;

// Seeds an empty group with the built-in table, then registers every entry
// with the character mapper. Nothing without a profile or store.
HALDEMOR_EXPORT void LoadBigFontsCodepages();
// The recorded code page of the file (matched in lower case); 0 with found
// false when the settings have no entry for it.
HALDEMOR_EXPORT OdCodePageId GetBigFontCodepage(const CWyString& fileName, bool& found);
// Records the file (in lower case) and registers it at once. A code page
// outside the five is registered as given but stored as index 0.
HALDEMOR_EXPORT void SetBigFontCodepage(const CWyString& fileName, OdCodePageId codePage);
} // namespace WySHXUtils
