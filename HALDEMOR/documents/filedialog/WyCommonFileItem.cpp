/*
 * Carries requests for an item's data to its provider and the answers back to the waiting
 * reactors. A request registers the reactor and calls the provider; the matching On... method
 * stores the answer, then takes each waiting reactor off the list and notifies it. Item and
 * reactor know each other: the item holds plain pointers to its reactors, the reactor weak
 * pointers to its items, and a dying reactor uses these to withdraw. Items must be owned by a
 * shared_ptr before any request or answer. Nothing here locks, so an item and its reactors belong
 * on one thread.
 */
#include "documents/filedialog/WyCommonFileItem.h"

#include <algorithm>
#include <functional>

#include <QtCore/QEventLoop>
#include <QtCore/QLocale>
#include <QtCore/QTimer>

#include "documents/WyHostAppServices.h"
#include "views/ui/WyUtilsViews.h"
#include "documents/filedialog/WyCommonFileProvider.h"
#include "services/accessors/WySystemServices.h"

namespace WyCommonFile
{
// Holds an item's values, cached answers and waiting reactors. The request helpers are static and
// take the IItem, because they need its shared pointer as well as this state.
class IItemImpl
{
public:
  enum RequestType
  {
    kAccessName = 0,
    kPreview = 1,
    kVersions = 2,
    kDeleteVersion = 3,
    kPromoteVersion = 4,
    kData = 5
  };
  // Must stay one above the last request type: LeaveAll counts up to it, and a type left out would
  // keep pointers to destroyed reactors.
  static constexpr int kRequestTypes = 6;

  typedef std::function<bool(IProvider&, std::shared_ptr<IItem>)> ProviderCall;
  typedef std::function<void(IItemReactor&, std::shared_ptr<IItem>)> Notification;

  // The full name is stored with forward slashes, so dir\plan.dwg becomes dir/plan.dwg.
  IItemImpl(IItem::Type type, const CWyString& id, const CWyString& fullName, const CWyString& prettyName,
            const CWyString& owner, const QIcon& icon, const QDateTime& date, unsigned long size,
            const QMap<QString, QVariant>& data)
    : m_type(type), m_id(id), m_fullName(QString(fullName).replace(QLatin1Char('\\'), QLatin1Char('/'))), m_prettyName(prettyName),
      m_owner(owner), m_icon(icon), m_date(date), m_size(size), m_data(data)
  {
  }

  // Everything but the reactors: they wait on the original only.
  IItemImpl(const IItemImpl& other)
    : m_type(other.m_type), m_id(other.m_id), m_fullName(other.m_fullName),
      m_prettyName(other.m_prettyName), m_owner(other.m_owner), m_icon(other.m_icon),
      m_date(other.m_date), m_size(other.m_size), m_data(other.m_data),
      m_bAccessNameValid(other.m_bAccessNameValid), m_accessName(other.m_accessName),
      m_bPreviewValid(other.m_bPreviewValid), m_preview(other.m_preview),
      m_bVersionsValid(other.m_bVersionsValid), m_versions(other.m_versions),
      m_progress(other.m_progress)
  {
  }

  // The steps every request shares; pCached is the flag that makes an
  // unforced request unnecessary (null: always asked).
  static bool Request(IItem& item, IItemReactor* pReactor, RequestType type, const bool* pCached,
                      bool force, const ProviderCall& call);
  static void Register(IItem& item, IItemReactor* pReactor, RequestType type);
  static void Unregister(IItem& item, IItemReactor* pReactor, RequestType type);
  // Notifies the reactors waiting for the type, each once, first come first.
  static void Deliver(IItem& item, RequestType type, const Notification& notify);
  static void LeaveAll(IItem& item, IItemReactor* pReactor);
  void SetData(const IItem& other);

