// Factories, providers and their reactors, the dialog and preview registries
// and the switch of the common file dialog.
#include <gtest/gtest.h>

#include "db/filer/ResBuf.h"
#include "documents/filedialog/CommonFileFakes.h"
#include "host/FakeHost.h"
#include "services/OperationOrder.h"
#include "services/accessors/WyProfileManager.h"

using namespace CommonFileFakes;

namespace
{
TEST(WyCommonFileFactory, TheNewestFactoryThatKnowsAnItemServesIt)
{
  // A factory registers when it is constructed, so the order of these declarations sets their age:
  // pNewer comes after older, and both claim the same ids.
  PrefixFactory older("s:");
  auto pNewer = std::make_unique<PrefixFactory>("s:");
  PrefixFactory other("t:");
  const auto pItem = makeItem(IItem::kFile, "s:plan");
  const std::shared_ptr<IProvider> pProvider = IFactory::GetProvider(*pItem);
  EXPECT_EQ(pProvider, pNewer->m_pLastProvider);
  // The lookup initialises a provider before handing it out.
  EXPECT_EQ(pNewer->m_pLastProvider->m_initializations, 1);
  // Further lookups keep that provider and initialise it no more.
  EXPECT_EQ(IFactory::GetProvider(*makeItem(IItem::kFolder, "s:dir")), pProvider);
  EXPECT_EQ(pNewer->m_pLastProvider->m_initializations, 1);
  // The search stopped at the newer factory, so the older one was never asked for a provider.
  EXPECT_EQ(older.m_pLastProvider, nullptr);
  // Gone, its items go to the older factory; an unknown item to none.
  pNewer.reset();
  EXPECT_EQ(IFactory::GetProvider(*pItem), older.m_pLastProvider);
  // Needed besides the comparison above, which would also hold if both sides were null.
  EXPECT_NE(older.m_pLastProvider, nullptr);
  EXPECT_EQ(IFactory::GetProvider(*makeItem(IItem::kFile, "u:x")), nullptr);
  // A provider outlives its factory while somebody holds it.
  EXPECT_EQ(pProvider.use_count(), 1);
}

TEST(WyCommonFileFactory, CreateItemAsksNewestFirst)
{
  // Without any factory the answer is null and not an error.
  EXPECT_EQ(IFactory::CreateItem(L"s:x", IItem::kFile), nullptr);
  PrefixFactory first("s:");
  PrefixFactory second("s:");
  const auto pItem = IItem::CreateItem(L"s:x", IItem::kFolder);
  ASSERT_NE(pItem, nullptr);
  EXPECT_EQ(pItem->GetType(), IItem::kFolder);
  // The newest factory recognised the id, so the search ended there and the older one was not
  // probed.
  EXPECT_EQ(second.m_probes, 1);
  EXPECT_EQ(first.m_probes, 0);
  // The cast selects the overload that takes a database. Both factories return null for a null
  // database, so the result is null.
  EXPECT_EQ(IItem::CreateItem(static_cast<const CWyDatabase*>(nullptr)), nullptr);
}

TEST(WyCommonFileFactory, CreateProvidersGivesOneNewProviderPerFactoryOldestFirst)
{
  EXPECT_TRUE(IFactory::CreateProviders().empty());
  PrefixFactory first("a:");
  PrefixFactory second("b:");
  // This factory stays registered but refuses to make providers, which tests how the gap is
  // reported.
  second.m_bMakesProviders = false;
  PrefixFactory third("c:");
  // Gives the first factory a provider in use before the list is made.
  static_cast<void>(IFactory::GetProvider(*makeItem(IItem::kFile, "a:x")));
  // Holding the old provider also keeps its address from being reused, so the inequality below
  // really compares two objects.
  const std::shared_ptr<IProvider> pOwn = first.m_pLastProvider;
  const auto providers = IFactory::CreateProviders();
  // The refusing factory keeps its place with a null entry. Positions thus match the factories,
  // and callers have to check each entry.
  ASSERT_EQ(providers.size(), 3u);
  EXPECT_EQ(providers[0], first.m_pLastProvider);
  // The list holds newly made providers, even for a factory whose provider is already in use.
  EXPECT_NE(providers[0], pOwn);
  EXPECT_EQ(providers[1], nullptr);
  EXPECT_EQ(providers[2], third.m_pLastProvider);
  EXPECT_NE(providers[2], nullptr);
}

// Keeps "<what> <reactor>" of each list it hears of.
class ListReactor : public IProviderReactor
{
public:
  // The base class takes the provider and keeps it alive for as long as the reactor exists. The
  // log is only referenced and must outlive the reactor.
  ListReactor(std::shared_ptr<IProvider> pProvider, std::vector<std::string>& log, std::string name)
    : IProviderReactor(std::move(pProvider)), m_log(log), m_name(std::move(name))
  {
  }
  void OnStorageList(const Items& items) override { Keep("storages", items.size()); }
  void OnLocation(const Items& items) override { Keep("location", items.size()); }
  void OnLocationList(const Items& items, IProvider::ListType type) override
  {
    Keep("locations" + std::to_string(int(type)), items.size());
  }
  void OnUpload(std::shared_ptr<IItem> pItem) override { Keep("upload " + pItem->GetId().utf8_str(), 1); }
  std::function<void()> m_onNotify;

private:
  // One location reported to "first" as list type 3 is logged as "locations3/1 first". The entry
  // is written before the hook runs, so it is there even if the hook destroys another reactor.
  void Keep(const std::string& what, size_t count)
  {
    m_log.push_back(what + "/" + std::to_string(count) + " " + m_name);
    if (m_onNotify)
      m_onNotify();
  }
  std::vector<std::string>& m_log;
  std::string m_name;
};

TEST(WyCommonFileProvider, ListsReachTheReactorsInOrderWhileTheyLast)
{
  std::vector<std::string> log;
  std::weak_ptr<IProvider> pWeak;
  {
    auto pProvider = std::make_shared<RecordingProvider>();
    pWeak = pProvider;
    ListReactor first(pProvider, log, "first");
    auto pSecond = std::make_unique<ListReactor>(pProvider, log, "second");
    EXPECT_EQ(first.GetProvider(), pProvider);
    // From here on only the two reactors own the provider, and it must not expire.
    pProvider.reset();
    ASSERT_FALSE(pWeak.expired());
    // The reference needs no owner of its own, because the first reactor lives to the end of the
    // block.
    IProvider& provider = *first.GetProvider();
    provider.OnStorageList({makeItem(IItem::kFolder, "a"), makeItem(IItem::kFolder, "b")});
    provider.OnLocation({});
    provider.OnLocationList({makeItem(IItem::kFolder, "c")}, IProvider::ListType(3));
    provider.OnUpload(makeItem(IItem::kFile, "u"));
    // One that goes while another hears of it is not called.
    first.m_onNotify = [&] { pSecond.reset(); };
    provider.OnLocation({});
    // The last report appears once only: the first reactor's hook destroyed the second before its
    // turn came.
    EXPECT_EQ(log, std::vector<std::string>({"storages/2 first", "storages/2 second", "location/0 first",
                                             "location/0 second", "locations3/1 first", "locations3/1 second",
                                             "upload u/1 first", "upload u/1 second", "location/0 first"}));
  }
  // With both reactors gone nothing owns the provider any more. An owner left in the registry
  // would show here.
  EXPECT_TRUE(pWeak.expired());
}

TEST(WyCommonFileProvider, ResultsGoToTheItem)
{
  PrefixFactory factory("s:");
  std::vector<std::string> log;
  RecordingReactor reactor(log, "r");
  const auto pItem = makeItem(IItem::kFile, "s:plan");
  // Must come before the provider is used: this request makes the factory create it, and
  // m_pLastProvider is null until then.
  ASSERT_TRUE(pItem->RequestAccessName(&reactor, false));
  IProvider& provider = *factory.m_pLastProvider;
  // The provider passes each result on to the item, which stores the value and then calls its
  // reactors. Progress leaves the request pending, so the access name still finds the reactor.
  provider.OnProgress(pItem, 75);
  provider.OnAccessName(pItem, L"/mnt/plan.dwg");
  EXPECT_EQ(pItem->GetProgress(), 75);
  EXPECT_EQ(pItem->GetAccessName().utf8_str(), "/mnt/plan.dwg");
  EXPECT_EQ(log, std::vector<std::string>({"progress s:plan r", "access s:plan r"}));
}

class NamedDialog : public UI::IDialog
{
};

class DialogFactory : public UI::IDialogFactory
{
public:
  explicit DialogFactory(bool makes) : m_bMakes(makes) {}
  // The flag is read at every call, so a test can switch a registered factory between making and
  // refusing.
  std::shared_ptr<UI::IDialog> NewDialog() override
  {
    return m_bMakes ? std::make_shared<NamedDialog>() : nullptr;
  }
  bool m_bMakes;
};

class NamedPreview : public UI::IPreview
{
};

class PreviewFactory : public UI::IPreviewFactory
{
public:
  explicit PreviewFactory(bool makes) : m_bMakes(makes) {}
  // Refusing by a null pointer is part of the contract: the search then goes on to an older
  // factory.
  std::shared_ptr<UI::IPreview> NewPreview() override
  {
    return m_bMakes ? std::make_shared<NamedPreview>() : nullptr;
  }
  bool m_bMakes;
};

TEST(WyCommonFileDialog, DialogsAndPreviewsComeFromTheNewestFactoryThatMakesOne)
{
  EXPECT_EQ(UI::IDialogFactory::Create(), nullptr);
  EXPECT_EQ(UI::IPreviewFactory::Create(), nullptr);
  DialogFactory makes(true);
  PreviewFactory previews(true);
  {
    // These are newer than the two outside the block and are asked first. As they make nothing,
    // the search has to go past them to the older ones.
    DialogFactory refuses(false);
    PreviewFactory refusesPreviews(false);
    EXPECT_NE(UI::IDialogFactory::Create(), nullptr);
    EXPECT_NE(UI::IPreviewFactory::Create(), nullptr);
    makes.m_bMakes = false;
    previews.m_bMakes = false;
    // Every registered factory refuses now, so the search runs to its end and gives null.
    EXPECT_EQ(UI::IDialogFactory::Create(), nullptr);
    EXPECT_EQ(UI::IPreviewFactory::Create(), nullptr);
  }
  makes.m_bMakes = true;
  // The refusing factories were unregistered at the end of the block, and the remaining one makes
  // dialogs again.
  EXPECT_NE(UI::IDialogFactory::Create(), nullptr);
}

TEST(WyCommonFileDialog, TheSwitchIsOnUnlessZeroIsStored)
{
  CWyFakeHost host;
  CWyFakeUserProfile& profile = host.profiles.profile;
  // Nothing is stored yet, and a missing value means on.
  EXPECT_TRUE(UI::IDialog::IsEnabled());
  // A zero stored as text is not the integer zero, so the switch must stay on.
  OdResBufPtr pText = OdResBuf::newRb(OdResBuf::kRtString);
  pText->setString(L"0");
  profile.store.set(L"commonfiledialog", L"enabled", pText);
  EXPECT_TRUE(UI::IDialog::IsEnabled());
  UI::IDialog::SetEnabled(false);
  EXPECT_FALSE(UI::IDialog::IsEnabled());
  // The default of -1 tells a stored 0 from a missing value.
  EXPECT_EQ(WyInt32Setting(profile.store, L"commonfiledialog", L"enabled", -1), 0);
  UI::IDialog::SetEnabled(true);
  EXPECT_TRUE(UI::IDialog::IsEnabled());
  EXPECT_EQ(WyInt32Setting(profile.store, L"commonfiledialog", L"enabled", -1), 1);
  // Without a store, or without a profile, it is on and cannot be set.
  UI::IDialog::SetEnabled(false);
  profile.m_pStore = nullptr;
  EXPECT_TRUE(UI::IDialog::IsEnabled());
  UI::IDialog::SetEnabled(false);
  // Now there is no current profile at all, which is a step earlier than a profile without a
  // store.
  host.profiles.m_pCurrent = nullptr;
  EXPECT_TRUE(UI::IDialog::IsEnabled());
  UI::IDialog::SetEnabled(false);
  profile.m_pStore = &profile.store;
  host.profiles.m_pCurrent = &profile;
  // The zero stored before is still there, so the calls made without a store or a profile changed
  // nothing.
  EXPECT_FALSE(UI::IDialog::IsEnabled());
  // The four writes are the text value set directly and the three SetEnabled calls that had a
  // store; the two without one wrote nothing.
  EXPECT_EQ(profile.store.m_sets, 4);
}

TEST(WyCommonFileProvider, OperationsKeepTheirSlots)
{
  // The numbers fix the place of each listed operation among the virtual functions; the places
  // from 4 to 11 are not named here.
  ExpectOperationOrder(2, {
    WY_OPERATION(3, IProvider, Initialize),
    WY_OPERATION(12, IProvider, Manage),
    WY_OPERATION(13, IProvider, RequestAccessName),
    WY_OPERATION(14, IProvider, RequestPreview),
    WY_OPERATION(15, IProvider, RequestVersions),
    WY_OPERATION(16, IProvider, RequestDeleteVersion),
    WY_OPERATION(17, IProvider, RequestPromoteVersion),
    WY_OPERATION(18, IProvider, RequestOpenFile),
    WY_OPERATION(19, IProvider, RequestData),
  });
  // The two NewItem overloads have separate places, so each is named by its full signature.
  // Swapping their declarations would break the order.
  ExpectOperationOrder(2, {
    WY_OVERLOAD(1, IFactory, NewItem, std::shared_ptr<IItem>(const CWyString&, int)),
    WY_OVERLOAD(2, IFactory, NewItem, std::shared_ptr<IItem>(const CWyDatabase*)),
    WY_OPERATION(3, IFactory, NewProvider),
  });
  ExpectOperationOrder(2, {
    WY_OPERATION(1, IProviderReactor, OnStorageList),
    WY_OPERATION(2, IProviderReactor, OnLocation),
    WY_OPERATION(3, IProviderReactor, OnLocationList),
    WY_OPERATION(4, IProviderReactor, OnUpload),
  });
  // Both UI factories have a single listed operation, which must remain the first.
  ExpectOperationOrder(2, {WY_OPERATION(1, UI::IDialogFactory, NewDialog)});
  ExpectOperationOrder(2, {WY_OPERATION(1, UI::IPreviewFactory, NewPreview)});
}
} // namespace
