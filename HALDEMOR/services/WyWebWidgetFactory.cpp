#include "services/WyWebWidgetFactory.h"

CWyWebWidgetFactory::~CWyWebWidgetFactory() = default;
