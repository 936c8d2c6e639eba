/*
 * Builds history records for commands and their arguments, then checks what they keep, print, copy
 * and write to the session log. Values enter as OdResBuf chains, pass a filter when a record is
 * created or given data, and come out again through ToString or LogCmdHistory. The logging tests
 * share two pieces of global state: the fake host, whose option flags can switch logging off, and
 * the current session, which an in-memory log session registers for its lifetime. The fake host is
 * created before the session, so it outlives it.
 */
#include <QtCore/QBuffer>
#include <QtCore/QTextStream>
#include <memory>

#include "commands/WyCommandHistory.h"
#include "commands/WyHistoryObject.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/accessors/WySession.h"
#include "support/ResBufChain.h"

namespace
{
const int kSecret = 5027;
const int kCancel = -5002;

std::string utf8(const CWyString& text)
{
  return text.utf8_str();
}

OdResBufPtr text(const wchar_t* value, int restype = OdResBuf::kRtString)
{
  return ResBufChain().string(restype, value).m_pFirst;
}

// The item carries a type but no value, which is enough for cases decided by the type alone.
OdResBufPtr empty(int restype)
{
  return ResBufChain().add(restype).m_pFirst;
}

// Takes ownership of the raw pointer that Create returns. A refused value still gives a record,
// whose GetData is then null.
std::unique_ptr<CWyHistoryArg> arg(OdResBufPtr pValue)
{
  return std::unique_ptr<CWyHistoryArg>(CWyHistoryArg::Create(std::move(pValue)));
}

// The local name and the flags 0x21 are fixed because later tests compare against exactly these
// values.
std::unique_ptr<CWyHistoryCommand> command(const wchar_t* globalName)
{
  return std::unique_ptr<CWyHistoryCommand>(CWyHistoryCommand::Create(L"local", globalName, 0x21));
}

// What ToString appends to a text that holds something already.
struct Printed
{
  bool result;
  std::string text;
};

// The leading bar shows that ToString appends: had it replaced the text, substr(1) would cut off
// the first real character and the comparison would fail. A record that prints nothing leaves "|",
// which becomes "".
Printed print(const CWyHistoryObject& record)
{
  CWyString out(L"|");
  const bool result = record.ToString(out, nullptr);
  return {result, utf8(out).substr(1)};
}

// Counts in a loop rather than by recursion, since one test passes 100000 items. A null chain
// counts as 0.
int lengthOf(const OdResBufPtr& pChain)
{
  int count = 0;
  for (const OdResBuf* pItem = pChain.get(); pItem; pItem = pItem->next().get())
    ++count;
  return count;
}

// The session log in memory.
class LogSession : public CWySession
{
public:
  // The stream gets its open buffer before the session is registered, so a logger that finds the
  // session can write at once.
  LogSession()
  {
    m_buffer.open(QIODevice::WriteOnly);
    m_stream.setDevice(&m_buffer);
    wySetSession(this);
  }
  // Unregisters before the members are destroyed, so later logging cannot reach a dead stream.
  ~LogSession() override { wySetSession(nullptr); }
  QTextStream* GetLogStream() override { return &m_stream; }
  // Reads the bytes without flushing the stream. Text still held in QTextStream's own buffer would
  // be missing, so the tests also depend on the logging code flushing what it writes.
  std::string log() const { return m_bytes.toStdString(); }

private:
  // The order of these three members matters: they are destroyed in reverse, so the stream goes
  // before its buffer and the buffer before the bytes it points to.
  QByteArray m_bytes;
  QBuffer m_buffer{&m_bytes};
  QTextStream m_stream;
};

// A document that is also a history, which is what GetHistory looks for. The plain fake document
// serves as the counterexample.
class HistoryDocument : public CWyFakeDocument, public CWyCommandHistory
{
public:
  // Only records the sizes it is given, so a test can see how often and with what values it was
  // called.
  void ApplyMaxHistorySize(int maxSize) override { m_applied.push_back(maxSize); }
  std::vector<int> m_applied;
};
} // namespace

