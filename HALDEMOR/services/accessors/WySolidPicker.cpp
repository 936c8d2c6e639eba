/*
 * Defines the virtual destructor of the solid-picker interface out of line.
 */
#include "services/accessors/WySolidPicker.h"

CWySolidPicker::~CWySolidPicker() = default;
