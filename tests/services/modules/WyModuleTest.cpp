// Module events: the three delivery forms and their result rules.
#include "services/modules/WyModule.h"

#include <stdexcept>

#include "core/WyResultCodes.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyDummyModelerModule.h"
#include "services/modules/WyHairlineModule.h"
#include "services/modules/WySpaModelerModule.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"
#include "support/SdkTestUtil.h"

namespace
{
// One delivery as the handler saw it. An event without a record is kept as a null database and the
// parameter 0, which differs from the -1 of a per-document delivery.
struct Call
{
  int event;
  CWyDatabase* pDatabase;
  int param;
};

// Answers the queued results in turn (5100 once they run out) and keeps
// every call.
class RecordingModule : public CWyModule
{
public:
  void initApp() override {}
  void uninitApp() override {}
  int OnModuleEvent(ModuleEvent event, CWyEventData* data) override
  {
    // Kept before the throw, so that a call that fails is counted too.
    m_calls.push_back({event, data ? data->m_pDatabase : nullptr, data ? data->m_nParam : 0});
    if (m_bThrow)
      throw std::runtime_error("handler failed");
    // The index belongs to the call just stored. With the results {1234} the first call answers
    // 1234 and the second kOk.
    const size_t index = m_calls.size() - 1;
    return index < m_results.size() ? m_results[index] : WyResult::kOk;
  }

  std::vector<Call> m_calls;
  std::vector<int> m_results;
  bool m_bThrow = false;
};

// A module of the SDK that is no CWyModule.
class PlainModule : public OdRxModule
{
public:
  void initApp() override {}
  void uninitApp() override {}
};

typedef OdSmartPtr<RecordingModule> RecordingModulePtr;

RecordingModulePtr newRecordingModule()
{
  // Attaches to the first reference, so the module is destroyed with its last smart pointer.
  return RecordingModulePtr(new OdRxObjectImpl<RecordingModule>(), kOdRxObjAttach);
}

OdSmartPtr<OdRxModule> newPlainModule()
{
  return OdSmartPtr<OdRxModule>(new OdRxObjectImpl<PlainModule>(), kOdRxObjAttach);
}

// The cast lets tests send numbers that the enumeration may not name, such as 0, 17 and -1.
CWyModule::ModuleEvent event(int value)
{
  return static_cast<CWyModule::ModuleEvent>(value);
}

class ModuleEventsTest : public ::testing::Test
{
protected:
  // Opens n documents, each with its own database.
  void openDocuments(int n)
  {
    for (int i = 0; i < n; ++i)
    {
      m_databases.push_back(CWyFakeDatabase::create());
      m_documents.emplace_back(new CWyFakeDocument());
      m_documents.back()->m_pDatabase = m_databases.back();
      // The host gets a bare pointer while m_documents owns the document. Through unique_ptr the
      // document stays at its address when the vector grows.
      host.documents.AddDocument(m_documents.back().get());
    }
  }

  CWyFakeHost host;
  std::vector<OdSmartPtr<CWyFakeDatabase>> m_databases;
  std::vector<std::unique_ptr<CWyFakeDocument>> m_documents;
  RecordingModulePtr m_pModule = newRecordingModule();
  CWyFakeDatabase* m_pNoDatabase = nullptr;
};
} // namespace

TEST_F(ModuleEventsTest, PerDocumentEventVisitsEveryDocumentDespiteAFailure)
{
  openDocuments(3);
  m_pModule->m_results = {WyResult::kOk, WyResult::kFailed, WyResult::kOk};
  // The 42 must not arrive: a per-document event gives the handler the database of the document
  // and -1 in place of the caller's record.
  CWyModule::CWyEventData callersRecord(nullptr, 42);

  // The failure of the second document is kept although the third succeeds, and it does not stop
  // the round.
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(4), m_pModule, &callersRecord), WyResult::kFailed);
  ASSERT_EQ(m_pModule->m_calls.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(m_pModule->m_calls[i].event, 4);
    EXPECT_EQ(m_pModule->m_calls[i].pDatabase, m_databases[i].get()) << "index order";
    EXPECT_EQ(m_pModule->m_calls[i].param, -1);
  }
}

