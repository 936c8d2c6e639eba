// CWyExecutionContext: one evaluation (typed input, a macro, a script or a
// LISP expression) that runs on a cooperative fiber of its own, on the GUI
// thread, so that it can stop for input and continue where it stopped. The
// application derives its contexts from it and supplies Evaluate.
//
// Whether fibers are used is read once, from the configuration, when the
// first context of the process is constructed; with fibers off, nothing
// here switches or evaluates and the application evaluates on its own stack.
//
// Control flow with fibers on:
// - Start runs Evaluate on a new fiber until the evaluation suspends or
//   finishes; Resume continues a suspended one the same way. Either returns
//   the output at that moment.
// - Suspend (inside Evaluate, of a context with a parent) and the end of the
//   evaluation always give control back to the fiber that called the Start or
//   Resume now running, never to another evaluation's.
// - An exception that leaves Evaluate is caught on the context's fiber: the
//   context finishes, and the Start or Resume that was running throws the same
//   exception on its caller's fiber.
//
// The application owns its contexts. The library keeps a registry of the
// living ones that never destroys a context: a finished one leaves the
// registry, and its fiber stack is freed, when GetActiveWyExecutionContext
// walks past it; the application destroys it when it likes, never from the
// context's own fiber.
//
// Misuse is refused without switching (and asserts in debug builds): Start of
// a started context, Resume of a context that is not suspended, Start or
// Resume on a thread that is no fiber, and Start when no fiber stack can be
// mapped (the context stays unstarted).
#pragma once
#include "HaldemorExport.h"
#include "commands/WyExpressionParserFwd.h"
#include "db/filer/ResBuf.h"

class CWyExecutionContextInternal;

class HALDEMOR_EXPORT CWyExecutionContext
{
public:
  // Only eLisp has a meaning inside the library.
  enum Type
  {
    eCommandLine = 0,
    eMenuMacro = 1,
    eLisp = 2,
    eScript = 3
  };

  explicit CWyExecutionContext(Type type);
  virtual ~CWyExecutionContext();
  CWyExecutionContext(const CWyExecutionContext&) = delete;
  CWyExecutionContext& operator=(const CWyExecutionContext&) = delete;

  // The application's: asks a waiting evaluation to give up.
  virtual void Cancel() = 0;
  virtual OdResBufPtr Evaluate(CWyExpressionParser* pParser) = 0;
  virtual Type GetType() const = 0;
  // The application's: the evaluation's text, for its own messages.
  virtual OdString GetDescription() const = 0;

  OdResBufPtr Start(CWyExecutionContext* pParent, CWyExpressionParser* pParser);
  void Suspend();
  OdResBufPtr Resume();
  void SetOutput(const OdResBufPtr& pOutput);
  bool IsSuspended() const;
  bool IsFinished() const;
  CWyExecutionContext* GetNextExecutionContext() const;
  CWyExecutionContext* GetParentExecutionContext() const;

  // The context whose evaluation runs on the calling fiber; with fibers off,
  // the oldest living context. Null when there is none.
  static CWyExecutionContext* GetActiveWyExecutionContext();
  static bool IsFibersEnabled();
  static void CreateAllocator(unsigned char* pBuffer, int size);

private:
  CWyExecutionContextInternal* m_pInternal;
};
