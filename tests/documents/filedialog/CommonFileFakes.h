// Items, a provider, a factory and a reactor of the common file dialog that
// record what the library asks of them.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/filedialog/WyCommonFileItem.h"
#include "documents/filedialog/WyCommonFileProvider.h"

namespace CommonFileFakes
{
using namespace WyCommonFile;

class TestItem : public IItem
{
public:
  // The strings are read as UTF-8. With the default null icon the base class chooses one from the
  // type and name; an icon passed in is kept.
  TestItem(int type, const char* id, const char* fullName = "", const char* prettyName = "",
           const QDateTime& date = QDateTime(), const QIcon& icon = QIcon())
    : IItem(type, CWyString::from_utf8_str(id), CWyString::from_utf8_str(fullName),
            CWyString::from_utf8_str(prettyName), CWyString(), icon, date, 0, QMap<QString, QVariant>())
  {
  }
  // The new object belongs to the caller. It is built by the copy constructor, so whatever copying
  // an IItem leaves out is missing here too.
  IItem* Clone() const override { return new TestItem(*this); }
};

// Items must be owned by a shared pointer before they can make requests or receive results; on a
// plain object those calls throw std::bad_weak_ptr.
inline std::shared_ptr<IItem> makeItem(int type, const char* id, const char* fullName = "",
                                       const char* prettyName = "", const QDateTime& date = QDateTime())
{
  return std::make_shared<TestItem>(type, id, fullName, prettyName, date);
}

// Keeps every request as "<operation> <item id>" and answers m_bAccept.
class RecordingProvider : public IProvider
{
public:
  bool Initialize() override
  {
    // Counted so that tests can check that a provider is initialised once, however many lookups
    // return it.
    ++m_initializations;
    return true;
  }
  bool RequestAccessName(std::shared_ptr<IItem> pItem) override { return Keep("access", pItem); }
  bool RequestPreview(std::shared_ptr<IItem> pItem, int width, int height) override
  {
    // The log text has no room for the size, so it is kept apart. It is stored before the answer,
    // hence for refused requests too.
    m_sizes.emplace_back(width, height);
    return Keep("preview", pItem);
  }
  bool RequestVersions(std::shared_ptr<IItem> pItem) override { return Keep("versions", pItem); }
  bool RequestDeleteVersion(std::shared_ptr<IItem> pItem) override { return Keep("delete", pItem); }
  bool RequestPromoteVersion(std::shared_ptr<IItem> pItem) override { return Keep("promote", pItem); }
  bool RequestOpenFile(std::shared_ptr<IItem> pItem) override { return Keep("open", pItem); }
  bool RequestData(std::shared_ptr<IItem> pItem) override { return Keep("data", pItem); }

  std::vector<std::string> m_requests;
  std::vector<std::pair<int, int>> m_sizes;
  // Runs inside each request, before the answer.
  std::function<void(const std::shared_ptr<IItem>&)> m_onRequest;
  int m_initializations = 0;
  bool m_bAccept = true;

private:
  // The order matters: the request is logged first, then the hook runs, and m_bAccept is read
  // last. A hook may therefore deliver a result or destroy a reactor while the request is still
  // under way, and may even change the answer. Refused requests appear in the log as well.
  bool Keep(const char* operation, const std::shared_ptr<IItem>& pItem)
  {
    m_requests.push_back(std::string(operation) + " " + pItem->GetId().utf8_str());
    if (m_onRequest)
      m_onRequest(pItem);
    return m_bAccept;
  }
};

// Recognises ids that start with its prefix; its providers are
// RecordingProviders (null when m_bMakesProviders is off).
class PrefixFactory : public IFactory
{
public:
  explicit PrefixFactory(std::string prefix) : m_prefix(std::move(prefix)) {}

  std::shared_ptr<IItem> NewItem(const CWyString& id, int type) override
  {
    ++m_probes;
    // rfind with position 0 can match only at the start, so this is a prefix test: with "s:", the
    // id "s:plan" matches and "other:plan" does not. The probe is counted either way.
    return id.utf8_str().rfind(m_prefix, 0) == 0 ? makeItem(type, id.utf8_str().c_str()) : nullptr;
  }
  std::shared_ptr<IItem> NewItem(const CWyDatabase* pDatabase) override
  {
    // For the prefix "s:" the item gets the id "s:db", which this factory recognises in turn. A
    // null database gives no item.
    return pDatabase ? makeItem(IItem::kFile, (m_prefix + "db").c_str()) : nullptr;
  }
  std::shared_ptr<IProvider> NewProvider() override
  {
    if (!m_bMakesProviders)
      return nullptr;
    // A further call replaces the pointer; the earlier provider then lives on only if someone else
    // holds it.
    m_pLastProvider = std::make_shared<RecordingProvider>();
    return m_pLastProvider;
  }

  std::string m_prefix;
  bool m_bMakesProviders = true;
  int m_probes = 0;
  std::shared_ptr<RecordingProvider> m_pLastProvider;
};

// Writes each notification as "<name>[(flag)] <item id> <reactor name>" into
// a log it shares with other reactors; m_onNotify runs after each one.
class RecordingReactor : public IItemReactor
{
public:
  // The log is held by reference and must outlive the reactor.
  RecordingReactor(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

  void OnProgress(std::shared_ptr<IItem> pItem) override { Keep("progress", pItem); }
  void OnAccessName(std::shared_ptr<IItem> pItem) override { Keep("access", pItem); }
  void OnPreview(std::shared_ptr<IItem> pItem) override { Keep("preview", pItem); }
  void OnVersions(std::shared_ptr<IItem> pItem) override { Keep("versions", pItem); }
  void OnDelete(std::shared_ptr<IItem> pItem, bool success) override { Keep(Flagged("delete", success), pItem); }
  void OnPromote(std::shared_ptr<IItem> pItem, bool success) override
  {
    Keep(Flagged("promote", success), pItem);
  }
  void OnData(std::shared_ptr<IItem> pItem, bool success) override { Keep(Flagged("data", success), pItem); }

  std::function<void(const std::shared_ptr<IItem>&)> m_onNotify;

private:
  static std::string Flagged(const char* name, bool flag)
  {
    return std::string(name) + (flag ? "(true)" : "(false)");
  }
  // The entry is written before the hook runs, so the log keeps the order of the calls even if the
  // hook sets off further notifications. An entry reads "versions s:plan first" or, with a flag,
  // "delete(false) s:plan r".
  void Keep(const std::string& what, const std::shared_ptr<IItem>& pItem)
  {
    m_log.push_back(what + " " + pItem->GetId().utf8_str() + " " + m_name);
    if (m_onNotify)
      m_onNotify(pItem);
  }

  std::vector<std::string>& m_log;
  std::string m_name;
};
} // namespace CommonFileFakes
