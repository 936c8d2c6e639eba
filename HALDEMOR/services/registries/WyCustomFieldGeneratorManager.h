// The custom field generators of the application and its plug-ins, found by
// category.
#pragma once
#include <QtCore/QList>
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "services/registries/WyNamedRegistry.h"

// Implemented by the application; the registry asks for the category and
// passes the end notification on.
class HALDEMOR_EXPORT CWyCustomFieldGenerator
{
public:
  virtual QString GetCategory() const = 0;
  virtual void Done(bool flag) = 0;
  virtual ~CWyCustomFieldGenerator() = default;
};

class HALDEMOR_EXPORT CWyCustomFieldGeneratorManager
{
public:
  static CWyCustomFieldGeneratorManager& instance();

  void add(CWyCustomFieldGenerator* pGenerator) { m_registry.add(pGenerator); }
  void remove(CWyCustomFieldGenerator* pGenerator) { m_registry.remove(pGenerator); }
  CWyCustomFieldGenerator* get(const QString& category) const { return m_registry.get(category); }
  // Ascending, by UTF-16 code units: upper case before lower case.
  QList<QString> categories() const { return m_registry.names(); }
  // Done(flag) on every generator, in ascending category order.
  void done(bool flag);

private:
  CWyNamedRegistry<CWyCustomFieldGenerator, &CWyCustomFieldGenerator::GetCategory> m_registry;
};
