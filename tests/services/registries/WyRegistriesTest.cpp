#include <gmock/gmock.h>

#include "db/ids/DbObjectId.h"
#include "services/accessors/WyBoundaryUtils.h"
#include "services/registries/WyCustomDesignResourcesContentActionManager.h"
#include "services/registries/WyCustomFieldGeneratorManager.h"
#include "services/registries/WyLayerManagerFacade.h"
#include "services/registries/WyPropertyExtensionManager.h"

namespace
{
class Action : public CWyCustomDesignResourcesContentAction
{
public:
  explicit Action(const char* name) : m_name(name) {}
  QString GetName() const override { return m_name; }

private:
  QString m_name;
};

class Generator : public CWyCustomFieldGenerator
{
public:
  explicit Generator(const char* category, QStringList* pLog) : m_category(category), m_pLog(pLog) {}
  QString GetCategory() const override { return m_category; }
  void Done(bool flag) override { m_pLog->append(m_category + (flag ? "+" : "-")); }

private:
  QString m_category;
  QStringList* m_pLog;
};

class Controller : public CWyCustomLayerViewController
{
public:
  MOCK_METHOD(void, populate, (OdDbDatabase*), (override));
  MOCK_METHOD(void, layer_name_has_changed, (const OdDbObjectId&), (override));
  MOCK_METHOD(void, layer_visibility_has_changed, (const OdDbObjectId&), (override));
  MOCK_METHOD(void, layer_about_to_be_deleted, (const OdDbObjectId&), (override));
  MOCK_METHOD(void, layer_deletion_rejected, (const OdDbObjectId&), (override));
};

class Extension : public CWyPropertyExtension
{
public:
  Extension(const wchar_t* name, const wchar_t* className) : m_name(name), m_className(className) {}
  CWyString GetName() const override { return m_name; }
  CWyString GetClassName(const OdDbObject*) const override
  {
    ++m_asked;
    return m_className;
  }
  void GetPropertyNames(const OdDbObject*, CWyPropertiesContainer*, const OdRxClass*, bool) override
  {
    ++m_namesAsked;
  }

  mutable int m_asked = 0;
  int m_namesAsked = 0;

private:
  CWyString m_name;
  CWyString m_className;
};
} // namespace

TEST(WyContentActionManager, FirstOfANameStaysAndOnlyItselfIsRemoved)
{
  auto& manager = CWyCustomDesignResourcesContentActionManager::instance();
  Action first("Insert"), second("Insert");
  manager.add(&first);
  manager.add(&second);
  manager.add(nullptr);
  EXPECT_EQ(manager.get("Insert"), &first);
  // The rejected duplicate removing itself leaves the live action alone.
  manager.remove(&second);
  EXPECT_EQ(manager.get("Insert"), &first);
  manager.remove(&first);
  EXPECT_EQ(manager.get("Insert"), nullptr);
  EXPECT_EQ(manager.get("insert"), nullptr);
}

TEST(WyFieldGeneratorManager, CategoriesInCodeUnitOrder)
{
  auto& manager = CWyCustomFieldGeneratorManager::instance();
  QStringList log;
  Generator zeta("Zeta", &log), alpha("alpha", &log), beta("Beta", &log);
  for (Generator* pGenerator : {&zeta, &alpha, &beta})
    manager.add(pGenerator);
  EXPECT_EQ(manager.categories(), (QList<QString>{"Beta", "Zeta", "alpha"}));
  manager.done(true);
  EXPECT_EQ(log, (QStringList{"Beta+", "Zeta+", "alpha+"}));
  for (Generator* pGenerator : {&zeta, &alpha, &beta})
    manager.remove(pGenerator);
  EXPECT_TRUE(manager.categories().isEmpty());
}

