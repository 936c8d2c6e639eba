// CWyInferencePointManager: the application's inference points, markers kept
// as point entities on a layer of their own and tagged with extended data.
// The library knows them by these names only.
#pragma once
#include "HaldemorExport.h"
#include "root/OdString.h"

class HALDEMOR_EXPORT CWyInferencePointManager
{
public:
  // "WY_INFERENCE_POINTS" and "WY_ENTITIES": names the application files its
  // inference points and their entities under.
  static const OdString WY_INFERENCE_POINTS;
  static const OdString WY_ENTITIES;
  // "DEFPOINTS": the layer that holds the markers.
  static const OdString WY_POINTS_LAYER;
  // "WY_RP_XDATA": the application name of the extended data that marks them.
  static const OdString WY_POINTS_XDATA_APP;
};
