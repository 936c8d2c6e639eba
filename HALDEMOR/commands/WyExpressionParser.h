// CWyExpressionParser: cuts the command line's input, a chain of result
// buffers, into tokens one at a time. Raw text (1000) goes through the
// application's Tokenize (which may use ExtractToken below); values pass as
// whole tokens, a list (5016 ... 5017) as one token; 5000 ends the input.
// Parsers form a chain: nested sources are appended, the innermost one that
// has input feeds the next token, and exhausted ones drop off. The parser only
// cuts text: nothing is evaluated, run or opened here.
//
// The first parser of a chain owns every parser after it and every parser it
// dropped. All of it is used on the GUI thread only.
#pragma once
#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "db/filer/ResBuf.h"
#include "services/accessors/WySystemServices.h"

class CWyDocument;
class CWyExecutionContext;

class HALDEMOR_EXPORT CWyExpressionParser
{
public:
  typedef CWySystemServices::CWyExpressionParserData Options;

  // Takes a reference on the document and the input, cut by TruncateRtNone.
  CWyExpressionParser(CWyDocument* pDocument, const OdResBufPtr& pInput);
  virtual ~CWyExpressionParser();
  CWyExpressionParser(const CWyExpressionParser&) = delete;
  CWyExpressionParser& operator=(const CWyExpressionParser&) = delete;

  // The text the next token takes off the front of text (a prefix of it,
  // empty while no complete token is present); sets pToken to a string
  // element (5005) holding the token's value. The text is lent for the call:
  // keep a part of it through mid or left.
  virtual CWyString Tokenize(const CWyString& text, OdResBufPtr& pToken) = 0;
  // Handed to the last parser of the chain; without one, pOut becomes pIn.
  virtual void ProcessToken(const OdResBufPtr& pIn, OdResBufPtr& pOut);
  // True when this parser's input is missing or starts with 5000 and every
  // parser after it is empty as well.
  virtual bool IsEmpty() const;
  // Called before a text is tokenised; true when it changed the text.
  virtual bool PrepareStringToParse(CWyString& text);

  // Chain. Appends pParser (owned from now on) after the last parser.
  void SetNextParser(CWyExpressionParser* pParser);
  // Null when this parser has no next parser.
  CWyExpressionParser* GetLastParser() const;
  CWyExpressionParser* GetNextParser() const { return m_pNext; }
  CWyExpressionParser* GetPreviousParser() const { return m_pPrevious; }
  // Unlinks pParser and keeps it until this parser goes; not in the chain:
  // nothing happens.
  void PopLastParser(CWyExpressionParser* pParser);
  // From the end, drops parsers that are empty and not processing; stops at
  // the first other one and never drops this one.
  void PopEmptyParsers();
  void SetProcessing(bool bProcessing) { m_bProcessing = bProcessing; }
  bool IsProcessing() const { return m_bProcessing; }
  // While paused the parser yields no token and keeps its input.
  void SetPaused(bool bPaused) { m_bPaused = bPaused; }
  bool IsPaused() const { return m_bPaused; }

  // Input. A text cut short by tokens is written back into its element here.
  void SetBuffer(const OdResBufPtr& pInput, bool bTruncate);
  OdResBufPtr GetBuffer() const;
  // Drops the first element of the input and keeps the ones behind it
  // (queued values); with none behind, the input is one empty element.
  void ClearBuffer();
  bool IsContinuousExpressionEmpty() const;
  void ClearContinuousExpression();

  // False at once when the chain is empty; else the innermost parser with
  // input gives the token. An incomplete token keeps its text.
  bool GetToken(OdResBufPtr& pToken);

  // Options: each works on the last parser of the chain starting here.
  void SuppressSystemOutput(bool b) { Last().m_options.m_bSystemOutputSuppressed = b; }
  void SuppressCommandOutput(bool b) { Last().m_options.m_bCommandOutputSuppressed = b; }
  void SuppressCommandNames(bool b) { Last().m_options.m_bCommandNamesSuppressed = b; }
  void SetIgnoreLISP(bool b) { Last().m_options.m_bLISPIgnored = b; }
  void SetIgnoreMacroSymbols(bool b) { Last().m_options.m_bMacroSymbolsIgnored = b; }
  void DisableHistory(bool b) { Last().m_options.m_bHistoryDisabled = b; }
  void ProhibitSelectionSetModifications(bool b) { Last().m_options.m_bSelectionSetModificationsProhibited = b; }
  void SetIgnoreDoubleQuotes(bool b) { Last().m_options.m_bDoubleQuotesIgnored = b; }
  void SetHiddenCommandAllowed(bool b) { Last().m_options.m_bHiddenCommandAllowed = b; }
  void SetUCS(bool b) { Last().m_options.m_bUCS = b; }
  void SetLispResultWanted(bool b) { Last().m_options.m_bLispResultWanted = b; }
  void SetIgnoreWhiteSpace(bool b) { Last().m_options.m_bWhiteSpaceIgnored = b; }
  void SetContinuousCommand(bool b) { Last().m_options.m_bContinuousCommand = b; }
  // The option, or the document's command echo says so (see the source).
  bool IsSystemOutputSuppressed() const;
  bool IsCommandOutputSuppressed() const;
  bool IsCommandNamesSuppressed() const;
  bool IsLISPIgnored() const { return Last().m_options.m_bLISPIgnored; }
  bool IsMacroSymbolsIgnored() const { return Last().m_options.m_bMacroSymbolsIgnored; }
  bool IsHistoryDisabled() const { return Last().m_options.m_bHistoryDisabled; }
  bool IsSelectionSetModificationsProhibited() const { return Last().m_options.m_bSelectionSetModificationsProhibited; }
  bool IsDoubleQuotesIgnored() const { return Last().m_options.m_bDoubleQuotesIgnored; }
  bool IsHiddenCommandAllowed() const { return Last().m_options.m_bHiddenCommandAllowed; }
  bool IsUCS() const { return Last().m_options.m_bUCS; }
  bool IsLispResultWanted() const { return Last().m_options.m_bLispResultWanted; }
  bool IsWhiteSpaceIgnored() const { return Last().m_options.m_bWhiteSpaceIgnored; }
  bool IsContinuousCommand() const { return Last().m_options.m_bContinuousCommand; }

