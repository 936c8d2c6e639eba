// The solid-modeler modules "Wy3DSolid" (class CWySpaModelerModule) and
// "WyDummy3DSolid" (class CWyDummyModelerModule) register themselves with the
// dynamic linker when the executable that links them starts. Each module
// object owns one extension, which offers the region and curve operations
// (OstrelRegionModeler.h); the solid operations answer only in "Wy3DSolid"
// (OstrelSolidModeler.h).
#pragma once

class CWyOstrelModelerExtension;

// The extension of the module as it is loaded now, or null when it is not.
CWyOstrelModelerExtension* loadedSpaModelerExtension();
CWyOstrelModelerExtension* loadedDummyModelerExtension();
