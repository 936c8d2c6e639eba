#include "commands/WyCommandContext.h"

CWyCommandContext::~CWyCommandContext() = default;