  IItem::Type m_type;
  // Identity of the item: SetData on IItem accepts values only from an item with the same id.
  CWyString m_id;
  CWyString m_fullName;
  CWyString m_prettyName;
  CWyString m_owner;
  QIcon m_icon;
  QDateTime m_date;
  unsigned long m_size;
  QMap<QString, QVariant> m_data;
  // Set with the first answer and not cleared afterwards; from then on an unforced request returns
  // false and the caller reads the stored value. The preview and versions flags work the same way.
  bool m_bAccessNameValid = false;
  CWyString m_accessName;
  bool m_bPreviewValid = false;
  QImage m_preview;
  bool m_bVersionsValid = false;
  Items m_versions;
  // Stays -1 until the first OnProgress.
  int m_progress = -1;
  // Reactors waiting per request type, in order of arrival and without duplicates. The pointers
  // are not owned; the reactor's destructor removes them. A list that is not empty means that a
  // request of this type is under way.
  std::map<RequestType, std::vector<IItemReactor*>> m_reactors;
};

namespace
{
// Bit of the host's interface flags for the dark user-interface style.
const OdUInt32 kDarkStyleFlag = 0x200000;
const int kDefaultIconSize = 16;

bool IsDarkStyle()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && (pHost->GetInterfaceFlags() & kDarkStyleFlag);
}

// Types other than folder, file and version get a null icon. Files and versions are told apart as
// drawings by the suffix of the pretty name.
QIcon DefaultIcon(int type, const CWyString& prettyName)
{
  const char* file = nullptr;
  if (type == IItem::kFolder)
    file = "folder.svg";
  else if (type == IItem::kFile || type == IItem::kVersion)
    file = IItem::IsDrawingName(prettyName) ? "cad-file.svg" : "file.svg";
  if (!file)
    return QIcon();
  const QString folder = IsDarkStyle() ? QStringLiteral(":/cloudstorage/NortaneDarkStyle/")
                                       : QStringLiteral(":/cloudstorage/");
  return CWyUtilsViews::LoadIconFromResource(folder + QLatin1String(file), kDefaultIconSize, false);
}

bool Contains(const std::vector<IItemReactor*>& reactors, const IItemReactor* pReactor)
{
  return std::find(reactors.begin(), reactors.end(), pReactor) != reactors.end();
}
} // namespace

// False means that there is nothing to wait for: the answer is cached, there is no provider, or
// the provider declined. A caller that gets false without force should therefore look at the
// stored value.
bool IItemImpl::Request(IItem& item, IItemReactor* pReactor, RequestType type, const bool* pCached,
                        bool force, const ProviderCall& call)
{
  // Throws std::bad_weak_ptr for an item that no shared_ptr owns, and otherwise keeps the item
  // alive through the provider call.
  std::shared_ptr<IItem> pSelf = item.shared_from_this();
  if (pCached && *pCached && !force)
    return false;
  const std::shared_ptr<IProvider> pProvider = IFactory::GetProvider(item);
  if (!pProvider)
    return false;
  // Data may be requested without a reactor, since OnData stores it in the item anyway; for the
  // other types a reactor is required.
  if (!pReactor && type == kData)
    return call(*pProvider, pSelf);
  if (!pReactor)
    return false;
  // Must be read before Register, which would make the list non-empty every time.
  const bool inFlight = !item.m_pImpl->m_reactors[type].empty();
  Register(item, pReactor, type);
  // Joins the request under way: the provider is not called again, not even with force, and one
  // answer serves all the reactors.
  if (inFlight)
    return true;
  // Registration comes first because the provider may answer within this call, and Deliver reaches
  // only reactors already on the list.
  if (call(*pProvider, pSelf))
    return true;
  // The provider may have answered, or the reactor gone, meanwhile.
  if (Contains(item.m_pImpl->m_reactors[type], pReactor))
    Unregister(item, pReactor, type);
  return false;
}

void IItemImpl::Register(IItem& item, IItemReactor* pReactor, RequestType type)
{
  std::vector<IItemReactor*>& reactors = item.m_pImpl->m_reactors[type];
  // Returning here keeps both sides in step: one list entry in the item goes with one weak pointer
  // in the reactor.
  if (Contains(reactors, pReactor))
    return;
  reactors.push_back(pReactor);
  // One entry per request type, so a reactor waiting for the preview and the versions of an item
  // holds two entries for it.
  pReactor->m_items.push_back(item.weak_from_this());
}

