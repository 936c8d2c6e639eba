#include "services/WyDesignResourceModel.h"

CWyDesignResourceModel::~CWyDesignResourceModel() = default;
