// CWyTrace: a printf-style debug message through Qt's message handler, with
// the place that traced as the message context. Built on the stack where the
// trace is made and used at once; silent until UseCustomAssert(true).
#pragma once
#include "HaldemorExport.h"

class CWyString;

class HALDEMOR_EXPORT CWyTrace
{
public:
  CWyTrace(const wchar_t* file, int line);

  void operator()(const char* format, ...) const;
  void operator()(const wchar_t* format, ...) const;

private:
  void output(const CWyString& message) const;

  const wchar_t* m_pFile; // may be null
  int m_nLine;
};
