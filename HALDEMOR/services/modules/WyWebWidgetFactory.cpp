#include "services/modules/WyWebWidgetFactory.h"

CWyWebWidgetFactory::~CWyWebWidgetFactory() = default;
