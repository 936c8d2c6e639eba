#include "services/accessors/WyDesignDataItem.h"

CWyDesignDataItem::~CWyDesignDataItem() = default;
