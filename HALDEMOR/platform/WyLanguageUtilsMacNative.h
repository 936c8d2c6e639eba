// The user's choice of the user-interface language: the language profile
// numbers of the application, the codes stored for them, and the stored
// choice itself, which the application reads at its next start. The choice
// lives in the application's own settings under "AppleLanguages" as a list of
// one code; no entry means "follow the system".
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

namespace NWyLanguageUtilsMacNative
{
// The profile whose code equals code exactly; any other code gives 2 (English).
HALDEMOR_EXPORT int convertToLanguageProfile(const CWyString& code);
// The code of the profile (empty for 0); "en" outside 0 to 20.
HALDEMOR_EXPORT CWyString convertToLanguagePList(int profile);
// Stores code as the only entry, or removes the choice when code is empty.
HALDEMOR_EXPORT void setLanguagePList(CWyString code);
// The stored entry; empty when there is none or more than one.
HALDEMOR_EXPORT CWyString getLanguagePList();
} // namespace NWyLanguageUtilsMacNative
