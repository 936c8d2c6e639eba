// Assertion reports of the application and its plug-ins: a trace through
// Qt's message handler, one line in "asserts.log" in the user's temporary
// folder, and the modal assertion dialog on the GUI thread. All of it stays
// off until the application calls UseCustomAssert(true).
//
// The ignore-once pointer of the assertion functions points to a flag that
// the caller keeps per assertion site: while it is true no dialog is shown,
// and the dialog writes the user's choice back into it. The wide forms do
// nothing at all for an ignored assertion; the 8-bit forms still trace and
// log it.
#pragma once
#include <atomic>

#include "HaldemorExport.h"

class CWyCIPAssertionRecorder;

HALDEMOR_EXPORT void UseCustomAssert(bool on);
HALDEMOR_EXPORT bool IsCustomAssertUsed();

// No assertion dialog at all while set.
HALDEMOR_EXPORT extern std::atomic<bool> g_bIgnoreAll;
HALDEMOR_EXPORT void SetIgnoreAll(bool on);
HALDEMOR_EXPORT bool IsAllIgnored();

HALDEMOR_EXPORT void OstrelAssertFuncA(const char* file, int line, const char* expression, const char* message,
                       bool* ignoreOnce);
HALDEMOR_EXPORT void OstrelAssertFuncW(const wchar_t* file, int line, const wchar_t* expression,
                       const wchar_t* message, bool* ignoreOnce);
HALDEMOR_EXPORT void OstrelAssertFuncW(const char16_t* file, int line, const char16_t* expression,
                       const char16_t* message, bool* ignoreOnce);
HALDEMOR_EXPORT void OstrelAssertFuncWInternal(const wchar_t* file, int line, const wchar_t* expression,
                               const wchar_t* message, bool* ignoreOnce);

// Return the condition; they report nothing.
HALDEMOR_EXPORT bool OstrelVerifyFuncA(bool condition, const char* file, int line, const char* expression,
                       const char* message);
HALDEMOR_EXPORT bool OstrelVerifyFuncW(bool condition, const wchar_t* file, int line, const wchar_t* expression,
                       const wchar_t* message);
HALDEMOR_EXPORT bool OstrelVerifyFuncW(bool condition, const char16_t* file, int line,
                       const char16_t* expression, const char16_t* message);

// The usage-data assertion recorder, registered once with the installed
// usage-data service; null while none is installed.
HALDEMOR_EXPORT CWyCIPAssertionRecorder* GetWyCIPAssertionRecorder();
HALDEMOR_EXPORT void WyCIPRecordAssertion(const char* file, int line, const char* expression);
