// The two switches of the dark look of the shared Qt pieces: the theme
// number of system services and the host's dark-interface flag.
#pragma once
#include "HaldemorExport.h"

namespace WyUiTheme
{
const unsigned int kDarkInterfaceBit = 0x200000;

// 0 and 1 are light, 2 and above dark; 0 without system services.
HALDEMOR_EXPORT int themeNumber();
HALDEMOR_EXPORT bool isDarkTheme();
// Bit 0x200000 of the host's user-interface flags; false without host
// services.
HALDEMOR_EXPORT bool hostDarkInterface();
} // namespace WyUiTheme
