// The protocol extension through which the application edits an entity that
// the user double-clicks. The application derives the editing operations,
// registers the class with rxInit and attaches its implementations.
#pragma once
#include "HaldemorExport.h"
#include "root/RxObject.h"

class HALDEMOR_EXPORT CWyDoubleClickEdit : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDoubleClickEdit);
};
