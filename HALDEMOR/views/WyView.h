// CWyView: one view of a drawing (a window's model-space view or a
// paper-space viewport), implemented by the application; the library only
// calls it. The application registers the class with rxInit.
#pragma once
#include "root/RxClass.h"

class CWyScene;

class CWyView : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyView);

  // The scene drawn in the view; may be null.
  virtual CWyScene* GetScene() const = 0;
  // True for the document's active view.
  virtual bool IsActiveView() const = 0;
};
