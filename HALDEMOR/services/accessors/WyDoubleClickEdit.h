// The protocol extension through which the application edits an entity that
// the user double-clicks. The application derives the editing operations,
// registers the class with rxInit and attaches its implementations.
#pragma once
#include "root/RxObject.h"

class CWyDoubleClickEdit : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDoubleClickEdit);
};
