/*
 * Defines construction and destruction, which also create and destroy m_mutex.
 */
#include "documents/WyHostAppServices.h"

CWyHostAppServices::CWyHostAppServices() = default;

CWyHostAppServices::~CWyHostAppServices() = default;
