// The application's configuration over the package reader, with answers a
// test sets in place of the package's; an answer left unset comes from the
// package, as in the application.
#pragma once
#include <optional>

#include "core/WyString.h"
#include "services/resources/WyResourcesImpl.h"

class CWyFakeResources : public CWyResourcesImpl
{
public:
  bool featureAcis() const override { return m_acis ? *m_acis : CWyResourcesImpl::featureAcis(); }
  CWyString appManufacturer() const override
  {
    return m_manufacturer ? *m_manufacturer : CWyResourcesImpl::appManufacturer();
  }
  CWyString appProgramNamePretty() const override
  {
    return m_programNamePretty ? *m_programNamePretty : CWyResourcesImpl::appProgramNamePretty();
  }

  std::optional<bool> m_acis;
  std::optional<CWyString> m_manufacturer;
  std::optional<CWyString> m_programNamePretty;
};
