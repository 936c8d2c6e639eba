/*
 * Defines the names shared by everything that files or looks up inference points; other files'
 * static initializers must not count on them being constructed yet.
 */
#include "snap/WyInferencePointManager.h"

const OdString CWyInferencePointManager::WY_INFERENCE_POINTS(L"WY_INFERENCE_POINTS");
const OdString CWyInferencePointManager::WY_ENTITIES(L"WY_ENTITIES");
const OdString CWyInferencePointManager::WY_POINTS_LAYER(L"DEFPOINTS");
const OdString CWyInferencePointManager::WY_POINTS_XDATA_APP(L"WY_RP_XDATA");
