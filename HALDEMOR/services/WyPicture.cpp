#include "services/WyPicture.h"

CWyPicture::~CWyPicture() = default;
