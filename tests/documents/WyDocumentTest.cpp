#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentIterator.h"
#include "documents/WyDatabaseReactor.h"
#include "documents/WyDocumentManagerReactor.h"
#include "documents/WyLayoutManagerReactor.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "root/OdAssert.h"
#include "root/OdError.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
CWyAPI* apiAt(int tag)
{
  return reinterpret_cast<CWyAPI*>(static_cast<std::uintptr_t>(0x1000 + tag));
}

// Records which notifications reached it.
class RecordingReactor : public OdStaticRxObject<CWyDocumentManagerReactor>
{
public:
  void DocumentCreated(CWyDocument* pDocument) override { events.push_back({"created", pDocument}); }
  void DocumentToBeDestroyed(CWyDocument* pDocument) override
  {
    events.push_back({"toBeDestroyed", pDocument});
  }
  void DocumentDestroyed(CWyDocument* pDocument, const CWyString& fileName) override
  {
    events.push_back({"destroyed:" + QString(fileName).toStdString(), pDocument});
  }
  void DocumentActivated(CWyDocument* pDocument) override { events.push_back({"activated", pDocument}); }

  std::vector<std::pair<std::string, CWyDocument*>> events;
};
} // namespace

TEST(WyDocument, ActiveDocumentWalksServicesManagerAndActiveDocument)
{
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr); // no services
  CWyFakeHost host;
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr); // no document
  CWyFakeDocument first;
  CWyFakeDocument second;
  host.documents.AddDocument(&first);
  host.documents.AddDocument(&second);
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr); // open, none active
  host.documents.Activate(&first);
  EXPECT_EQ(ACTIVE_DOCUMENT(), &first);
  host.documents.Activate(&second);
  EXPECT_EQ(ACTIVE_DOCUMENT(), &second); // nothing cached
  host.services.m_pDocumentManager = nullptr;
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr);
}

TEST(WyDocument, WyApiAsksTheServicesForTheActiveDocumentOrNull)
{
  EXPECT_EQ(WYAPI(), nullptr);
  CWyFakeHost host;
  host.services.m_pAPI = apiAt(1);
  CWyFakeDocument document;

  EXPECT_EQ(WYAPI(), apiAt(1)); // manager, no document
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  EXPECT_EQ(WYAPI(), apiAt(1));
  host.services.m_pDocumentManager = nullptr;
  EXPECT_EQ(WYAPI(), apiAt(1)); // no manager
  EXPECT_THAT(host.services.m_apiRequests,
              ::testing::ElementsAre(nullptr, &document, nullptr));
}

TEST(WyDocument, DocumentIsAnRxObjectContext)
{
  CWyFakeHost::RegisterClasses();
  CWyFakeDocument document;
  const OdRxObject* pContext = &document;
  EXPECT_EQ(CWyDocument::cast(pContext).get(), &document);
  EXPECT_TRUE(pContext->isKindOf(OdRxObject::desc()));
  EXPECT_EQ(CWyDocument::desc()->name(), OdString(L"CWyDocument"));
  EXPECT_EQ(CWyDocument::desc()->myParent(), OdRxObject::desc());
  EXPECT_TRUE(CWyDocument::desc()->create().isNull());
  EXPECT_EQ(CWyDocumentIterator::desc()->name(), OdString(L"CWyDocumentIterator"));
  EXPECT_EQ(CWyDocumentManagerReactor::desc()->myParent(), OdRxObject::desc());
  EXPECT_EQ(CWyDatabase::desc()->myParent(), OdDbDatabase::desc());
  EXPECT_TRUE(CWyDatabase::desc()->create().isNull());
}

TEST(WyDocument, SecondRegistrationIsRefused)
{
  CWyFakeHost::RegisterClasses();
  const AssertRecorder recorder;
  for (void (*init)() : {static_cast<void (*)()>(&CWyDocument::rxInit),
                         static_cast<void (*)()>(&CWyDocumentManagerReactor::rxInit),
                         static_cast<void (*)()>(&CWyDocumentIterator::rxInit),
                         static_cast<void (*)()>(&CWyDatabaseReactor::rxInit),
                         static_cast<void (*)()>(&CWyLayoutManagerReactor::rxInit)})
    EXPECT_EQ(errorOf(init), eAlreadyInitialized);
}

TEST(WyDocumentManagerReactor, ReceivesTheManagersNotificationsUntilRemoved)
{
  CWyFakeHost host;
  CWyFakeDocument document;
  RecordingReactor reactor;
  host.documents.AddReactor(&reactor);
  host.documents.AddDocument(&document, CWyString(L"/tmp/a.dwg"));
  host.documents.Activate(&document);
  EXPECT_EQ(host.documents.GetDocumentOfFile(CWyString(L"/tmp/a.dwg")), &document);
  EXPECT_EQ(host.documents.GetDocumentOfFile(CWyString(L"/tmp/b.dwg")), nullptr);
  host.documents.CloseDocument(&document);
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr);
  ASSERT_EQ(reactor.events.size(), 4u);
  EXPECT_EQ(reactor.events[0].first, "created");
  EXPECT_EQ(reactor.events[1].first, "activated");
  EXPECT_EQ(reactor.events[2].first, "toBeDestroyed");
  EXPECT_EQ(reactor.events[3].first, "destroyed:/tmp/a.dwg");
  host.documents.RemoveReactor(&reactor);
  host.documents.AddDocument(&document);
  EXPECT_EQ(reactor.events.size(), 4u);
}

TEST(WyDocumentManagerReactor, DestructorUnregistersFromTheInstalledManager)
{
  CWyFakeHost host;
  {
    RecordingReactor reactor;
    host.documents.AddReactor(&reactor);
    EXPECT_EQ(host.documents.reactors().size(), 1u);
  }
  EXPECT_TRUE(host.documents.reactors().empty());

  // Without a manager, or without services, the destructor does nothing.
  auto* pLate = new RecordingReactor;
  host.documents.AddReactor(pLate);
  host.services.m_pDocumentManager = nullptr;
  delete pLate;
  EXPECT_EQ(host.documents.reactors().size(), 1u);
}

TEST(WyDocumentManagerReactor, OutlivingTheServicesIsHarmless)
{
  auto* pReactor = new RecordingReactor;
  {
    CWyFakeHost host;
    host.documents.AddReactor(pReactor);
  }
  ASSERT_EQ(GetWySystemServices(), nullptr);
  delete pReactor;
}

TEST(WyDocument, DocumentOfADatabase)
{
  CWyFakeHost host;
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  OdSmartPtr<CWyFakeDatabase> pOther = CWyFakeDatabase::create();
  CWyFakeDocument document;
  document.m_pDatabase = pDb.get();
  host.documents.AddDocument(&document);
  EXPECT_EQ(host.documents.GetDocumentOfDatabase(pDb.get()), &document);
  EXPECT_EQ(host.documents.GetDocumentOfDatabase(pOther.get()), nullptr);
  EXPECT_EQ(ACTIVE_DOCUMENT(), nullptr);
  pDb->m_LASTPOINT = OdGePoint3d(1.0, 2.0, 3.0);
  EXPECT_EQ(document.GetDatabase()->getLASTPOINT(), OdGePoint3d(1.0, 2.0, 3.0));
  EXPECT_TRUE(pDb->isKindOf(OdDbDatabase::desc()));
}
