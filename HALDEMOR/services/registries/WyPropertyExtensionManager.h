// Property extensions of the application and its plug-ins, asked in turn for
// the class names and property names of objects.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyPropertiesContainer;
class OdDbObject;
class OdRxClass;

// Implemented by the application.
class HALDEMOR_EXPORT CWyPropertyExtension
{
public:
  virtual ~CWyPropertyExtension() = default;
  // The name of the extension, by which it can be removed.
  virtual CWyString GetName() const = 0;
  // Empty when the extension does not name the object's class.
  virtual CWyString GetClassName(const OdDbObject* pObject) const = 0;
  // Adds the extension's properties of the object to the container.
  virtual void GetPropertyNames(const OdDbObject* pObject, CWyPropertiesContainer* pContainer,
                                const OdRxClass* pClass, bool flag) = 0;
};

class HALDEMOR_EXPORT CWyPropertyExtensionManager
{
public:
  virtual ~CWyPropertyExtensionManager() = default;
  // False for null; a second registration counts twice.
  virtual bool Add(CWyPropertyExtension* pExtension) = 0;
  // Removes the first registration; false for null or an absent extension.
  virtual bool Remove(CWyPropertyExtension* pExtension) = 0;
  // Removes the first registration whose GetName() is the name.
  virtual bool Remove(const CWyString& name) = 0;
  virtual bool HasExtensions() const = 0;
  virtual void GetPropertyNames(const OdDbObject* pObject, CWyPropertiesContainer* pContainer,
                                const OdRxClass* pClass, bool flag) = 0;
  // The first non-empty answer in registration order.
  virtual CWyString GetClassName(const OdDbObject* pObject) const = 0;
};

class HALDEMOR_EXPORT CWyPropertyExtensionManagerImpl : public CWyPropertyExtensionManager
{
public:
  bool Add(CWyPropertyExtension* pExtension) override;
  bool Remove(CWyPropertyExtension* pExtension) override;
  bool Remove(const CWyString& name) override;
  bool HasExtensions() const override;
  void GetPropertyNames(const OdDbObject* pObject, CWyPropertiesContainer* pContainer,
                        const OdRxClass* pClass, bool flag) override;
  CWyString GetClassName(const OdDbObject* pObject) const override;

private:
  bool removeAt(std::vector<CWyPropertyExtension*>::iterator it);

  std::vector<CWyPropertyExtension*> m_extensions;
};

// The process-wide manager.
HALDEMOR_EXPORT CWyPropertyExtensionManager* GetPropertyExtensionManager();