// Removes one entry on each side. The reactor's entry goes even when the reactor was not listed
// for this type, so callers check Contains first, take the reactor from the list itself, or leave
// every type at once.
void IItemImpl::Unregister(IItem& item, IItemReactor* pReactor, RequestType type)
{
  std::vector<IItemReactor*>& reactors = item.m_pImpl->m_reactors[type];
  const auto found = std::find(reactors.begin(), reactors.end(), pReactor);
  if (found != reactors.end())
    reactors.erase(found);
  std::vector<std::weak_ptr<IItem>>& items = pReactor->m_items;
  // Entries of destroyed items are dropped on this occasion, as nothing else would remove them
  // while the reactor lives.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const std::weak_ptr<IItem>& pItem) { return pItem.expired(); }),
              items.end());
  const auto mine = std::find_if(items.begin(), items.end(), [&item](const std::weak_ptr<IItem>& pItem) {
    return pItem.lock().get() == &item;
  });
  if (mine != items.end())
    items.erase(mine);
}

void IItemImpl::Deliver(IItem& item, RequestType type, const Notification& notify)
{
  // Keeps the item alive while a reactor drops its last pointer to it.
  std::shared_ptr<IItem> pSelf = item.shared_from_this();
  // References into a std::map survive insertions, so this one stays valid when a callback
  // registers for another type.
  std::vector<IItemReactor*>& reactors = item.m_pImpl->m_reactors[type];
  while (!reactors.empty())
  {
    // Starts again from the front each time, because a callback may destroy other waiting reactors
    // and shorten the list.
    IItemReactor* pReactor = reactors.front();
    // Has to come before the notification: the reactor may delete itself in it and must not be
    // touched afterwards.
    Unregister(item, pReactor, type);
    notify(*pReactor, pSelf);
  }
}

void IItemImpl::LeaveAll(IItem& item, IItemReactor* pReactor)
{
  for (int type = 0; type < kRequestTypes; ++type)
    Unregister(item, pReactor, static_cast<RequestType>(type));
}

// Leaves type, id, cached answers, progress and waiting reactors alone, so requests under way are
// still answered.
void IItemImpl::SetData(const IItem& other)
{
  const IItemImpl& from = *other.m_pImpl;
  m_fullName = from.m_fullName;
  m_prettyName = from.m_prettyName;
  m_owner = from.m_owner;
  m_icon = from.m_icon;
  m_date = from.m_date;
  m_size = from.m_size;
  m_data = from.m_data;
}

// The icon is filled in only when the caller passes a null one, from the type and the pretty name.
IItem::IItem(int type, const CWyString& id, const CWyString& fullName, const CWyString& prettyName,
             const CWyString& owner, const QIcon& icon, const QDateTime& date, const unsigned long& size,
             const QMap<QString, QVariant>& data)
  : m_pImpl(std::make_unique<IItemImpl>(static_cast<Type>(type), id, fullName, prettyName, owner,
                                        icon.isNull() ? DefaultIcon(type, prettyName) : icon, date, size,
                                        data))
{
}

// Copying enable_shared_from_this does not share ownership, so the copy needs a shared_ptr of its
// own before it can make requests.
IItem::IItem(const IItem& other)
  : std::enable_shared_from_this<IItem>(other), m_pImpl(std::make_unique<IItemImpl>(*other.m_pImpl))
{
}

// Defaulted here because unique_ptr needs the complete IItemImpl to delete it.
IItem::~IItem() = default;

bool IItem::IsDrawing() const
{
  // Goes by the full name, and a version is not a drawing here whatever its suffix.
  return m_pImpl->m_type == kFile && IsDrawingName(m_pImpl->m_fullName);
}

CWyString IItem::GetDisplayName() const
{
  if (m_pImpl->m_type != kVersion)
    return m_pImpl->m_prettyName;
  // A version is shown as its date in the system's short format, a space and the pretty name.
  const QString date = QLocale::system().toString(m_pImpl->m_date.date(), QLocale::ShortFormat);
  return CWyString(date + QLatin1Char(' ') + static_cast<const QString&>(m_pImpl->m_prettyName));
}

