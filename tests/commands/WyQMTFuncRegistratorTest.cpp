/*
 * Checks when an add-in's function registrator joins the document manager and for which documents
 * it registers and unregisters its functions. A recording subclass notes each call, while a fake
 * host supplies the document manager and its list of reactors. The tests follow the registrator
 * from construction through initialization and document notifications to its release, with and
 * without open documents.
 */
#include "commands/addins/WyQMTFuncRegistrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"

namespace
{
// Records the documents in call order, so a test can check sequence and repeats as well as
// presence.
class Registrator : public CWyQMTFuncRegistrator
{
public:
  // While the base constructor runs, the overrides and vectors of this class are not available
  // yet, so documents already open cannot be registered from there.
  explicit Registrator(bool defer) : CWyQMTFuncRegistrator(defer) {}
  void RegisterFunctions(CWyDocument* pDocument) override { registered.push_back(pDocument); }
  void UnregisterFunctions(CWyDocument* pDocument) override { unregistered.push_back(pDocument); }

  std::vector<CWyDocument*> registered;
  std::vector<CWyDocument*> unregistered;
};

// Compares addresses only and never looks into the reactor.
bool listens(const CWyFakeHost& host, const CWyDocumentManagerReactor* pReactor)
{
  const auto& reactors = host.documents.reactors();
  return std::find(reactors.begin(), reactors.end(), pReactor) != reactors.end();
}

class RegistratorTest : public ::testing::Test
{
protected:
  void SetUp() override { CWyFakeHost::RegisterClasses(); }

  CWyFakeHost host;
  CWyFakeDocument first;
  CWyFakeDocument second;
};

TEST_F(RegistratorTest, DeferredRegistersOnceWhenInitialised)
{
  host.documents.AddDocument(&first);
  host.documents.AddDocument(&second);
  Registrator registrator(true);
  EXPECT_FALSE(registrator.IsRegistratorInitialized());
  EXPECT_TRUE(registrator.registered.empty());
  EXPECT_FALSE(listens(host, &registrator));

  registrator.InitializeRegistrator();
  EXPECT_TRUE(registrator.IsRegistratorInitialized());
  EXPECT_EQ(registrator.registered, (std::vector<CWyDocument*>{&first, &second}));
  EXPECT_TRUE(listens(host, &registrator));
  registrator.InitializeRegistrator();
  EXPECT_EQ(registrator.registered.size(), 2u) << "a second initialisation does nothing";

  // The notifications are called directly, in place of the document manager, and each concerns
  // just the document passed in.
  registrator.DatabaseAttached(&first);
  EXPECT_EQ(registrator.registered.back(), &first);
  registrator.DatabaseDetached(&second);
  EXPECT_EQ(registrator.unregistered, std::vector<CWyDocument*>{&second});

  registrator.UnInitializeRegistrator();
  EXPECT_FALSE(registrator.IsRegistratorInitialized());
  EXPECT_FALSE(listens(host, &registrator));
  // The detached document is still in the manager's list, so it appears again: one entry from the
  // detach plus two from the release make three.
  EXPECT_EQ(registrator.unregistered, (std::vector<CWyDocument*>{&second, &first, &second}));
  registrator.UnInitializeRegistrator();
  EXPECT_EQ(registrator.unregistered.size(), 3u);
}

TEST_F(RegistratorTest, WithoutDocumentManagerItWaits)
{
  host.services.m_pDocumentManager = nullptr;
  Registrator registrator(false);
  EXPECT_FALSE(registrator.IsRegistratorInitialized());
  // Without a manager this call has no effect, and it can be repeated once a manager is there.
  registrator.InitializeRegistrator();
  EXPECT_FALSE(registrator.IsRegistratorInitialized());

  host.services.m_pDocumentManager = &host.documents;
  host.documents.AddDocument(&first);
  registrator.InitializeRegistrator();
  EXPECT_TRUE(registrator.IsRegistratorInitialized());
  EXPECT_EQ(registrator.registered, std::vector<CWyDocument*>{&first});
  registrator.UnInitializeRegistrator();
}

// Undeferred, the registrator joins at once while no document is open; with
// documents open the add-in's part does not exist yet, so it waits for the
// add-in's own InitializeRegistrator.
TEST_F(RegistratorTest, UndeferredJoinsOnlyWhileNoDocumentIsOpen)
{
  {
    Registrator registrator(false);
    EXPECT_TRUE(registrator.IsRegistratorInitialized());
    EXPECT_TRUE(listens(host, &registrator));
    registrator.UnInitializeRegistrator();
  }
  host.documents.AddDocument(&first);
  Registrator registrator(false);
  EXPECT_FALSE(registrator.IsRegistratorInitialized());
  registrator.InitializeRegistrator();
  EXPECT_EQ(registrator.registered, std::vector<CWyDocument*>{&first});
  registrator.UnInitializeRegistrator();
}

TEST_F(RegistratorTest, DestroyedWhileInitialisedLeavesTheManager)
{
  host.documents.AddDocument(&first);
  // Allocated on the heap so that it can be destroyed in mid-test without UnInitializeRegistrator;
  // the destructor alone must take it off the reactor list.
  auto* pRegistrator = new Registrator(true);
  pRegistrator->InitializeRegistrator();
  ASSERT_TRUE(listens(host, pRegistrator));
  delete pRegistrator;
  EXPECT_FALSE(listens(host, pRegistrator));
  EXPECT_TRUE(host.documents.reactors().empty());
}
} // namespace
