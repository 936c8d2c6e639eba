/*
 * Holds the virtual destructor, through which the application's derived history is destroyed.
 */
#include "documents/WyHistoryStack.h"

CWyHistoryStack::~CWyHistoryStack() = default;