std::shared_ptr<IItem> IItem::CreateItem(const CWyString& id, Type type)
{
  return IFactory::CreateItem(id, type);
}

std::shared_ptr<IItem> IItem::CreateItem(const CWyDatabase* pDatabase)
{
  return IFactory::CreateItem(pDatabase);
}

const CWyString& IItem::GetCloudIdPrefix()
{
  static const CWyString strPrefix(L"cloud://");
  return strPrefix;
}

bool IItem::IsDrawingName(const CWyString& name)
{
  static const char* const kSuffixes[] = {".dwg", ".dxf", ".dwf", ".dws", ".dwt", ".zor"};
  // Lowering the name first makes the test ignore case: "Plan.DWG" counts as a drawing.
  const QString lower = static_cast<const QString&>(name).toLower();
  return std::any_of(std::begin(kSuffixes), std::end(kSuffixes),
                     [&lower](const char* suffix) { return lower.endsWith(QLatin1String(suffix)); });
}

IItem::Type IItem::GetType() const
{
  return m_pImpl->m_type;
}

const CWyString& IItem::GetId() const
{
  return m_pImpl->m_id;
}

const CWyString& IItem::GetFullName() const
{
  return m_pImpl->m_fullName;
}

const CWyString& IItem::GetPrettyName() const
{
  return m_pImpl->m_prettyName;
}

const CWyString& IItem::GetOwner() const
{
  return m_pImpl->m_owner;
}

const QIcon& IItem::GetIcon() const
{
  return m_pImpl->m_icon;
}

const QDateTime& IItem::GetDate() const
{
  return m_pImpl->m_date;
}

unsigned long IItem::GetSize() const
{
  return m_pImpl->m_size;
}

const QMap<QString, QVariant>& IItem::GetData() const
{
  return m_pImpl->m_data;
}

const CWyString& IItem::GetAccessName() const
{
  return m_pImpl->m_accessName;
}

const QImage& IItem::GetPreview() const
{
  return m_pImpl->m_preview;
}

const Items& IItem::GetVersions() const
{
  return m_pImpl->m_versions;
}

int IItem::GetProgress() const
{
  return m_pImpl->m_progress;
}

CWyString IItem::GetExtension() const
{
  const QString& name = m_pImpl->m_prettyName;
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  // Only files have an extension, returned without its dot: "plan.v2.dwg" gives "dwg", and "plan."
  // gives an empty string.
  if (m_pImpl->m_type != kFile || dot < 0)
    return CWyString();
  return CWyString(name.mid(dot + 1));
}

bool IItem::operator==(const IItem& other) const
{
  const IItemImpl& a = *m_pImpl;
  const IItemImpl& b = *other.m_pImpl;
  // Two versions with the same id are still different when their dates differ; for other types the
  // date does not matter.
  return a.m_type == b.m_type && a.m_id.compare(b.m_id) == 0 &&
         (a.m_type != kVersion || a.m_date == b.m_date);
}

bool IItem::operator!=(const IItem& other) const
{
  return !(*this == other);
}

void IItem::SetData(std::shared_ptr<IItem> pOther)
{
  // A null pointer or an item with another id is ignored without notice.
  if (pOther && pOther->GetId().compare(m_pImpl->m_id) == 0)
    m_pImpl->SetData(*pOther);
}

std::shared_ptr<IItem> IItem::GetSharedCopy() const
{
  // The new shared_ptr takes ownership of the clone, which starts with no reactors waiting on it.
  return std::shared_ptr<IItem>(Clone());
}

bool IItem::RequestAccessName(IItemReactor* pReactor, bool force)
{
  return IItemImpl::Request(*this, pReactor, IItemImpl::kAccessName, &m_pImpl->m_bAccessNameValid, force,
                            [](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestAccessName(std::move(pItem));
                            });
}