TEST_F(ModuleEventsTest, PerDocumentEventWithoutDocumentsCallsNothing)
{
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(3), m_pModule, nullptr), WyResult::kOk);
  // No document manager counts the same as no open documents: nothing is called and the answer is
  // kOk.
  host.services.m_pDocumentManager = nullptr;
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(4), m_pModule, nullptr), WyResult::kOk);
  EXPECT_TRUE(m_pModule->m_calls.empty());
}

TEST_F(ModuleEventsTest, OneModuleGetsTheCallersRecordAndItsResult)
{
  openDocuments(2);
  CWyModule::CWyEventData record(m_databases[1], 7);
  m_pModule->m_results = {1234};

  // Two documents are open, yet event 14 is delivered once with the caller's record. The handler's
  // number comes back unchanged, whereas a list turns results into kOk or kFailed.
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(14), m_pModule, &record), 1234);
  ASSERT_EQ(m_pModule->m_calls.size(), 1u);
  EXPECT_EQ(m_pModule->m_calls[0].pDatabase, m_databases[1].get());
  EXPECT_EQ(m_pModule->m_calls[0].param, 7);
}

TEST_F(ModuleEventsTest, OneModuleRefusesMissingForeignModulesAndUnknownEvents)
{
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(1), OdSmartPtr<OdRxModule>(), nullptr), WyResult::kFailed);
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(1), newPlainModule(), nullptr), WyResult::kFailed);
  // 0 and 17 lie just beyond 1 and 16, which other tests see delivered.
  for (int value : {0, 17, -1})
    EXPECT_EQ(CWyModuleEvents::Fire_Event(event(value), m_pModule, nullptr), WyResult::kFailed) << value;
  EXPECT_TRUE(m_pModule->m_calls.empty());
}

TEST_F(ModuleEventsTest, ListDeliversOnlyItsEvents)
{
  struct Case
  {
    int event;
    bool delivered;
  };
  // A list refuses 1, 2, 14 and 15, although one module on its own does receive 1 and 14. A
  // refused event answers kFailed without a call.
  const Case cases[] = {{1, false}, {2, false}, {3, true},   {4, true},  {9, true},  {13, true},
                        {14, false}, {15, false}, {16, true}, {0, false}, {17, false}};
  for (const Case& c : cases)
  {
    // A new module for each case, so that its calls come from this event alone.
    const RecordingModulePtr pModule = newRecordingModule();
    OdArray<OdSmartPtr<OdRxModule>> modules;
    modules.append(pModule);
    const int result = CWyModuleEvents::Fire_Event(event(c.event), modules, nullptr);
    EXPECT_EQ(result, c.delivered ? WyResult::kOk : WyResult::kFailed) << c.event;
    EXPECT_EQ(pModule->m_calls.size(), c.delivered ? 1u : 0u) << c.event;
  }
}

TEST_F(ModuleEventsTest, ListSkipsEmptyAndForeignEntriesAndDoesNotSplitPerDocument)
{
  openDocuments(3);
  const RecordingModulePtr pLast = newRecordingModule();
  OdArray<OdSmartPtr<OdRxModule>> modules;
  modules.append(m_pModule);
  modules.append(OdSmartPtr<OdRxModule>());
  modules.append(newPlainModule());
  modules.append(pLast);
  CWyModule::CWyEventData record(m_databases[0], 5);

  // Event 4 goes out per document for a single module, but through a list each module gets it once
  // with the caller's record, hence 5 and not -1. The skipped entries do not turn the result into
  // a failure.
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(4), modules, &record), WyResult::kOk);
  ASSERT_EQ(m_pModule->m_calls.size(), 1u);
  EXPECT_EQ(m_pModule->m_calls[0].param, 5);
  EXPECT_EQ(pLast->m_calls.size(), 1u);
}

TEST_F(ModuleEventsTest, ListFailureStaysButEveryModuleIsCalled)
{
  const RecordingModulePtr pSecond = newRecordingModule();
  // The list does not pass this number on: any result other than success would be lost in detail,
  // and kCancelled comes back as kFailed.
  m_pModule->m_results = {WyResult::kCancelled};
  OdArray<OdSmartPtr<OdRxModule>> modules;
  modules.append(m_pModule);
  modules.append(pSecond);

  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(5), modules, nullptr), WyResult::kFailed);
  EXPECT_EQ(pSecond->m_calls.size(), 1u);
  // An empty list has nothing that could fail, so it answers kOk.
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(5), OdArray<OdSmartPtr<OdRxModule>>(), nullptr), WyResult::kOk);
}

