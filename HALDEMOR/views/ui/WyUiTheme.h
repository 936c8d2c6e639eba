// The two switches of the dark look of the shared Qt pieces: the theme
// number of system services and the host's dark-interface flag.
#pragma once

namespace WyUiTheme
{
const unsigned int kDarkInterfaceBit = 0x200000;

// 0 and 1 are light, 2 and above dark; 0 without system services.
int themeNumber();
bool isDarkTheme();
// Bit 0x200000 of the host's user-interface flags; false without host
// services.
bool hostDarkInterface();
} // namespace WyUiTheme
