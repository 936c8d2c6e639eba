#include "documents/WyCustBlockUtils.h"

CWyCustBlockUtils* g_pCustBlockUtils = nullptr;
CWyBlockEditorUtils* g_pBlockEditorUtils = nullptr;
CWyCustBlockConverterUtils* g_pBlockConverterUtils = nullptr;

// Each service installs itself on construction and uninstalls the installed
// one, whichever it is, on destruction.
#define WY_DEFINE_INSTALLED_SERVICE(Class, pInstalled)                             \
  Class::Class() { pInstalled = this; }                                            \
  Class::~Class() { pInstalled = nullptr; }                                        \
  Class* Class::Get() { return pInstalled; }

WY_DEFINE_INSTALLED_SERVICE(CWyCustBlockUtils, g_pCustBlockUtils)
WY_DEFINE_INSTALLED_SERVICE(CWyBlockEditorUtils, g_pBlockEditorUtils)
WY_DEFINE_INSTALLED_SERVICE(CWyCustBlockConverterUtils, g_pBlockConverterUtils)
