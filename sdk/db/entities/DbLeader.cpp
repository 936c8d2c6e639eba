/*
 * Gives a leader its curve behaviour over a chain of vertices: parameters run from 0 to the last
 * vertex index, and pieceAt picks the straight piece that evalPoint and evalDerivs work on. The
 * arrowhead size takes a separate path, through the "ACAD" extended data, where setDimasz writes
 * the value that dimasz looks for before it turns to the style.
 */
#include "db/entities/DbLeader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbDimVarsPrivate.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/filer/ResBuf.h"
#include "ge/GeMatrix3d.h"

ODDB_DEFINE_MEMBERS(OdDbLeader, OdDbCurve, L"LEADER")

namespace
{
constexpr int kDimasz = 41;

OdResBufPtr newLink(int restype, const OdString& text)
{
  OdResBufPtr pLink = OdResBuf::newRb(restype);
  pLink->setString(text);
  return pLink;
}
} // namespace

double OdDbLeader::dimasz() const
{
  double size = 0.0;
  if (odDbDimVarOverride(*this, kDimasz, size))
    return size;
  const OdDbDimStyleTableRecordPtr pStyle = OdDbDimStyleTableRecord::cast(m_styleId.openObject());
  return pStyle.isNull() ? kDefaultDimasz : pStyle->dimasz();
}

void OdDbLeader::setDimasz(double size)
{
  if (!odDbAllFinite(size) || size < 0.0)
    throw OdError(eInvalidInput);
  std::vector<OdResBufPtr> links = odDbLinksOf(xData(L"ACAD"));
  // Extended data opens with its application name, so an object without any gets that link first.
  if (links.empty())
    links.push_back(newLink(1001, L"ACAD"));
  bool found = false;
  const std::size_t at = odDbDimVarAt(links, kDimasz, found);
  OdResBufPtr pValue = OdResBuf::newRb(1040);
  pValue->setDouble(size);
  if (found)
    links[at] = pValue;
  else
  {
    OdResBufPtr pCode = OdResBuf::newRb(1070);
    pCode->setInt16(kDimasz);
    std::vector<OdResBufPtr> pair = {pCode, pValue};
    // An index at the end of the list means there is no group to add to, so a whole bracketed
    // DSTYLE group goes in. Otherwise only the code and value pair is inserted at that place.
    if (at == links.size())
      pair = {newLink(1000, L"DSTYLE"), newLink(1002, L"{"), pCode, pValue, newLink(1002, L"}")};
    links.insert(links.begin() + std::ptrdiff_t(at), pair.begin(), pair.end());
  }
  // The vector's order is now the truth, and a replaced or inserted link is not yet chained, so
  // every next pointer is set again before the list is handed over.
  for (std::size_t i = 0; i + 1 < links.size(); ++i)
    links[i]->setNext(links[i + 1].get());
  links.back()->setNext(nullptr);
  setXData(links.front().get());
}

int OdDbLeader::numVertices() const
{
  return int(m_vertices.size());
}

OdGePoint3d OdDbLeader::vertexAt(int index) const
{
  if (index < 0 || index >= numVertices())
    throw OdError(eInvalidIndex);
  return m_vertices[unsigned(index)];
}

bool OdDbLeader::appendVertex(const OdGePoint3d& point)
{
  if (!odDbAllFinite(point))
    return false;
  m_vertices.append(point);
  return true;
}

bool OdDbLeader::isClosed() const
{
  return false;
}

OdResult OdDbLeader::getStartParam(double& param) const
{
  if (m_vertices.isEmpty())
    return eInvalidInput;
  param = 0.0;
  return eOk;
}

OdResult OdDbLeader::getEndParam(double& param) const
{
  if (m_vertices.isEmpty())
    return eInvalidInput;
  param = double(numVertices() - 1);
  return eOk;
}

OdResult OdDbLeader::transformBy(const OdGeMatrix3d& xform)
{
  // Only the vertices move; the arrowhead size is not scaled with them.
  for (OdGePoint3d& point : m_vertices)
    point = xform * point;
  return eOk;
}

int OdDbLeader::pieceAt(double param) const
{
  // With 4 vertices the pieces are 0 to 2, so parameter 3.0 falls to piece 2 and evalPoint reaches
  // its end with a fraction of 1. The inner max keeps the upper bound from going below 0, which
  // std::clamp requires.
  return std::clamp(int(std::floor(param)), 0, std::max(numVertices() - 2, 0));
}

OdGePoint3d OdDbLeader::evalPoint(double param) const
{
  // A single vertex answers for every parameter; with none, vertexAt throws eInvalidIndex.
  if (numVertices() < 2)
    return vertexAt(0);
  const int k = pieceAt(param);
  const OdGePoint3d& from = m_vertices[unsigned(k)];
  return from + (m_vertices[unsigned(k + 1)] - from) * (param - k);
}

void OdDbLeader::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  second = OdGeVector3d();
  if (numVertices() < 2)
  {
    first = OdGeVector3d();
    return;
  }
  const int k = pieceAt(param);
  first = m_vertices[unsigned(k + 1)] - m_vertices[unsigned(k)];
}

void OdDbLeader::searchParams(double start, double end, std::vector<double>& params) const
{
  params = {start};
  // Corners between the bounds split the search, as the direction jumps there: 0.5 to 3 gives 0.5,
  // 1, 2, 3. A start on a corner is not repeated.
  for (double k = std::floor(start) + 1.0; k < end; k += 1.0)
    params.push_back(k);
  params.push_back(end);
}
