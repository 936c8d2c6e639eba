#include "si/SiSpatialIndex.h"

#include "si/WySiExtension.h"

#include <cmath>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/detail/rtree/utilities/view.hpp>
#include <boost/geometry/index/rtree.hpp>

// Sets the box the base hooks answer while the index tests an entity.
class CWySiExtensionAccess
{
public:
  static void setStored(CWySiExtension& extension, const OdGeExtents3d* pStored) { extension.m_pStored = pStored; }
};

namespace
{
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using Point = bg::model::point<double, 3, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, OdSiEntity*>;
using Tree = bgi::rtree<Value, bgi::rstar<16>>;
using TreeView = bgi::detail::rtree::utilities::view<Tree>;

OdGeExtents3d extentsOf(const Box& box)
{
  const Point &lo = box.min_corner(), &hi = box.max_corner();
  return OdGeExtents3d(OdGePoint3d(bg::get<0>(lo), bg::get<1>(lo), bg::get<2>(lo)),
                       OdGePoint3d(bg::get<0>(hi), bg::get<1>(hi), bg::get<2>(hi)));
}

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// What a query does with each entity it reaches: inside when below a node
// the shape contains. True ends the query.
struct PlainVisit
{
  OdSiVisitor& visitor;

  bool operator()(const Value& value, bool inside, const OdSiShape& shape, bool planar, const OdGeTol& tol)
  {
    if (inside)
      visitor.visit(value.second, true);
    else
    {
      const OdGeExtents3d box = extentsOf(value.first);
      if (shape.intersects(box, planar, tol))
        visitor.visit(value.second, shape.contains(box, planar, tol));
    }
    return false;
  }
};

// Through the hooks of the visitor's extension.
struct HookedVisit
{
  OdSiVisitor& visitor;
  CWySiExtension& extension;
  void* data;
  double firstThreshold;
  double secondThreshold;

  bool operator()(const Value& value, bool inside, const OdSiShape& shape, bool planar, const OdGeTol& tol)
  {
    const OdGeExtents3d stored = extentsOf(value.first);
    CWySiExtensionAccess::setStored(extension, &stored);
    bool stop = false;
    if (extension.isExtentsValid(value.second))
    {
      const OdGeExtents3d& box = extension.extents(value.second);
      if (box.maxPoint().z >= firstThreshold && box.minPoint().z >= secondThreshold &&
          (inside || shape.intersects(box, planar, tol)))
        stop = extension.visit(&visitor, value.second, inside || shape.contains(box, planar, tol), data);
    }
    CWySiExtensionAccess::setStored(extension, nullptr);
    return stop;
  }
};

// Walks the nodes of the tree the shape reaches, until the visit ends it.
template <class Visit>
class QueryWalk : public TreeView::members_holder::visitor_const
{
public:
  using InternalNode = TreeView::members_holder::internal_node;
  using Leaf = TreeView::members_holder::leaf;

  QueryWalk(const OdSiShape& shape, Visit& visit, bool planar, const OdGeTol& tol)
    : m_shape(shape), m_visit(visit), m_planar(planar), m_tol(tol)
  {
  }

  void operator()(const InternalNode& node)
  {
    for (const auto& child : bgi::detail::rtree::elements(node))
    {
      if (m_stop)
        return;
      if (m_inside)
      {
        bgi::detail::rtree::apply_visitor(*this, *child.second);
        continue;
      }
      const OdGeExtents3d box = extentsOf(child.first);
      if (m_shape.intersects(box, m_planar, m_tol))
      {
        m_inside = m_shape.contains(box, m_planar, m_tol);
        bgi::detail::rtree::apply_visitor(*this, *child.second);
        m_inside = false;
      }
    }
  }

  void operator()(const Leaf& leaf)
  {
    for (const Value& value : bgi::detail::rtree::elements(leaf))
    {
      if (m_stop)
        return;
      m_stop = m_visit(value, m_inside, m_shape, m_planar, m_tol);
    }
  }

private:
  const OdSiShape& m_shape;
  Visit& m_visit;
  bool m_planar;
  const OdGeTol& m_tol;
  // Below a node the shape contains.
  bool m_inside = false;
  bool m_stop = false;
};

class SpatialIndex : public OdSiSpatialIndex
{
public:
  explicit SpatialIndex(double tolerance) : m_tol(tolerance, tolerance) {}

  bool insert(OdSiEntity* entity) override
  {
    OdGeExtents3d box;
    if (!entity || !entity->extents(box) || !box.isValidExtents() || !isFinite(box.minPoint()) ||
        !isFinite(box.maxPoint()))
      return false;
    const OdGePoint3d &lo = box.minPoint(), &hi = box.maxPoint();
    m_tree.insert(Value(Box(Point(lo.x, lo.y, lo.z), Point(hi.x, hi.y, hi.z)), entity));
    return true;
  }

  void query(const OdSiShape& shape, OdSiVisitor& visitor) const override
  {
    if (CWySiExtension* pExtension = dynamic_cast<CWySiExtension*>(&visitor))
      return query(shape, visitor, *pExtension, false, nullptr);
    PlainVisit visit{visitor};
    walk(shape, visit, false);
  }

  void query(const OdSiShape& shape, OdSiVisitor& visitor, CWySiExtension& extension, bool planar,
             void* data) const override
  {
    extension.beginQuery(shape, data);
    HookedVisit visit{visitor, extension, data, extension.GetFirstThreshold(&visitor, data),
                      extension.GetSecondThreshold(&visitor, data)};
    walk(shape, visit, planar);
    extension.endQuery(data);
  }

  bool extents(OdGeExtents3d& extents) const override
  {
    if (m_tree.empty())
      return false;
    extents = extentsOf(m_tree.bounds());
    return true;
  }

  unsigned int objectCount() const override { return unsigned(m_tree.size()); }

private:
  template <class Visit>
  void walk(const OdSiShape& shape, Visit& visit, bool planar) const
  {
    if (m_tree.empty())
      return;
    // The root's box first, as every node's.
    const OdGeExtents3d root = extentsOf(m_tree.bounds());
    if (!shape.intersects(root, planar, m_tol))
      return;
    if (shape.contains(root, planar, m_tol))
    {
      for (const Value& value : m_tree)
        if (visit(value, true, shape, planar, m_tol))
          return;
      return;
    }
    QueryWalk<Visit> walker(shape, visit, planar, m_tol);
    TreeView(m_tree).apply_visitor(walker);
  }

  Tree m_tree;
  OdGeTol m_tol;
};
} // namespace

OD_RX_DEFINE_BUILTIN_MEMBERS(OdSiSpatialIndex, OdRxObject)

bool OdSiShape::contains(const OdGeExtents3d&, bool, const OdGeTol&) const
{
  return false;
}

bool OdSiShape::intersects(const OdGeExtents3d&, bool, const OdGeTol&) const
{
  return false;
}

OdSiShape* OdSiShape::clone() const
{
  return nullptr;
}

OdSmartPtr<OdSiSpatialIndex> OdSiSpatialIndex::createObject(int, int, int, int, double tolerance)
{
  return OdSmartPtr<OdSiSpatialIndex>(new OdRxObjectImpl<SpatialIndex, OdSiSpatialIndex>(tolerance),
                                      kOdRxObjAttach);
}
