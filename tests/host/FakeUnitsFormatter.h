// The application's units formatter, owned by the test, so reference
// counting does nothing; the test gives it its drawing.
#pragma once
#include "core/WyUnitsFormatter.h"

class CWyFakeUnitsFormatter : public CWyUnitsFormatter
{
public:
  void addRef() override {}
  void release() override {}
};
