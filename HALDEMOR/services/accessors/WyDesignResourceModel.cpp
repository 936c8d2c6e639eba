#include "services/accessors/WyDesignResourceModel.h"

CWyDesignResourceModel::~CWyDesignResourceModel() = default;
