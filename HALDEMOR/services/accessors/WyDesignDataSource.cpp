#include "services/accessors/WyDesignDataSource.h"

namespace
{
const int kNothingDone = 2;
} // namespace

CWyDesignDataSource::~CWyDesignDataSource() = default;

int CWyDesignDataSource::Copy()
{
  return kNothingDone;
}

int CWyDesignDataSource::Paste()
{
  return kNothingDone;
}
