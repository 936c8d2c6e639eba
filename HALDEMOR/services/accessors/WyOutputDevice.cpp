/*
 * Defines the virtual destructor of the output-device interface out of line.
 */
#include "services/accessors/WyOutputDevice.h"

CWyOutputDevice::~CWyOutputDevice() = default;