bool IItem::RequestPreview(IItemReactor* pReactor, int width, int height, bool force)
{
  // The size is not part of the cache test: once a preview is held, only force asks for one in
  // another size.
  return IItemImpl::Request(*this, pReactor, IItemImpl::kPreview, &m_pImpl->m_bPreviewValid, force,
                            [width, height](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestPreview(std::move(pItem), width, height);
                            });
}

bool IItem::RequestVersions(IItemReactor* pReactor, bool force)
{
  return IItemImpl::Request(*this, pReactor, IItemImpl::kVersions, &m_pImpl->m_bVersionsValid, force,
                            [](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestVersions(std::move(pItem));
                            });
}

bool IItem::RequestDeleteVersion(IItemReactor* pReactor)
{
  // With no cache flag, each call reaches the provider unless a deletion is already under way for
  // this item.
  return IItemImpl::Request(*this, pReactor, IItemImpl::kDeleteVersion, nullptr, false,
                            [](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestDeleteVersion(std::move(pItem));
                            });
}

bool IItem::RequestPromoteVersion(IItemReactor* pReactor)
{
  return IItemImpl::Request(*this, pReactor, IItemImpl::kPromoteVersion, nullptr, false,
                            [](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestPromoteVersion(std::move(pItem));
                            });
}

bool IItem::RequestData(IItemReactor* pReactor, bool force)
{
  // There is no flag of its own: the versions bring the data along.
  return IItemImpl::Request(*this, pReactor, IItemImpl::kData, &m_pImpl->m_bVersionsValid, force,
                            [](IProvider& provider, std::shared_ptr<IItem> pItem) {
                              return provider.RequestData(std::move(pItem));
                            });
}

bool IItem::RequestOpenFile()
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  const std::shared_ptr<IProvider> pProvider = IFactory::GetProvider(*this);
  // No reactor is involved: the result is just the provider's reply, or false without a provider.
  return pProvider && pProvider->RequestOpenFile(pSelf);
}

void IItem::OnAccessName(const CWyString& accessName)
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  // Value and flag are stored before delivery, so that a reactor finds the new value through the
  // item's getter.
  m_pImpl->m_accessName = accessName;
  m_pImpl->m_bAccessNameValid = true;
  IItemImpl::Deliver(*this, IItemImpl::kAccessName,
                     [](IItemReactor& reactor, std::shared_ptr<IItem> pItem) { reactor.OnAccessName(pItem); });
}

void IItem::OnPreview(const QImage& preview)
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  m_pImpl->m_preview = preview;
  m_pImpl->m_bPreviewValid = true;
  IItemImpl::Deliver(*this, IItemImpl::kPreview,
                     [](IItemReactor& reactor, std::shared_ptr<IItem> pItem) { reactor.OnPreview(pItem); });
}

void IItem::OnVersions(const Items& versions)
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  // The caller may pass back the very list that GetVersions returned; copying it onto itself is
  // skipped.
  if (&versions != &m_pImpl->m_versions)
    m_pImpl->m_versions = versions;
  m_pImpl->m_bVersionsValid = true;
  IItemImpl::Deliver(*this, IItemImpl::kVersions,
                     [](IItemReactor& reactor, std::shared_ptr<IItem> pItem) { reactor.OnVersions(pItem); });
}

void IItem::OnDeleteVersion(bool success)
{
  // Only reports the outcome: the cached versions stay as they are until the next OnVersions.
  IItemImpl::Deliver(*this, IItemImpl::kDeleteVersion,
                     [success](IItemReactor& reactor, std::shared_ptr<IItem> pItem) {
                       reactor.OnDelete(pItem, success);
                     });
}

void IItem::OnPromoteVersion(bool success)
{
  IItemImpl::Deliver(*this, IItemImpl::kPromoteVersion,
                     [success](IItemReactor& reactor, std::shared_ptr<IItem> pItem) {
                       reactor.OnPromote(pItem, success);
                     });
}

void IItem::OnData(std::shared_ptr<IItem> pData)
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  // Sets no cache flag, so RequestData goes on asking the provider until OnVersions has been
  // called.
  SetData(std::move(pData));
  IItemImpl::Deliver(*this, IItemImpl::kData, [](IItemReactor& reactor, std::shared_ptr<IItem> pItem) {
    reactor.OnData(pItem, true);
  });
}

