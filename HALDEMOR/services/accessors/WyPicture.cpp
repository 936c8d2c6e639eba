/*
 * Defines the virtual destructor of the picture interface out of line.
 */
#include "services/accessors/WyPicture.h"

CWyPicture::~CWyPicture() = default;
