/*
 * Links items to storages through three lists of factory pointers, which the factory constructors
 * fill and the destructors empty again. A lookup walks its list from the back, so a newer factory
 * takes precedence over older ones. The factory that recognises an item keeps the provider made
 * for it, and later lookups share that provider. Results then take one of two ways: lists and
 * uploads go to the reactors registered with the provider, while results for a single item go
 * straight to that item, which tells its own waiting reactors.
 */
#include "documents/filedialog/WyCommonFileProvider.h"

#include <algorithm>

#include "db/filer/ResBuf.h"
#include "services/accessors/WyProfileManager.h"

namespace WyCommonFile
{
namespace
{
// Registries in order of construction; they own nothing. Made on first use,
// so that factories that are static objects elsewhere find them.
std::vector<IFactory*>& s_apFactories()
{
  static std::vector<IFactory*> s_registry;
  return s_registry;
}

std::vector<UI::IDialogFactory*>& s_apDialoFactories()
{
  static std::vector<UI::IDialogFactory*> s_registry;
  return s_registry;
}

std::vector<UI::IPreviewFactory*>& s_apPreviewFactories()
{
  static std::vector<UI::IPreviewFactory*> s_registry;
  return s_registry;
}

const CWyString s_sGroupName(L"commonfiledialog");
const CWyString s_sVarName(L"enabled");

// Erases a single entry and does nothing when there is none. The others keep their order, on which
// the newest-first lookups and the order of notification rest.
template <class T>
void RemoveFirst(std::vector<T*>& list, const T* pEntry)
{
  const auto found = std::find(list.begin(), list.end(), pEntry);
  if (found != list.end())
    list.erase(found);
}

// The first non-null answer, newest entry first.
template <class T, class Ask>
auto FirstAnswer(const std::vector<T*>& registry, Ask ask) -> decltype(ask(*registry.front()))
{
  // With A, B and C registered in that order, C is asked first, and A only when both C and B gave
  // null.
  for (auto it = registry.rbegin(); it != registry.rend(); ++it)
    if (auto pAnswer = ask(**it))
      return pAnswer;
  // An empty registry ends here too: the front() in the return type is never evaluated.
  return nullptr;
}
} // namespace

IFactory::IFactory()
{
  // The derived constructor has not run yet, so only the address is stored; the pure virtual
  // functions must wait for a later lookup.
  s_apFactories().push_back(this);
}

IFactory::~IFactory()
{
  RemoveFirst(s_apFactories(), this);
}

std::shared_ptr<IItem> IFactory::CreateItem(const CWyString& id, int type)
{
  return FirstAnswer(s_apFactories(), [&](IFactory& factory) { return factory.NewItem(id, type); });
}

std::shared_ptr<IItem> IFactory::CreateItem(const CWyDatabase* pDatabase)
{
  return FirstAnswer(s_apFactories(), [&](IFactory& factory) { return factory.NewItem(pDatabase); });
}

std::shared_ptr<IProvider> IFactory::GetProvider(IItem& item)
{
  for (auto it = s_apFactories().rbegin(); it != s_apFactories().rend(); ++it)
  {
    IFactory& factory = **it;
    // The item made here only tests whether the factory knows the entry and is dropped at once.
    // NewItem therefore runs on every lookup, even when the provider already exists.
    if (!factory.NewItem(item.GetId(), item.GetType()))
      continue;
    if (!factory.m_pProvider)
    {
      factory.m_pProvider = factory.NewProvider();
      // The result of Initialize has no influence: the provider is kept and returned either way.
      if (factory.m_pProvider)
        static_cast<void>(factory.m_pProvider->Initialize());
    }
    // The search stops at the first factory that recognises the item, even if it made no provider;
    // older factories are not asked then, and the next lookup tries NewProvider again.
    return factory.m_pProvider;
  }
  return nullptr;
}

std::vector<std::shared_ptr<IProvider>> IFactory::CreateProviders()
{
  // These providers are separate from the ones GetProvider keeps, and Initialize is not called on
  // them here.
  std::vector<std::shared_ptr<IProvider>> providers;
  for (IFactory* pFactory : s_apFactories())
    providers.push_back(pFactory->NewProvider());
  return providers;
}

IProvider::IProvider() = default;
IProvider::~IProvider() = default;

bool IProvider::Initialize()
{
  return true;
}

bool IProvider::Manage() const
{
  return false;
}

template <class Notify>
void IProvider::NotifyReactors(Notify notify)
{
  // A reactor may go while another one hears of it: each is told only while
  // it is still registered.
  const std::vector<IProviderReactor*> reactors = m_reactors;
  // The loop runs over the copy because a notification may change m_reactors. If A destroys B
  // while being told, B is no longer found and is skipped, and C still hears of it; a reactor
  // added meanwhile waits for the next notification.
  for (IProviderReactor* pReactor : reactors)
    if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end())
      notify(*pReactor);
}

