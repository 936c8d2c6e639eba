#include "snap/WyInferencePointManager.h"

const OdString CWyInferencePointManager::WY_POINTS_LAYER(L"DEFPOINTS");
const OdString CWyInferencePointManager::WY_POINTS_XDATA_APP(L"WY_RP_XDATA");