void IItem::OnProgress(int progress)
{
  std::shared_ptr<IItem> pSelf = shared_from_this();
  m_pImpl->m_progress = progress;
  // A reactor may go while hearing of it: each one is asked for only while
  // it still waits.
  std::vector<std::pair<IItemImpl::RequestType, IItemReactor*>> waiting;
  // Collected first, because callbacks can change the lists. A reactor waiting for two types is in
  // here twice and is told twice.
  for (const auto& [type, reactors] : m_pImpl->m_reactors)
    for (IItemReactor* pReactor : reactors)
      waiting.emplace_back(type, pReactor);
  for (const auto& [type, pReactor] : waiting)
    if (Contains(m_pImpl->m_reactors[type], pReactor))
      pReactor->OnProgress(pSelf);
}

IItemReactor::IItemReactor() = default;

IItemReactor::~IItemReactor()
{
  // A copy is needed because LeaveAll erases entries from m_items during the loop.
  const std::vector<std::weak_ptr<IItem>> items = m_items;
  for (const std::weak_ptr<IItem>& pWeak : items)
    if (const std::shared_ptr<IItem> pItem = pWeak.lock())
      IItemImpl::LeaveAll(*pItem, this);
}

// These defaults do nothing, so a reactor overrides just the notifications it wants.
void IItemReactor::OnProgress(std::shared_ptr<IItem>) {}
void IItemReactor::OnAccessName(std::shared_ptr<IItem>) {}
void IItemReactor::OnPreview(std::shared_ptr<IItem>) {}
void IItemReactor::OnVersions(std::shared_ptr<IItem>) {}
void IItemReactor::OnDelete(std::shared_ptr<IItem>, bool) {}
void IItemReactor::OnPromote(std::shared_ptr<IItem>, bool) {}
void IItemReactor::OnData(std::shared_ptr<IItem>, bool) {}

namespace
{
// Waits in a nested event loop that leaves user input queued.
class CWaitItemReactor : public IWaitItemReactor
{
public:
  // Only the access name, the preview and the versions end a wait.
  void OnAccessName(std::shared_ptr<IItem>) override { Done(); }
  void OnPreview(std::shared_ptr<IItem>) override { Done(); }
  void OnVersions(std::shared_ptr<IItem>) override { Done(); }

  // Wait(false) returns false at once without entering the loop; Wait(true) is also false after a
  // timeout or a cancellation.
  bool Wait(bool wait) override { return wait && WaitFor(kDefaultTimeoutMs) == kNotified; }

  WaitResult WaitFor(int timeoutMs) override
  {
    // The answer may have come during the request, before any wait. The loop is then skipped, as
    // an exit sent before exec has no effect and the wait would run to its timeout.
    if (!m_bDone && !m_bCancelled)
    {
      QTimer timer;
      timer.setSingleShot(true);
      QObject::connect(&timer, &QTimer::timeout, &m_loop, [this] { m_loop.exit(); });
      // A negative timeout starts no timer, so only an answer or Cancel ends the wait.
      if (timeoutMs >= 0)
        timer.start(timeoutMs);
      m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool cancelled = m_bCancelled;
    // A cancellation is used up by one wait, and a later WaitFor waits again.
    m_bCancelled = false;
    // An answer wins over a cancellation when both arrived.
    if (m_bDone)
      return kNotified;
    return cancelled ? kCancelled : kTimedOut;
  }

  void Cancel() override
  {
    m_bCancelled = true;
    m_loop.exit();
  }

private:
  void Done()
  {
    m_bDone = true;
    m_loop.exit();
  }

  QEventLoop m_loop;
  // Not reset, so one object serves one answer; every later WaitFor returns kNotified at once.
  bool m_bDone = false;
  bool m_bCancelled = false;
};
} // namespace

std::unique_ptr<IWaitItemReactor> IWaitItemReactor::Create()
{
  return std::make_unique<CWaitItemReactor>();
}
} // namespace WyCommonFile
