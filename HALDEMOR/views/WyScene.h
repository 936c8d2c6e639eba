// CWyScene: the scene a view draws, implemented by the application. While
// its update lock is set the view shows the scene as it was.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyScene
{
public:
  CWyScene() = default;
  virtual ~CWyScene();

  virtual bool IsUpdateLocked() const = 0;
  virtual void SetUpdateLock(bool locked) = 0;
};
