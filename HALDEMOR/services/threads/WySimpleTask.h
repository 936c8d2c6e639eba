// WyThreadUtils::SimpleTask: work without progress or a user interface,
// handed to the application's task processor, or done on the calling thread
// when there is none.
#pragma once
#include "HaldemorExport.h"

namespace WyThreadUtils
{
class HALDEMOR_EXPORT SimpleTask
{
public:
  virtual ~SimpleTask();

  // The processor's answer; true without a processor, after DoWork(count)
  // has run on the calling thread.
  bool Run(int count);

  virtual void DoWork(int count) = 0;
};
} // namespace WyThreadUtils