void IProvider::OnStorageList(const Items& items)
{
  NotifyReactors([&](IProviderReactor& reactor) { reactor.OnStorageList(items); });
}

void IProvider::OnLocation(const Items& items)
{
  NotifyReactors([&](IProviderReactor& reactor) { reactor.OnLocation(items); });
}

void IProvider::OnLocationList(const Items& items, ListType type)
{
  NotifyReactors([&](IProviderReactor& reactor) { reactor.OnLocationList(items, type); });
}

void IProvider::OnUpload(std::shared_ptr<IItem> pItem)
{
  NotifyReactors([&](IProviderReactor& reactor) { reactor.OnUpload(pItem); });
}

void IProvider::OnProgress(std::shared_ptr<IItem> pItem, int progress)
{
  pItem->OnProgress(progress);
}

void IProvider::OnAccessName(std::shared_ptr<IItem> pItem, const CWyString& accessName)
{
  pItem->OnAccessName(accessName);
}

void IProvider::OnPreview(std::shared_ptr<IItem> pItem, const QImage& preview)
{
  pItem->OnPreview(preview);
}

void IProvider::OnVersions(std::shared_ptr<IItem> pItem, const Items& versions)
{
  pItem->OnVersions(versions);
}

void IProvider::OnDeleteVersion(std::shared_ptr<IItem> pItem, bool success)
{
  pItem->OnDeleteVersion(success);
}

void IProvider::OnPromoteVersion(std::shared_ptr<IItem> pItem, bool success)
{
  pItem->OnPromoteVersion(success);
}

void IProvider::OnData(std::shared_ptr<IItem> pItem, std::shared_ptr<IItem> pData)
{
  pItem->OnData(std::move(pData));
}

IProviderReactor::IProviderReactor(std::shared_ptr<IProvider> pProvider) : m_pProvider(std::move(pProvider))
{
  // Uses the member, since the parameter has been moved from and is null by now.
  m_pProvider->m_reactors.push_back(this);
}

IProviderReactor::~IProviderReactor()
{
  // m_pProvider is released only after this body, so the list still exists even when this reactor
  // is the provider's last owner.
  RemoveFirst(m_pProvider->m_reactors, this);
}

void IProviderReactor::OnStorageList(const Items&) {}
void IProviderReactor::OnLocation(const Items&) {}
void IProviderReactor::OnLocationList(const Items&, IProvider::ListType) {}
void IProviderReactor::OnUpload(std::shared_ptr<IItem>) {}

const std::shared_ptr<IProvider>& IProviderReactor::GetProvider() const
{
  return m_pProvider;
}

namespace UI
{
IDialog::~IDialog() = default;

bool IDialog::IsEnabled()
{
  CWySettingsStore* pStore = WyCurrentSettingsStore();
  if (!pStore || !pStore->has(s_sGroupName, s_sVarName))
    return true;
  const OdResBufPtr pValue = pStore->get(s_sGroupName, s_sVarName, 1);
  // Only a 32-bit integer 0 switches the dialog off; a missing value or one of another type counts
  // as on.
  return pValue.isNull() || pValue->restype() != OdResBuf::kRtInt32 || pValue->getInt32() != 0;
}

void IDialog::SetEnabled(bool enabled)
{
  // Without a current store nothing is written, and IsEnabled goes on answering true.
  if (CWySettingsStore* pStore = WyCurrentSettingsStore())
    WySetInt32Setting(*pStore, s_sGroupName, s_sVarName, enabled ? 1 : 0);
}

IPreview::~IPreview() = default;

IDialogFactory::IDialogFactory()
{
  s_apDialoFactories().push_back(this);
}

IDialogFactory::~IDialogFactory()
{
  RemoveFirst(s_apDialoFactories(), this);
}

std::shared_ptr<IDialog> IDialogFactory::Create()
{
  return FirstAnswer(s_apDialoFactories(), [](IDialogFactory& factory) { return factory.NewDialog(); });
}

IPreviewFactory::IPreviewFactory()
{
  s_apPreviewFactories().push_back(this);
}

IPreviewFactory::~IPreviewFactory()
{
  RemoveFirst(s_apPreviewFactories(), this);
}

std::shared_ptr<IPreview> IPreviewFactory::Create()
{
  return FirstAnswer(s_apPreviewFactories(), [](IPreviewFactory& factory) { return factory.NewPreview(); });
}
} // namespace UI
} // namespace WyCommonFile
