/*
 * Keeps a list of layer view controllers and passes each layer event to them in the order they
 * were added. The five event methods differ only in the controller method they name; they share
 * one loop, fire. The list holds plain pointers, so a controller has to be removed before it is
 * destroyed.
 */
#include "services/registries/WyLayerManagerFacade.h"

#include <algorithm>

WY_DEFINE_ACCESSOR_NAMED(CWyLayerManagerFacade, g_pLayerManagerFacade, GetLayerManagerFacade,
                         SetLayerManagerFacade)

void CWyLayerManagerFacade::add(CWyCustomLayerViewController* pController)
{
  if (pController &&
      std::find(m_controllers.begin(), m_controllers.end(), pController) == m_controllers.end())
    m_controllers.push_back(pController);
}

void CWyLayerManagerFacade::remove(CWyCustomLayerViewController* pController)
{
  // Removing a controller that is not in the list does nothing.
  m_controllers.remove(pController);
}

template <class F>
void CWyLayerManagerFacade::fire(F call)
{
  // A controller must not remove itself from inside the call, because the loop still needs its
  // list node to reach the next one.
  for (CWyCustomLayerViewController* pController : m_controllers)
    call(*pController);
}

void CWyLayerManagerFacade::fire_populate(OdDbDatabase* pDatabase)
{
  fire([pDatabase](CWyCustomLayerViewController& c) { c.populate(pDatabase); });
}

void CWyLayerManagerFacade::fire_layer_name_has_changed(const OdDbObjectId& layerId)
{
  fire([&layerId](CWyCustomLayerViewController& c) { c.layer_name_has_changed(layerId); });
}

void CWyLayerManagerFacade::fire_layer_visibility_has_changed(const OdDbObjectId& layerId)
{
  fire([&layerId](CWyCustomLayerViewController& c) { c.layer_visibility_has_changed(layerId); });
}

void CWyLayerManagerFacade::fire_layer_about_to_be_deleted(const OdDbObjectId& layerId)
{
  fire([&layerId](CWyCustomLayerViewController& c) { c.layer_about_to_be_deleted(layerId); });
}

void CWyLayerManagerFacade::fire_layer_deletion_rejected(const OdDbObjectId& layerId)
{
  fire([&layerId](CWyCustomLayerViewController& c) { c.layer_deletion_rejected(layerId); });
}
