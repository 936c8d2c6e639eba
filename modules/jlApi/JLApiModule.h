// The test "jlApi" module registers itself with the dynamic linker when
// the executable that links it starts. Loading it installs its add-in manager
// with SetWyJLAPIManager; unloading it clears the accessor again.
#pragma once

// How often the module's manager has been started, over all its lives.
int jlApiModuleStartCount();
