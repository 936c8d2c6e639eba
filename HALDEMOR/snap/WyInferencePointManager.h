// CWyInferencePointManager: the application's inference points, markers kept
// as point entities on a layer of their own and tagged with extended data.
// The library knows them by these two names only.
#pragma once
#include "root/OdString.h"

class CWyInferencePointManager
{
public:
  // "DEFPOINTS": the layer that holds the markers.
  static const OdString WY_POINTS_LAYER;
  // "WY_RP_XDATA": the application name of the extended data that marks them.
  static const OdString WY_POINTS_XDATA_APP;
};
