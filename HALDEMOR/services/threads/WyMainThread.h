// DispatchToMainThread: runs a function on the GUI thread (the thread of the
// application object) and returns when it has run. On the GUI thread itself
// the function is called directly.
//
// From another thread the caller blocks, without a time-out, until the GUI
// thread has processed its events; a GUI thread that waits for this caller
// without processing events deadlocks both. An exception thrown by the
// function is carried back and rethrown in the caller.
#pragma once
#include <functional>

#include "HaldemorExport.h"

HALDEMOR_EXPORT void DispatchToMainThread(std::function<void()> function);
