// WySHXUtils: the code pages of SHX big fonts, whose character codes are in
// an East Asian double-byte code page that the SDK's character mapper has to
// be told. The settings keep a small index per file; these are the index,
// its code page and the built-in table of known big-font files.
#pragma once
#include <utility>
#include <vector>

#include "core/WyString.h"
#include "root/OdCodePage.h"

namespace WySHXUtils
{
// 0 none, 1 Japanese (932), 2 Traditional Chinese (950), 3 Korean (949),
// 4 Korean (1361), 5 Simplified Chinese (936); CP_UNDEFINED outside 0 to 5.
OdCodePageId ConvertToCodepage(int index);
// The index of one of the five code pages; 0 for any other.
int ConvertToIndex(OdCodePageId codePage);
// The known big-font files with their indexes, in the order they seed the
// settings; a file may appear more than once.
const std::vector<std::pair<CWyString, int>>& BuiltInBigFonts();
} // namespace WySHXUtils