TEST(WyLayerManagerFacade, ControllersHearEachEventOnce)
{
  EXPECT_EQ(GetLayerManagerFacade(), nullptr);
  CWyLayerManagerFacade facade;
  SetLayerManagerFacade(&facade);
  EXPECT_EQ(GetLayerManagerFacade(), &facade);

  ::testing::StrictMock<Controller> first, second;
  facade.add(&first);
  facade.add(&first);
  facade.add(&second);
  facade.add(nullptr);
  const OdDbObjectId layer;
  {
    ::testing::InSequence order;
    EXPECT_CALL(first, populate(nullptr));
    EXPECT_CALL(second, populate(nullptr));
    EXPECT_CALL(first, layer_name_has_changed(::testing::Ref(layer)));
    EXPECT_CALL(second, layer_name_has_changed(::testing::Ref(layer)));
    EXPECT_CALL(first, layer_visibility_has_changed(::testing::Ref(layer)));
    EXPECT_CALL(second, layer_visibility_has_changed(::testing::Ref(layer)));
    EXPECT_CALL(first, layer_about_to_be_deleted(::testing::Ref(layer)));
    EXPECT_CALL(second, layer_about_to_be_deleted(::testing::Ref(layer)));
    EXPECT_CALL(first, layer_deletion_rejected(::testing::Ref(layer)));
    EXPECT_CALL(second, layer_deletion_rejected(::testing::Ref(layer)));
  }
  facade.fire_populate(nullptr);
  facade.fire_layer_name_has_changed(layer);
  facade.fire_layer_visibility_has_changed(layer);
  facade.fire_layer_about_to_be_deleted(layer);
  facade.fire_layer_deletion_rejected(layer);

  facade.remove(&first);
  facade.remove(&second);
  facade.fire_layer_name_has_changed(layer);
  SetLayerManagerFacade(nullptr);
}

TEST(WyBoundaryUtils, SlotsAndDefaults)
{
  class Utils : public CWyBoundaryUtils
  {
  } utils;
  EXPECT_EQ(GetWyBoundaryUtils(5), nullptr);
  SetWyBoundaryUtils(&utils, 5);
  EXPECT_EQ(GetWyBoundaryUtils(5), &utils);
  EXPECT_EQ(GetWyBoundaryUtils(4), nullptr);
  SetWyBoundaryUtils(nullptr, 5);
  EXPECT_EQ(GetWyBoundaryUtils(5), nullptr);

  OdArray<OdDbEntityPtr> loops;
  loops.append(OdDbEntityPtr());
  EXPECT_EQ(utils.getBoundaryLoops(OdDbObjectId(), true, loops), 0);
  EXPECT_EQ(loops.size(), 1u);
}

TEST(WyPropertyExtensionManager, RegistrationOrderAndDuplicates)
{
  CWyPropertyExtensionManager* pManager = GetPropertyExtensionManager();
  ASSERT_NE(pManager, nullptr);
  EXPECT_FALSE(pManager->HasExtensions());
  EXPECT_FALSE(pManager->Remove(CWyString(L"none")));
  EXPECT_FALSE(pManager->Add(nullptr));
  EXPECT_FALSE(pManager->Remove(static_cast<CWyPropertyExtension*>(nullptr)));

  Extension silent(L"silent", L""), naming(L"naming", L"Door");
  ASSERT_TRUE(pManager->Add(&silent));
  ASSERT_TRUE(pManager->Add(&naming));
  ASSERT_TRUE(pManager->Add(&naming));
  EXPECT_TRUE(pManager->Remove(&naming));
  EXPECT_EQ(pManager->GetClassName(nullptr).compare(L"Door"), 0);
  EXPECT_EQ(silent.m_asked, 1);
  EXPECT_EQ(naming.m_asked, 1);

  pManager->GetPropertyNames(nullptr, nullptr, nullptr, false);
  EXPECT_EQ(silent.m_namesAsked, 1);
  EXPECT_EQ(naming.m_namesAsked, 1);

  EXPECT_TRUE(pManager->Remove(CWyString(L"naming")));
  EXPECT_TRUE(pManager->GetClassName(nullptr).isEmpty());
  EXPECT_FALSE(pManager->Remove(&naming));
  EXPECT_TRUE(pManager->Remove(&silent));
  EXPECT_FALSE(pManager->HasExtensions());
}
