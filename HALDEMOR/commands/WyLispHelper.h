// CWyLispHelper: a scope that switches LISP, and LISP's output functions,
// on or off for a document and restores what it found when it ends. The
// LISP engine of the application owns the switches and makes them reachable
// by creating a CWyLispHelperUtils; the newest living one is the current one.
#pragma once
#include <memory>

#include "HaldemorExport.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyLispHelperUtils
{
public:
  // Registers the object; objects end in the reverse order of their creation.
  CWyLispHelperUtils();
  virtual ~CWyLispHelperUtils();
  CWyLispHelperUtils(const CWyLispHelperUtils&) = delete;
  CWyLispHelperUtils& operator=(const CWyLispHelperUtils&) = delete;

  virtual bool IsLISPActive(const CWyDocument* pDocument) = 0;
  virtual bool IsLISPOutputActive(const CWyDocument* pDocument) = 0;
  virtual void SetLISPActive(const CWyDocument* pDocument, bool bActive) = 0;
  virtual void SetLISPOutputActive(const CWyDocument* pDocument, bool bActive) = 0;
};

class HALDEMOR_EXPORT CWyLispHelper
{
public:
  CWyLispHelper(const CWyDocument* pDocument, bool bLisp, bool bLispOutput);
  virtual ~CWyLispHelper();
  CWyLispHelper(const CWyLispHelper&) = delete;
  CWyLispHelper& operator=(const CWyLispHelper&) = delete;

  static std::unique_ptr<CWyLispHelper> CreateHelper(const CWyDocument* pDocument, bool bLisp,
                                                     bool bLispOutput);
  static std::unique_ptr<CWyLispHelper> EnableLisp(const CWyDocument* pDocument);
  static std::unique_ptr<CWyLispHelper> EnableLispOutputFunctions(const CWyDocument* pDocument);
  // Without a registered utility object: whether the document's command
  // context runs non-interactively.
  static bool IsLISPActive(const CWyDocument* pDocument);
  static bool IsLISPOutputActive(const CWyDocument* pDocument);

private:
  const CWyDocument* m_pDocument;
  bool m_bLisp = false;
  bool m_bLispOutput = false;
};