TEST_F(ModuleEventsTest, HandlerExceptionPassesOnAndTheReferenceIsGivenBack)
{
  m_pModule->m_bThrow = true;
  const long refs = m_pModule->numRefs();
  // The handler throws, so there is no result to look at.
  EXPECT_THROW((void)CWyModuleEvents::Fire_Event(event(1), m_pModule, nullptr), std::runtime_error);
  // A reference taken for the call must be given back while the exception unwinds, or the module
  // would outlive its last user.
  EXPECT_EQ(m_pModule->numRefs(), refs);

  const RecordingModulePtr pSecond = newRecordingModule();
  OdArray<OdSmartPtr<OdRxModule>> modules;
  modules.append(m_pModule);
  modules.append(pSecond);
  EXPECT_THROW((void)CWyModuleEvents::Fire_Event(event(5), modules, nullptr), std::runtime_error);
  EXPECT_TRUE(pSecond->m_calls.empty()) << "the rest of the list receives nothing";
}

namespace
{
// Does not own the module, so it may be used just while the linker or pLoaded holds it. Each run
// of the factory sets it anew.
RecordingModule* g_pLoadedModule = nullptr;

OdRxModulePtr makeLoadedModule()
{
  RecordingModulePtr pModule = newRecordingModule();
  g_pLoadedModule = pModule.get();
  return pModule;
}
} // namespace

TEST_F(ModuleEventsTest, BroadcastReachesTheLoadedModules)
{
  const OdString name(L"WyModuleEventsTestModule");
  odrxRegisterModuleFactory(name, &makeLoadedModule);
  const OdRxModulePtr pLoaded = odrxDynamicLinker()->loadModule(name, true);
  ASSERT_FALSE(pLoaded.isNull());

  // The form without a module goes to those the linker has loaded. Event 14 is refused below as it
  // is for a list, and the handler is not called.
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(6), nullptr), WyResult::kOk);
  EXPECT_EQ(g_pLoadedModule->m_calls.size(), 1u);
  EXPECT_EQ(CWyModuleEvents::Fire_Event(event(14), nullptr), WyResult::kFailed);
  EXPECT_EQ(g_pLoadedModule->m_calls.size(), 1u);

  // Switching off drops the module before its factory is removed. The name is then made available
  // again, so later tests find the linker as it was.
  odSdkSetModuleAvailable(name, false);
  odrxRegisterModuleFactory(name, nullptr);
  odSdkSetModuleAvailable(name, true);
}

TEST(CWyModuleClass, IsAbstractAndRegisteredOnce)
{
  CWyFakeHost::RegisterClasses();
  ASSERT_NE(CWyModule::desc(), nullptr);
  EXPECT_EQ(CWyModule::desc()->name(), OdString(L"CWyModule"));
  EXPECT_EQ(CWyModule::desc()->myParent(), OdRxModule::desc());
  EXPECT_TRUE(CWyModule::pseudoConstructor().isNull());
  AssertRecorder asserts;
  // The class is already registered by RegisterClasses(), so a second registration must end in
  // this error.
  EXPECT_EQ(errorOf([] { CWyModule::rxInit(); }), eAlreadyInitialized);
}

TEST(CWyModuleClass, OwnOperationsFollowTheModuleOperations)
{
  // Checks positions in the virtual table, on which separately built modules depend. Reserved01
  // comes second because OnModuleEvent of its base CWyModule takes the first slot, while
  // GetModelerExtension follows the operations of OdRxModule directly.
  const std::ptrdiff_t last = vtableSlot(&OdRxModule::uninitApp);
  EXPECT_EQ(vtableSlot(&CWyModule::OnModuleEvent), last + 1);
  EXPECT_EQ(vtableSlot(&CWyHairlineModule::Reserved01), last + 2);
  EXPECT_EQ(vtableSlot(&CWySpaModelerModule::GetModelerExtension), last + 1);
  EXPECT_EQ(vtableSlot(&CWyDummyModelerModule::GetModelerExtension), last + 1);
}
