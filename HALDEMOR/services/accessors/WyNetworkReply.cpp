/*
 * Defines the virtual destructor of the reply interface out of line.
 */
#include "services/accessors/WyNetworkReply.h"

CWyNetworkReply::~CWyNetworkReply() = default;
