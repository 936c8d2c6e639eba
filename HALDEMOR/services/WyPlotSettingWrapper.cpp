#include "services/WyPlotSettingWrapper.h"

CWyPlotSettingWrapper::~CWyPlotSettingWrapper() = default;
