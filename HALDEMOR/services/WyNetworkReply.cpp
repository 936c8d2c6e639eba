#include "services/WyNetworkReply.h"

CWyNetworkReply::~CWyNetworkReply() = default;
