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

class CWyCIPAssertionRecorder;

void UseCustomAssert(bool on);
bool IsCustomAssertUsed();

// No assertion dialog at all while set.
extern std::atomic<bool> g_bIgnoreAll;
void SetIgnoreAll(bool on);
bool IsAllIgnored();

void OstrelAssertFuncA(const char* file, int line, const char* expression, const char* message,
                       bool* ignoreOnce);
void OstrelAssertFuncW(const wchar_t* file, int line, const wchar_t* expression,
                       const wchar_t* message, bool* ignoreOnce);
void OstrelAssertFuncW(const char16_t* file, int line, const char16_t* expression,
                       const char16_t* message, bool* ignoreOnce);
void OstrelAssertFuncWInternal(const wchar_t* file, int line, const wchar_t* expression,
                               const wchar_t* message, bool* ignoreOnce);

// Return the condition; they report nothing.
bool OstrelVerifyFuncA(bool condition, const char* file, int line, const char* expression,
                       const char* message);
bool OstrelVerifyFuncW(bool condition, const wchar_t* file, int line, const wchar_t* expression,
                       const wchar_t* message);
bool OstrelVerifyFuncW(bool condition, const char16_t* file, int line,
                       const char16_t* expression, const char16_t* message);

// The usage-data assertion recorder, registered once with the installed
// usage-data service; null while none is installed.
CWyCIPAssertionRecorder* GetWyCIPAssertionRecorder();
void WyCIPRecordAssertion(const char* file, int line, const char* expression);
