// Polylines built in code for the explosion tests, and an active document
// whose input-point manager asks to abort after a number of polls.
#pragma once
#include <initializer_list>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "db/Db2dPolyline.h"
#include "db/Db3dPolyline.h"
#include "db/DbPolyline.h"

namespace ExplodeFixtures
{
struct LwVertex
{
  double x, y, bulge;
};

inline OdDbPolylinePtr lightweight(std::initializer_list<LwVertex> vertices, bool closed = false)
{
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  unsigned int i = 0;
  for (const LwVertex& v : vertices)
    p->addVertexAt(i++, OdGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed);
  return p;
}

struct Vertex2d
{
  double x, y, bulge;
  OdDb::Vertex2dType type = OdDb::k2dVertex;
  double startWidth = 0.0, endWidth = 0.0;
};

inline OdDb2dPolylinePtr polyline2d(std::initializer_list<Vertex2d> vertices, bool closed = false)
{
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const Vertex2d& v : vertices)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(v.x, v.y, 0.0));
    pVertex->setBulge(v.bulge);
    pVertex->setVertexType(v.type);
    pVertex->setStartWidth(v.startWidth);
    pVertex->setEndWidth(v.endWidth);
    p->appendVertex(pVertex);
  }
  if (closed)
    p->makeClosed();
  return p;
}

inline OdDb3dPolylinePtr polyline3d(std::initializer_list<OdGePoint3d> points, bool closed = false,
                                    OdDb::Vertex3dType type = OdDb::k3dSimpleVertex)
{
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& point : points)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(point);
    pVertex->setVertexType(type);
    p->appendVertex(pVertex);
  }
  if (closed)
    p->makeClosed();
  return p;
}

// The active document of a fake host, with that input-point manager.
class AbortingDocument
{
public:
  explicit AbortingDocument(int allowed) : m_manager(allowed)
  {
    m_document.m_pInputPointManager = &m_manager;
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
  }
  int polls() const { return m_manager.polls; }

private:
  // The host goes first, before the document it knows.
  CWyFakeInputPointManager m_manager;
  CWyFakeDocument m_document;
  CWyFakeHost m_host;
};
} // namespace ExplodeFixtures