  CWyDocument* GetWyDocument() const { return m_pDocument.get(); }
  void SetDocument(const OdSmartPtr<CWyDocument>& pDocument);

  // The context whose evaluation runs on the calling fiber, or null.
  CWyExecutionContext* GetExecutionContext() const;

  static CWyExpressionParser* GetStaticExpressionParser();
  static void SetStaticExpressionParser(CWyExpressionParser* pParser);
  static CWyExpressionParser* GetExecutionQueueParser();
  static void SetExecutionQueueParser(CWyExpressionParser* pParser);

  // The next complete token at the front of text, empty while none is
  // complete. A LISP expression that is the whole text comes with one space
  // appended; any other result is a prefix of text.
  static CWyString ExtractToken(const CWyString& text, bool bWhiteSpaceIgnored, bool bMacroSymbolsIgnored,
                                bool bDoubleQuotesIgnored, bool bRepeatPrefixIgnored, bool bLISPIgnored);
  // A balanced "(...)" or "'(...)" (strings and backslash escapes heeded) or
  // "!name" at the front, else empty.
  static CWyString ExtractLISPToken(const CWyString& text);
  // A balanced "$(...)" at the front, else empty.
  static CWyString ExtractDIESELToken(const CWyString& text);
  static bool CheckLISPBegin(const CWyString& text);
  // Cuts the chain before its first 5000 element; a leading 5000 stays alone.
  static void TruncateRtNone(OdResBufPtr& pChain);

private:
  CWyExpressionParser& Last();
  const CWyExpressionParser& Last() const;
  bool OwnInputEmpty() const;
  enum class TextStep
  {
    kToken,
    kIncomplete,
    kMovedOn
  };

  bool GetToken_internal(OdResBufPtr& pToken);
  void LoadText();
  TextStep TakeTextToken(OdResBufPtr& pToken);
  bool JoinNextText();
  bool TakeValueToken(OdResBufPtr& pToken);
  void StoreText() const;
  void MoveInputOn();
  bool IsSuppressed(bool Options::*option) const;

  OdResBufPtr m_pInput;
  CWyExpressionParser* m_pNext = nullptr;
  CWyExpressionParser* m_pPrevious = nullptr;
  bool m_bProcessing = false;
  OdSmartPtr<CWyDocument> m_pDocument;
  Options m_options;
  std::vector<std::unique_ptr<CWyExpressionParser>> m_dropped;
  bool m_bPaused = false;
  // The first element's text while tokens are cut off it: the text and how
  // much of it is used, so that cutting stays linear; StoreText writes back.
  mutable CWyString m_text;
  mutable int m_nUsed = 0;
  mutable const OdResBuf* m_pTextElement = nullptr;
};

// Draws a script's tokens: from the parser's chain, else from the execution
// queue parser.
class HALDEMOR_EXPORT CWyScriptParserHelper
{
public:
  explicit CWyScriptParserHelper(CWyExpressionParser* pParser) : m_pParser(pParser) {}

  bool GetToken(OdResBufPtr& pToken, bool bParserOnly);
  // The script mode is on while a queue token is processed.
  void ProcessToken(const OdResBufPtr& pIn, OdResBufPtr& pOut);
  static void ProcessToken(CWyExpressionParser* pParser, const OdResBufPtr& pIn, OdResBufPtr& pOut,
                           bool bFromQueue);
  // A token of the execution queue parser, read with the given parser's
  // quote and white-space options; the queue's own options are reset after.
  static bool GetScriptToken(CWyExpressionParser* pParser, OdResBufPtr& pToken);
  bool IsFromQueue() const { return m_bFromQueue; }

private:
  CWyExpressionParser* m_pParser;
  bool m_bFromQueue = false;
};

// Placed around a command call by add-in code; a state of 1 lets the
// command's output through.
class HALDEMOR_EXPORT WyARXCommandHelper
{
public:
  typedef int CommandOutputState;

  explicit WyARXCommandHelper(CommandOutputState state);
  ~WyARXCommandHelper();
  WyARXCommandHelper(const WyARXCommandHelper&) = delete;
  WyARXCommandHelper& operator=(const WyARXCommandHelper&) = delete;

  static bool IsCommandOutputActive();
};
