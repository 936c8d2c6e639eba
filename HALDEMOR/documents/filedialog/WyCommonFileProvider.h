// The storages behind the common file dialog: factories that recognise the
// items of one kind of storage and make its provider, the providers that
// carry out the item requests, their reactors, and the registries of the
// dialog and preview factories. Factories register themselves for as long
// as they exist; the newest one that recognises an item serves it.
//
// ReservedNN keeps slot NN of an operation that only the application uses.
// Everything runs on the GUI thread.
#pragma once
#include <memory>

#include <QtGui/QImage>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"
#include "documents/filedialog/WyCommonFileItem.h"

class CWyDatabase;

namespace WyCommonFile
{
class IProvider;
class IProviderReactor;

class HALDEMOR_EXPORT IFactory
{
public:
  IFactory();
  IFactory(const IFactory&) = delete;
  IFactory& operator=(const IFactory&) = delete;
  virtual ~IFactory();

  // The item of the entry, or null when this storage does not know it.
  virtual std::shared_ptr<IItem> NewItem(const CWyString& id, int type) = 0;
  virtual std::shared_ptr<IItem> NewItem(const CWyDatabase* pDatabase) = 0;
  virtual std::shared_ptr<IProvider> NewProvider() = 0;

  // The first item that a factory makes, newest factory first; else null.
  static std::shared_ptr<IItem> CreateItem(const CWyString& id, int type);
  static std::shared_ptr<IItem> CreateItem(const CWyDatabase* pDatabase);
  // The provider of the newest factory that recognises the item, made and
  // initialised once on the first lookup; null when none does.
  static std::shared_ptr<IProvider> GetProvider(IItem& item);
  // A new provider of each factory, oldest first; null where one makes none.
  static std::vector<std::shared_ptr<IProvider>> CreateProviders();

private:
  std::shared_ptr<IProvider> m_pProvider;
};

class HALDEMOR_EXPORT IProvider
{
public:
  // The application's.
  enum ListType : int
  {
  };

  IProvider();
  IProvider(const IProvider&) = delete;
  IProvider& operator=(const IProvider&) = delete;
  virtual ~IProvider();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  // Called once, when a factory has made the provider for a lookup.
  virtual bool Initialize();
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  virtual bool Manage() const;
  // True when the request is accepted; its result comes later through the
  // On… operations below.
  virtual bool RequestAccessName(std::shared_ptr<IItem> pItem) = 0;
  virtual bool RequestPreview(std::shared_ptr<IItem> pItem, int width, int height) = 0;
  virtual bool RequestVersions(std::shared_ptr<IItem> pItem) = 0;
  virtual bool RequestDeleteVersion(std::shared_ptr<IItem> pItem) = 0;
  virtual bool RequestPromoteVersion(std::shared_ptr<IItem> pItem) = 0;
  virtual bool RequestOpenFile(std::shared_ptr<IItem> pItem) = 0;
  virtual bool RequestData(std::shared_ptr<IItem> pItem) = 0;

  // To every reactor of the provider, in order of registration.
  void OnStorageList(const Items& items);
  void OnLocation(const Items& items);
  void OnLocationList(const Items& items, ListType type);
  void OnUpload(std::shared_ptr<IItem> pItem);

  // To the item's result operation of the same name.
  void OnProgress(std::shared_ptr<IItem> pItem, int progress);
  void OnAccessName(std::shared_ptr<IItem> pItem, const CWyString& accessName);
  void OnPreview(std::shared_ptr<IItem> pItem, const QImage& preview);
  void OnVersions(std::shared_ptr<IItem> pItem, const Items& versions);
  void OnDeleteVersion(std::shared_ptr<IItem> pItem, bool success);
  void OnPromoteVersion(std::shared_ptr<IItem> pItem, bool success);
  void OnData(std::shared_ptr<IItem> pItem, std::shared_ptr<IItem> pData);

private:
  friend class IProviderReactor;
  template <class Notify>
  void NotifyReactors(Notify notify);

  std::vector<IProviderReactor*> m_reactors;
};

// Keeps its provider alive and hears of its lists for as long as it exists.
class HALDEMOR_EXPORT IProviderReactor
{
public:
  // The provider must not be null.
  explicit IProviderReactor(std::shared_ptr<IProvider> pProvider);
  IProviderReactor(const IProviderReactor&) = delete;
  IProviderReactor& operator=(const IProviderReactor&) = delete;
  virtual ~IProviderReactor();

  virtual void OnStorageList(const Items& items);
  virtual void OnLocation(const Items& items);
  virtual void OnLocationList(const Items& items, IProvider::ListType type);
  virtual void OnUpload(std::shared_ptr<IItem> pItem);

  const std::shared_ptr<IProvider>& GetProvider() const;

private:
  std::shared_ptr<IProvider> m_pProvider;
};

namespace UI
{
class HALDEMOR_EXPORT IDialog
{
public:
  virtual ~IDialog();
  WY_RESERVED_SLOT(01)

  // The user's switch "commonfiledialog" / "enabled" of the current profile:
  // on unless the integer 0 is stored.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

class HALDEMOR_EXPORT IPreview
{
public:
  virtual ~IPreview();
  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
};

class HALDEMOR_EXPORT IDialogFactory
{
public:
  IDialogFactory();
  IDialogFactory(const IDialogFactory&) = delete;
  IDialogFactory& operator=(const IDialogFactory&) = delete;
  virtual ~IDialogFactory();

  virtual std::shared_ptr<IDialog> NewDialog() = 0;
  // The first dialog that a factory makes, newest first; else null.
  static std::shared_ptr<IDialog> Create();
};

class HALDEMOR_EXPORT IPreviewFactory
{
public:
  IPreviewFactory();
  IPreviewFactory(const IPreviewFactory&) = delete;
  IPreviewFactory& operator=(const IPreviewFactory&) = delete;
  virtual ~IPreviewFactory();

  virtual std::shared_ptr<IPreview> NewPreview() = 0;
  // The first preview that a factory makes, newest first; else null.
  static std::shared_ptr<IPreview> Create();
};
} // namespace UI
} // namespace WyCommonFile
