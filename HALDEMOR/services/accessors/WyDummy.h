// An exported function that does nothing, kept for the application's build.
#pragma once

void dummy();
