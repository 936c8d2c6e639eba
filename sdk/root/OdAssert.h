// SDK assertions. The default handler prints the failure and lets the caller
// continue (some callers rely on going on after an assertion); tests install
// a recording handler.
#pragma once
#include "SdkExport.h"

typedef void (*OdAssertFunc)(const char* expression, const char* fileName, int lineNo);

SDK_EXPORT void OdAssert(const char* expression, const char* fileName, int lineNo);

// Installs a handler and returns the previous one; null restores the default.
SDK_EXPORT OdAssertFunc odSetAssertFunc(OdAssertFunc func);

#define ODA_ASSERT(exp) ((exp) ? (void)0 : OdAssert(#exp, __FILE__, __LINE__))
#define ODA_FAIL() OdAssert("Invalid Execution.", __FILE__, __LINE__)
#define ODA_FAIL_M(message) OdAssert(message, __FILE__, __LINE__)
