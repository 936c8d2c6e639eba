// Usage-data recorders: what the assertion recorder hands the application's
// event sink, and when it hands it nothing.
#include <string>
#include <vector>

#include "core/WyString.h"
#include "services/diagnostics/WyAssert.h"
#include "services/diagnostics/WyCIP.h"
#include "services/diagnostics/WyCIPRecorder.h"
#include "services/OperationOrder.h"

namespace
{
class FakeSink : public CWyCIPEventSink
{
public:
  void StoreValue(const CWyString& category, const CWyString& name, int index,
                  const CWyString& value) override
  {
    calls.push_back("store " + category.utf8_str() + "/" + name.utf8_str() + "/" +
                    std::to_string(index) + "/" + value.utf8_str());
  }
  void CompleteRecord() override { calls.push_back("complete"); }

  std::vector<std::string> calls;
};

class FakeCIP : public CWyCIP
{
public:
  void AddRecorder(CWyCIPRecorder* pRecorder) override { recorders.push_back(pRecorder); }
  CWyCIPEventSink* GetEventSink() override
  {
    ++sinkRequests;
    if (sinkRequests > sinkRequestLimit)
      return nullptr;
    return pSink;
  }

  CWyCIPEventSink* pSink = nullptr;
  int sinkRequests = 0;
  int sinkRequestLimit = 1000;
  std::vector<CWyCIPRecorder*> recorders;
};

class FakeValueRecorder : public CWyCIPVariableRecorder
{
public:
  void StartRecording() override {}
  void StopRecording() override {}
};

class WyCIPRecorderTest : public ::testing::Test
{
protected:
  void SetUp() override { cip.pSink = &sink; }
  void TearDown() override { SetWyCIP(nullptr); }

  FakeSink sink;
  FakeCIP cip;
  CWyCIPAssertionRecorder recorder;
};

TEST_F(WyCIPRecorderTest, AssertionStoresNameAndLineThenCompletes)
{
  SetWyCIP(&cip);
  recorder.StartRecording();
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  EXPECT_THAT(sink.calls, ::testing::ElementsAre("store Assertion/Name/1/a.cpp:7",
                                                 "store Assertion/Line/2/x > 0", "complete"));
}

TEST_F(WyCIPRecorderTest, NothingReachesTheApplicationWithoutRecordingServiceOrSink)
{
  // Recording off.
  SetWyCIP(&cip);
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  EXPECT_EQ(cip.sinkRequests, 0);
  // Recording stopped again.
  recorder.StartRecording();
  recorder.StopRecording();
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  // No service.
  recorder.StartRecording();
  SetWyCIP(nullptr);
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  // A service without a session.
  cip.pSink = nullptr;
  SetWyCIP(&cip);
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(WyCIPRecorderTest, NullTextsAreEmptyAndBytesAreLatin1)
{
  SetWyCIP(&cip);
  recorder.StartRecording();
  recorder.OnAssertion(nullptr, 120, nullptr);
  recorder.OnAssertion("\xE9t\xE9.cpp", -3, "\xB5s");
  EXPECT_THAT(sink.calls,
              ::testing::ElementsAre("store Assertion/Name/1/:120", "store Assertion/Line/2/",
                                     "complete",
                                     "store Assertion/Name/1/\xC3\xA9t\xC3\xA9.cpp:-3",
                                     "store Assertion/Line/2/\xC2\xB5s", "complete"));
}

TEST_F(WyCIPRecorderTest, SinkIsAskedForBeforeEveryStep)
{
  // The session ends after the first value: the record is left incomplete
  // rather than completed on a sink that is gone.
  cip.sinkRequestLimit = 2; // the entry check and the first value
  SetWyCIP(&cip);
  recorder.StartRecording();
  recorder.OnAssertion("a.cpp", 7, "x > 0");
  EXPECT_THAT(sink.calls, ::testing::ElementsAre("store Assertion/Name/1/a.cpp:7"));
  EXPECT_EQ(cip.sinkRequests, 4);
}

TEST_F(WyCIPRecorderTest, BridgeRegistersTheRecorderOnceAndRecordsThroughIt)
{
  EXPECT_EQ(GetWyCIPAssertionRecorder(), nullptr);
  WyCIPRecordAssertion("a.cpp", 7, "x > 0"); // no service: nothing
  SetWyCIP(&cip);
  CWyCIPAssertionRecorder* pRecorder = GetWyCIPAssertionRecorder();
  ASSERT_NE(pRecorder, nullptr);
  EXPECT_EQ(GetWyCIPAssertionRecorder(), pRecorder);
  ASSERT_EQ(cip.recorders.size(), 1u);
  EXPECT_EQ(cip.recorders[0], pRecorder);

  WyCIPRecordAssertion("b.cpp", 9, "y");
  EXPECT_TRUE(sink.calls.empty()); // the application has not started it
  pRecorder->StartRecording();
  WyCIPRecordAssertion("b.cpp", 9, "y");
  pRecorder->StopRecording();
  EXPECT_THAT(sink.calls, ::testing::ElementsAre("store Assertion/Name/1/b.cpp:9",
                                                 "store Assertion/Line/2/y", "complete"));
}

TEST(WyCIPVariableRecorderTest, CurrentRecorderIsTheLastOneSet)
{
  EXPECT_EQ(CWyCIPVariableRecorder::GetRecorder(), nullptr);
  FakeValueRecorder first, second;
  CWyCIPVariableRecorder::SetRecorder(&first);
  CWyCIPVariableRecorder::SetRecorder(&second);
  EXPECT_EQ(CWyCIPVariableRecorder::GetRecorder(), &second);
  CWyCIPVariableRecorder::SetRecorder(nullptr);
  EXPECT_EQ(CWyCIPVariableRecorder::GetRecorder(), nullptr);
}

TEST(WyCIPTest, AccessorReturnsWhatWasInstalled)
{
  EXPECT_EQ(GetWyCIP(), nullptr);
  FakeCIP cip;
  SetWyCIP(&cip);
  EXPECT_EQ(GetWyCIP(), &cip);
  SetWyCIP(nullptr);
}

// Neither interface has a virtual destructor: the first operation has the
// first slot. The library relies on the fifth and the eighth operation of
// the service, the eleventh has a body of its own, and the sink's two
// operations follow each other.
TEST(WyCIPTest, OperationsKeepTheirSlots)
{
  ExpectOperationOrder(0, {
    WY_OPERATION(5, CWyCIP, AddRecorder),
    WY_OPERATION(8, CWyCIP, GetEventSink),
    WY_OPERATION(11, CWyCIP, EndSession),
  });
  ExpectOperationOrder(0, {
    WY_OPERATION(1, CWyCIPEventSink, StoreValue),
    WY_OPERATION(2, CWyCIPEventSink, CompleteRecord),
  });
}
} // namespace
