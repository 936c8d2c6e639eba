// The entries of the common file dialog and the reactors that wait for what
// their providers deliver. The application derives its items from IItem and
// keeps them in shared pointers; each request goes to the provider that the
// factories find for the item (documents/filedialog/WyCommonFileProvider.h),
// which answers later through the item's result operations.
//
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"

class CWyDatabase;

namespace WyCommonFile
{
class IItem;
class IItemImpl;
class IItemReactor;

typedef std::vector<std::shared_ptr<IItem>> Items;

class HALDEMOR_EXPORT IItem : public std::enable_shared_from_this<IItem>
{
public:
  // Other values are the application's.
  enum Type : int
  {
    kFolder = 2,
    kFile = 3,
    kVersion = 5
  };

  // A null icon gets the default icon of the type (folder, drawing file or
  // file); backslashes of the full name become slashes.
  IItem(int type, const CWyString& id, const CWyString& fullName, const CWyString& prettyName,
        const CWyString& owner, const QIcon& icon, const QDateTime& date, const unsigned long& size,
        const QMap<QString, QVariant>& data);
  // Copies the entry and its cached results; the copy waits for nothing, so
  // no reactor of the original is ever notified through it.
  IItem(const IItem& other);
  IItem& operator=(const IItem&) = delete;
  virtual ~IItem();

  // A file whose full name is a drawing name.
  virtual bool IsDrawing() const;
  // The pretty name; for a version its date in the system's short format
  // first.
  virtual CWyString GetDisplayName() const;
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  // A new item, owned by the caller, that equals this one.
  virtual IItem* Clone() const = 0;

  // What the registered factories make (null when none recognises it).
  static std::shared_ptr<IItem> CreateItem(const CWyString& id, Type type);
  static std::shared_ptr<IItem> CreateItem(const CWyDatabase* pDatabase);
  // "cloud://".
  static const CWyString& GetCloudIdPrefix();
  // Ends, in lower case, with .dwg, .dxf, .dwf, .dws, .dwt or .zor.
  static bool IsDrawingName(const CWyString& name);

  Type GetType() const;
  const CWyString& GetId() const;
  const CWyString& GetFullName() const;
  const CWyString& GetPrettyName() const;
  const CWyString& GetOwner() const;
  const QIcon& GetIcon() const;
  const QDateTime& GetDate() const;
  unsigned long GetSize() const;
  const QMap<QString, QVariant>& GetData() const;
  const CWyString& GetAccessName() const;
  const QImage& GetPreview() const;
  const Items& GetVersions() const;
  int GetProgress() const;
  // A file's pretty name after its last dot; empty otherwise.
  CWyString GetExtension() const;

  // Same type and id; versions also the same date.
  bool operator==(const IItem& other) const;
  bool operator!=(const IItem& other) const;

  // Takes the entry data (not type, id, results or reactors) of an item with
  // the same id; any other item changes nothing.
  void SetData(std::shared_ptr<IItem> pOther);
  std::shared_ptr<IItem> GetSharedCopy() const;

  // Requests: true when the reactor will be notified. A cached value is not
  // asked for again unless forced; a reactor joins a request in flight
  // without asking the provider again. All throw std::bad_weak_ptr on an
  // item that no shared pointer owns.
  bool RequestAccessName(IItemReactor* pReactor, bool force);
  // The size is passed through to the provider.
  bool RequestPreview(IItemReactor* pReactor, int width, int height, bool force);
  bool RequestVersions(IItemReactor* pReactor, bool force);
  bool RequestDeleteVersion(IItemReactor* pReactor);
  bool RequestPromoteVersion(IItemReactor* pReactor);
  // Skipped unless forced once the versions came; a null reactor asks the
  // provider without waiting for the answer.
  bool RequestData(IItemReactor* pReactor, bool force);
  // The provider's answer; false without one.
  bool RequestOpenFile();

  // Results, usually forwarded by the provider: store the value, then notify
  // each waiting reactor once, in order of registration.
  void OnAccessName(const CWyString& accessName);
  void OnPreview(const QImage& preview);
  void OnVersions(const Items& versions);
  void OnDeleteVersion(bool success);
  void OnPromoteVersion(bool success);
  void OnData(std::shared_ptr<IItem> pData);
  // Every waiting reactor hears of it and keeps waiting.
  void OnProgress(int progress);

private:
  friend class IItemImpl;
  friend class IItemReactor;
  std::unique_ptr<IItemImpl> m_pImpl;
};

// Receives the results of the requests it was passed to. It may be destroyed
// while requests are pending: it then leaves every item it waits on.
class HALDEMOR_EXPORT IItemReactor
{
public:
  IItemReactor();
  IItemReactor(const IItemReactor&) = delete;
  IItemReactor& operator=(const IItemReactor&) = delete;
  virtual ~IItemReactor();

  virtual void OnProgress(std::shared_ptr<IItem> pItem);
  virtual void OnAccessName(std::shared_ptr<IItem> pItem);
  virtual void OnPreview(std::shared_ptr<IItem> pItem);
  virtual void OnVersions(std::shared_ptr<IItem> pItem);
  virtual void OnDelete(std::shared_ptr<IItem> pItem, bool success);
  virtual void OnPromote(std::shared_ptr<IItem> pItem, bool success);
  virtual void OnData(std::shared_ptr<IItem> pItem, bool success);

private:
  friend class IItemImpl;
  // One entry per registration.
  std::vector<std::weak_ptr<IItem>> m_items;
};

// A reactor to wait on for an access name, a preview or the versions.
class HALDEMOR_EXPORT IWaitItemReactor : public IItemReactor
{
public:
  // How a wait ended.
  enum WaitResult
  {
    kNotified = 0,
    kTimedOut = 1,
    kCancelled = 2
  };

  static std::unique_ptr<IWaitItemReactor> Create();

  // The argument; when true and nothing came yet, first runs an event loop
  // without user input until a notification comes. That wait ends after
  // kDefaultTimeoutMs or when cancelled, and then gives false: no value came.
  virtual bool Wait(bool wait) = 0;
  // The same wait with a limit in milliseconds (negative: none).
  virtual WaitResult WaitFor(int timeoutMs) = 0;
  // Ends a running wait, or the next one, without a notification.
  virtual void Cancel() = 0;

  static constexpr int kDefaultTimeoutMs = 60000;
};
} // namespace WyCommonFile
