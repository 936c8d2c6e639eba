// A hook around interactive input: the application derives from it to act
// before and after the input is processed.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyUserIOInteraction
{
public:
  virtual ~CWyUserIOInteraction();
  virtual void PreProcess() {}
  virtual void PostProcess() {}
};
