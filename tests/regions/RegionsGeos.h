// What the region tests share: a GEOS context with its WKT reader, and a
// fixture with the ACIS setting on and no modeler extension installed.
#pragma once
#include <gtest/gtest.h>

#include <geos_c.h>

#include <memory>
#include <string>

#include "host/FakeHost.h"
#include "host/FakeResources.h"
#include "services/modules/WyOstrelModelerExtension.h"

class GeosContext
{
public:
  GeosContext() : m_context(GEOS_init_r()), m_reader(GEOSWKTReader_create_r(m_context)) {}
  ~GeosContext()
  {
    // The reader was made in the context, so it has to go first, while the context is still valid.
    GEOSWKTReader_destroy_r(m_context, m_reader);
    GEOS_finish_r(m_context);
  }
  GeosContext(const GeosContext&) = delete;
  GeosContext& operator=(const GeosContext&) = delete;

protected:
  struct Deleter
  {
    // The reentrant destroy call needs the context, so each geometry carries the handle and must
    // be released before the GeosContext ends.
    GEOSContextHandle_t context;
    void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(context, g); }
  };
  typedef std::unique_ptr<GEOSGeometry, Deleter> Geometry;

  Geometry own(GEOSGeometry* g) const { return Geometry(g, Deleter{m_context}); }
  Geometry read(const std::string& text) const { return own(GEOSWKTReader_read_r(m_context, m_reader, text.c_str())); }

  // Declared before m_reader because members are initialised in this order and the reader is
  // created from the context.
  GEOSContextHandle_t m_context;
  GEOSWKTReader* m_reader;
};

class RegionsWithAcis : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CWyFakeHost::RegisterClasses();
    m_pSaved = GetWyResources();
    m_resources.m_acis = true;
    SetWyResources(&m_resources);
    SetWyOstrelModelerExtension(nullptr);
  }
  void TearDown() override
  {
    SetWyOstrelModelerExtension(nullptr);
    // The global pointer refers to m_resources, a member of this fixture, so it must be put back
    // before the fixture is destroyed.
    SetWyResources(m_pSaved);
  }

  CWyFakeResources m_resources;

private:
  CWyResources* m_pSaved = nullptr;
};
