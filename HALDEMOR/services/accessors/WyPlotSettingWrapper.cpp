/*
 * Defines the defaulted destructor of CWyPlotSettingWrapper out of line, in this one place.
 */
#include "services/accessors/WyPlotSettingWrapper.h"

CWyPlotSettingWrapper::~CWyPlotSettingWrapper() = default;