// Entity names and selection sets at the head, and secrets anywhere in the
// chain, are not kept; everything else is kept as the caller's own chain.
TEST(WyHistoryArg, KeepsOnlyValuesThatMayBeShown)
{
  struct Case
  {
    const char* name;
    OdResBufPtr pValue;
    bool kept;
  } cases[] = {
    {"string", text(L"abc"), true},
    {"integer", ResBufChain().integer(OdResBuf::kRtInt16, 5).m_pFirst, true},
    {"entity name", empty(OdResBuf::kRtEntName), false},
    {"selection set", empty(OdResBuf::kRtPickSet), false},
    {"secret", text(L"hunter2", kSecret), false},
    {"secret behind a string", ResBufChain().string(OdResBuf::kRtString, L"a").string(kSecret, L"pw").m_pFirst,
     false},
    {"entity name behind a string",
     ResBufChain().string(OdResBuf::kRtString, L"a").add(OdResBuf::kRtEntName).m_pFirst, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto pRecord = arg(c.pValue);
    EXPECT_TRUE(pRecord->IsArg());
    EXPECT_FALSE(pRecord->IsCommand());
    // Compares addresses, not contents: a kept value must be the very chain that was passed in,
    // and a refused one leaves null.
    EXPECT_EQ(pRecord->GetData().get(), c.kept ? c.pValue.get() : nullptr);
    // The same filter applies to the value of a command record.
    const auto pCommand = command(L"LINE");
    pCommand->SetData(c.pValue);
    EXPECT_EQ(pCommand->GetData().get(), c.kept ? c.pValue.get() : nullptr);
  }
}

TEST(WyHistoryArg, PrintsItsValue)
{
  struct Case
  {
    const char* name;
    OdResBufPtr pValue;
    // The result tells two empty texts apart: a kRtNone value prints "" and succeeds, while a
    // record whose value was refused prints "" and fails.
    Printed expected;
  } cases[] = {
    {"cancel", empty(kCancel), {true, "^C"}},
    {"no value", empty(OdResBuf::kRtNone), {true, ""}},
    {"string", text(L"abc"), {true, "abc"}},
    {"integer", ResBufChain().integer(OdResBuf::kRtInt16, 42).m_pFirst, {true, "42"}},
    {"list",
     ResBufChain()
       .add(OdResBuf::kRtListBeg)
       .integer(OdResBuf::kRtInt16, 1)
       .integer(OdResBuf::kRtInt16, 2)
       .add(OdResBuf::kRtListEnd)
       .m_pFirst,
     {true, "(1 2)"}},
    {"selection set", empty(OdResBuf::kRtPickSet), {false, ""}},
    {"secret", text(L"hunter2", kSecret), {false, ""}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Printed printed = print(*arg(c.pValue));
    EXPECT_EQ(printed.result, c.expected.result);
    EXPECT_EQ(printed.text, c.expected.text);
  }
}

TEST(WyHistoryCommand, CastsAndCreatesByKind)
{
  const auto pCommand = command(L"LINE");
  const auto pArg = arg(text(L"x"));
  EXPECT_EQ(CWyHistoryCommand::Cast(pCommand.get()), pCommand.get());
  EXPECT_EQ(CWyHistoryArg::Cast(pCommand.get()), nullptr);
  EXPECT_EQ(CWyHistoryArg::Cast(pArg.get()), pArg.get());
  EXPECT_EQ(CWyHistoryCommand::Cast(pArg.get()), nullptr);
  EXPECT_EQ(utf8(pCommand->GetNameLocal()), "local");
  EXPECT_EQ(utf8(pCommand->GetNameGlobal()), "LINE");
  EXPECT_EQ(pCommand->GetFlags(), 0x21);
  EXPECT_TRUE(pCommand->GetData().isNull());
  EXPECT_EQ(pCommand->GetArgCount(), 0u);
  EXPECT_EQ(pCommand->GetArg(0), nullptr);
}

// A line feed follows an argument unless its text already ends in a space or line feed: "a " and
// "b" share the line "a b", while "a\n" gets no second line feed. The command's own value is
// printed in place of its global name, and with neither of them ToString fails even if there are
// arguments.
TEST(WyHistoryCommand, PrintsOneLineAnArgumentUnlessItEndsTheLine)
{
  struct Case
  {
    const char* name;
    const wchar_t* globalName;
    OdResBufPtr pValue;
    std::vector<OdResBufPtr> args;
    Printed expected;
  } cases[] = {
    {"no value, no name", L"", nullptr, {text(L"a")}, {false, ""}},
    {"name alone", L"LINE", nullptr, {}, {true, "LINE\n"}},
    {"value before name", L"LINE", text(L"_line"), {}, {true, "_line\n"}},
    {"value without name", L"", text(L"_line"), {}, {true, "_line\n"}},
    {"space keeps the line", L"LINE", nullptr, {text(L"a "), text(L"b")}, {true, "LINE\na b\n"}},
    {"line feed ends the line", L"LINE", nullptr, {text(L"a\n"), text(L"b")}, {true, "LINE\na\nb\n"}},
    {"cancel", L"LINE", nullptr, {text(L"1,2"), empty(kCancel)}, {true, "LINE\n1,2\n^C\n"}},
    {"a selection set prints an empty line", L"MOVE", nullptr, {empty(OdResBuf::kRtPickSet), text(L"0,0")},
     {true, "MOVE\n\n0,0\n"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto pCommand = command(c.globalName);
    // Without this step the command has no value, and the global name is printed instead.
    if (!c.pValue.isNull())
      pCommand->SetData(c.pValue);
    for (const OdResBufPtr& pValue : c.args)
      pCommand->AddArg(CWyHistoryArg::Create(pValue));
    const Printed printed = print(*pCommand);
    EXPECT_EQ(printed.result, c.expected.result);
    EXPECT_EQ(printed.text, c.expected.text);
  }
}

// Nested commands and null pointers take up an index and count as arguments, yet add nothing to
// the text, not even the empty line that a refused value leaves.
TEST(WyHistoryCommand, SkipsNestedCommandsAndNullArguments)
{
  const auto pCommand = command(L"OUTER");
  pCommand->AddArg(CWyHistoryCommand::Create(L"inner", L"INNER", 0));
  pCommand->AddArg(nullptr);
  pCommand->AddArg(CWyHistoryArg::Create(text(L"x")));
  EXPECT_EQ(pCommand->GetArgCount(), 3u);
  EXPECT_EQ(pCommand->GetArg(1), nullptr);
  EXPECT_EQ(print(*pCommand).text, "OUTER\nx\n");
}

TEST(WyHistoryCommand, CopyIsIndependentOfItsSource)
{
  auto pSource = command(L"PLINE");
  const OdResBufPtr pList = ResBufChain()
                              .add(OdResBuf::kRtListBeg)
                              .integer(OdResBuf::kRtInt16, 1)
                              .integer(OdResBuf::kRtInt16, 2)
                              .integer(OdResBuf::kRtInt16, 3)
                              .add(OdResBuf::kRtListEnd)
                              .m_pFirst;
  pSource->SetData(text(L"_pline"));
  pSource->AddArg(CWyHistoryArg::Create(text(L"0,0")));
  pSource->AddArg(CWyHistoryArg::Create(pList));
  pSource->AddArg(CWyHistoryCommand::Create(L"z", L"ZOOM", 1));
  const std::string sourceText = print(*pSource).text;

  std::unique_ptr<CWyHistoryObject> pCopy(pSource->Copy());
  CWyHistoryCommand* pCommandCopy = CWyHistoryCommand::Cast(pCopy.get());
  ASSERT_NE(pCommandCopy, nullptr);
  ASSERT_EQ(pCommandCopy->GetArgCount(), 3u);
  EXPECT_EQ(utf8(pCommandCopy->GetNameLocal()), "local");
  EXPECT_EQ(pCommandCopy->GetFlags(), 0x21);
  EXPECT_NE(pCommandCopy->GetData().get(), pSource->GetData().get());
  // Different addresses show that the arguments were duplicated, the nested command at index 2
  // included.
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_NE(pCommandCopy->GetArg(i), pSource->GetArg(i));
  EXPECT_TRUE(pCommandCopy->GetArg(2)->IsCommand());
  // The whole list comes along, not just its first element.
  EXPECT_EQ(lengthOf(CWyHistoryArg::Cast(pCommandCopy->GetArg(1))->GetData()), 5);
  EXPECT_NE(CWyHistoryArg::Cast(pCommandCopy->GetArg(1))->GetData().get(), pList.get());

  // The source is destroyed before the copy is printed, so a copy still leaning on the source's
  // records would show up here.
  pSource.reset();
  EXPECT_EQ(print(*pCopy).text, sourceText);
  EXPECT_EQ(sourceText, "_pline\n0,0\n(1 2 3)\n");
}

TEST(WyHistoryArg, CopyOfARecordWithoutValueHasNone)
{
  const auto pRecord = arg(empty(OdResBuf::kRtPickSet));
  std::unique_ptr<CWyHistoryObject> pCopy(pRecord->Copy());
  ASSERT_TRUE(pCopy->IsArg());
  EXPECT_TRUE(CWyHistoryArg::Cast(pCopy.get())->GetData().isNull());
}

TEST(WyHistoryCommand, LongChainsArePrintedCopiedAndFreedWhole)
{
  const int kLength = 100000;
  ResBufChain chain;
  // Single digits keep the printed size predictable: 5 characters for "LONG\n", 100000 digits,
  // 99999 spaces and one line feed make 200005.
  for (int i = 0; i < kLength; ++i)
    chain.integer(OdResBuf::kRtInt16, i % 10);
  auto pCommand = command(L"LONG");
  pCommand->AddArg(CWyHistoryArg::Create(chain.m_pFirst));
  // Drops the test's own reference, so resetting the command below really releases the source
  // chain. Freeing 100000 linked items must not exhaust the stack.
  chain = ResBufChain();

  const std::string printed = print(*pCommand).text;
  // "LONG\n", then kLength digits separated by spaces, then a line feed.
  EXPECT_EQ(printed.size(), 5u + 2u * kLength);
  std::unique_ptr<CWyHistoryObject> pCopy(pCommand->Copy());
  pCommand.reset();
  EXPECT_EQ(lengthOf(CWyHistoryArg::Cast(CWyHistoryCommand::Cast(pCopy.get())->GetArg(0))->GetData()),
            kLength);
  EXPECT_EQ(print(*pCopy).text, printed);
}

// AddArg itself writes to the log, before any call to LogCmdHistory. An entry starts with "\r\n"
// followed by the printed text, so "a " is logged without a line feed. LogCmdHistory then writes
// the whole command as one entry, and a null record adds nothing.
TEST(WyCommandHistory, LogsEachArgumentAsItArrives)
{
  CWyFakeHost host;
  LogSession session;
  const auto pCommand = command(L"LINE");
  pCommand->AddArg(CWyHistoryArg::Create(text(L"1,2")));
  pCommand->AddArg(CWyHistoryArg::Create(text(L"a ")));
  pCommand->AddArg(CWyHistoryArg::Create(empty(kCancel)));
  EXPECT_EQ(session.log(), "\r\n1,2\n\r\na \r\n^C\n");
  LogCmdHistory(pCommand.get(), nullptr);
  EXPECT_EQ(session.log(), "\r\n1,2\n\r\na \r\n^C\n\r\nLINE\n1,2\na ^C\n");
  LogCmdHistory(nullptr, nullptr);
  EXPECT_EQ(session.log(), "\r\n1,2\n\r\na \r\n^C\n\r\nLINE\n1,2\na ^C\n");
}

TEST(WyCommandHistory, OptionFlagSwitchesLoggingOff)
{
  CWyFakeHost host;
  LogSession session;
  // Bit 0x2000 is the one that silences the log; 0x1 stays set in the second half, where logging
  // works again. Arguments added while the log is off are still stored and appear when the command
  // is logged later.
  host.hostAppServices.m_optionFlags = 0x2000 | 0x1;
  const auto pCommand = command(L"LINE");
  pCommand->AddArg(CWyHistoryArg::Create(text(L"1,2")));
  LogCmdHistory(pCommand.get(), nullptr);
  EXPECT_EQ(session.log(), "");
  EXPECT_EQ(pCommand->GetArgCount(), 1u);
  host.hostAppServices.m_optionFlags = 0x1;
  LogCmdHistory(pCommand.get(), nullptr);
  EXPECT_EQ(session.log(), "\r\nLINE\n1,2\n");
}

TEST(WyCommandHistory, WithoutSessionNothingIsWritten)
{
  CWyFakeHost host;
  const auto pCommand = command(L"LINE");
  pCommand->AddArg(CWyHistoryArg::Create(text(L"1,2")));
  LogCmdHistory(pCommand.get(), nullptr);
  EXPECT_EQ(pCommand->GetArgCount(), 1u);
}

// A password prompt marks its answer 5027: neither the log nor the history
// text ever holds it.
TEST(WyCommandHistory, MarkedPasswordNeverReachesTheLog)
{
  CWyFakeHost host;
  LogSession session;
  const auto pCommand = command(L"OPEN");
  pCommand->AddArg(CWyHistoryArg::Create(text(L"drawing.dwg")));
  pCommand->AddArg(CWyHistoryArg::Create(text(L"s3cr3t-pass", kSecret)));
  // The marked item sits behind an ordinary string, so the head of the chain alone would not
  // reveal it. The whole chain is dropped, "user" included.
  pCommand->AddArg(CWyHistoryArg::Create(
    ResBufChain().string(OdResBuf::kRtString, L"user").string(kSecret, L"s3cr3t-pass").m_pFirst));
  LogCmdHistory(pCommand.get(), nullptr);
  std::unique_ptr<CWyHistoryObject> pCopy(pCommand->Copy());
  LogCmdHistory(pCopy.get(), nullptr);
  EXPECT_EQ(session.log().find("s3cr3t"), std::string::npos) << session.log();
  EXPECT_EQ(print(*pCommand).text.find("s3cr3t"), std::string::npos);
  // Proves that logging was active; otherwise an empty log would satisfy the checks above.
  EXPECT_NE(session.log().find("drawing.dwg"), std::string::npos);
}

TEST(WyCommandHistory, SettingsStartAtOneHundredAndApplyEveryChange)
{
  HistoryDocument document;
  EXPECT_EQ(document.GetMaxHistorySize(), 100);
  // Setting the size it already has still calls ApplyMaxHistorySize, hence 100 as the first
  // recorded entry.
  document.SetMaxHistorySize(100);
  document.SetMaxHistorySize(20);
  EXPECT_EQ(document.GetMaxHistorySize(), 20);
  EXPECT_EQ(document.m_applied, (std::vector<int>{100, 20}));
}

TEST(WyCommandHistory, FoundOnlyOnDocumentsThatKeepIt)
{
  HistoryDocument withHistory;
  CWyFakeDocument withoutHistory;
  // The cast picks the history base of an object with two bases, whose address can differ from
  // that of the document.
  EXPECT_EQ(CWyCommandHistory::GetHistory(&withHistory), static_cast<CWyCommandHistory*>(&withHistory));
  EXPECT_EQ(CWyCommandHistory::GetHistory(&withoutHistory), nullptr);
  EXPECT_EQ(CWyCommandHistory::GetHistory(nullptr), nullptr);
}

TEST(WyCommandHistory, LogsForADocumentWithOrWithoutDrawing)
{
  CWyFakeHost host;
  LogSession session;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeDocument document;
  const auto pArg = arg(text(L"x"));
  LogCmdHistory(pArg.get(), &document);
  // The same record is logged first without and then with a database, and both entries must read
  // alike.
  document.m_pDatabase = pDb.get();
  LogCmdHistory(pArg.get(), &document);
  EXPECT_EQ(session.log(), "\r\nx\n\r\nx\n");
}
