#include "services/WyDesignDataItem.h"

CWyDesignDataItem::~CWyDesignDataItem() = default;
