#include "services/accessors/WyDesignResources.h"

WY_DEFINE_ACCESSOR(WyDesignResources)

CWyDesignResources::~CWyDesignResources() = default;
