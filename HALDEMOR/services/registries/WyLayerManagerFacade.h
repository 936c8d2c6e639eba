// Layer events for the controllers of custom layer views, which the
// application and its plug-ins register.
#pragma once
#include <list>

#include "HaldemorExport.h"
#include "services/accessors/WyAccessor.h"

class OdDbDatabase;
class OdDbObjectId;

class HALDEMOR_EXPORT CWyCustomLayerViewController
{
public:
  virtual void populate(OdDbDatabase* pDatabase) = 0;
  virtual void layer_name_has_changed(const OdDbObjectId& layerId) = 0;
  virtual void layer_visibility_has_changed(const OdDbObjectId& layerId) = 0;
  virtual void layer_about_to_be_deleted(const OdDbObjectId& layerId) = 0;
  virtual void layer_deletion_rejected(const OdDbObjectId& layerId) = 0;

protected:
  ~CWyCustomLayerViewController() = default;
};

class HALDEMOR_EXPORT CWyLayerManagerFacade
{
public:
  // Null and controllers already present are ignored.
  void add(CWyCustomLayerViewController* pController);
  void remove(CWyCustomLayerViewController* pController);

  void fire_populate(OdDbDatabase* pDatabase);
  void fire_layer_name_has_changed(const OdDbObjectId& layerId);
  void fire_layer_visibility_has_changed(const OdDbObjectId& layerId);
  void fire_layer_about_to_be_deleted(const OdDbObjectId& layerId);
  void fire_layer_deletion_rejected(const OdDbObjectId& layerId);

private:
  template <class F>
  void fire(F call);

  std::list<CWyCustomLayerViewController*> m_controllers;
};

// The facade the application installed; null until then. Not owned.
WY_DECLARE_ACCESSOR_NAMED(CWyLayerManagerFacade, g_pLayerManagerFacade, GetLayerManagerFacade,
                          SetLayerManagerFacade);
