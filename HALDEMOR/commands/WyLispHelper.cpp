/*
 * Keeps a stack of registered switch owners and lets a scope save a document's two LISP switches,
 * set new values and put the old ones back when it ends. Constructing a CWyLispHelperUtils puts it
 * on the stack and destroying it takes it off; scopes and queries talk to whichever object is on
 * top at that moment. With an empty stack a scope sets nothing.
 */
#include "commands/WyLispHelper.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "commands/WyCommandContext.h"
#include "documents/WyDocument.h"

namespace
{
std::vector<CWyLispHelperUtils*>& utilsStack()
{
  // Built on first use, so a utility object constructed during static initialisation elsewhere
  // still finds a usable stack.
  static std::vector<CWyLispHelperUtils*> g_sLispHelperUtils;
  return g_sLispHelperUtils;
}

// Asked anew at every step: a utility may come or go while a scope lives.
CWyLispHelperUtils* currentUtils()
{
  const auto& stack = utilsStack();
  return stack.empty() ? nullptr : stack.back();
}

bool isNonInteractive(const CWyDocument* pDocument)
{
  // The document's command context is reached through a non-const call.
  auto* pWritable = const_cast<CWyDocument*>(pDocument);
  const CWyCommandContext* pContext = pWritable ? pWritable->GetCommandContext() : nullptr;
  return pContext && pContext->IsNonInteractive();
}
} // namespace

CWyLispHelperUtils::CWyLispHelperUtils()
{
  utilsStack().push_back(this);
}

// Removes this object rather than the top: one destroyed out of order must
// not leave itself behind as the current one.
CWyLispHelperUtils::~CWyLispHelperUtils()
{
  auto& stack = utilsStack();
  const auto found = std::find(stack.rbegin(), stack.rend(), this);
  // base() of a reverse iterator points one past its element, so it is advanced once first to make
  // erase hit the element itself.
  if (found != stack.rend())
    stack.erase(std::next(found).base());
}

CWyLispHelper::CWyLispHelper(const CWyDocument* pDocument, bool bLisp, bool bLispOutput)
  : m_pDocument(pDocument)
{
  m_bLisp = IsLISPActive(pDocument);
  if (CWyLispHelperUtils* pUtils = currentUtils())
  {
    // Read before the setters below run; afterwards the old value would be lost and the destructor
    // would restore the new one.
    m_bLispOutput = pUtils->IsLISPOutputActive(pDocument);
    pUtils->SetLISPActive(pDocument, bLisp);
    pUtils->SetLISPOutputActive(pDocument, bLispOutput);
  }
}

CWyLispHelper::~CWyLispHelper()
{
  if (CWyLispHelperUtils* pUtils = currentUtils())
  {
    pUtils->SetLISPActive(m_pDocument, m_bLisp);
    pUtils->SetLISPOutputActive(m_pDocument, m_bLispOutput);
  }
}

std::unique_ptr<CWyLispHelper> CWyLispHelper::CreateHelper(const CWyDocument* pDocument, bool bLisp,
                                                           bool bLispOutput)
{
  return std::make_unique<CWyLispHelper>(pDocument, bLisp, bLispOutput);
}

std::unique_ptr<CWyLispHelper> CWyLispHelper::EnableLisp(const CWyDocument* pDocument)
{
  return CreateHelper(pDocument, true, false);
}

std::unique_ptr<CWyLispHelper> CWyLispHelper::EnableLispOutputFunctions(const CWyDocument* pDocument)
{
  return CreateHelper(pDocument, true, true);
}

bool CWyLispHelper::IsLISPActive(const CWyDocument* pDocument)
{
  CWyLispHelperUtils* pUtils = currentUtils();
  return pUtils ? pUtils->IsLISPActive(pDocument) : isNonInteractive(pDocument);
}

bool CWyLispHelper::IsLISPOutputActive(const CWyDocument* pDocument)
{
  CWyLispHelperUtils* pUtils = currentUtils();
  // Unlike IsLISPActive there is no fallback to the command context: with no utility object the
  // output functions count as off.
  return pUtils && pUtils->IsLISPOutputActive(pDocument);
}
