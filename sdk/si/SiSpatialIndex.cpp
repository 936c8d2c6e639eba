#include "si/SiSpatialIndex.h"

#include <cmath>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/detail/rtree/utilities/view.hpp>
#include <boost/geometry/index/rtree.hpp>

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

// Walks the nodes of the tree the shape reaches.
class QueryWalk : public TreeView::members_holder::visitor_const
{
public:
  using InternalNode = TreeView::members_holder::internal_node;
  using Leaf = TreeView::members_holder::leaf;

  QueryWalk(const OdSiShape& shape, OdSiVisitor& visitor, const OdGeTol& tol)
    : m_shape(shape), m_visitor(visitor), m_tol(tol)
  {
  }

  void operator()(const InternalNode& node)
  {
    for (const auto& child : bgi::detail::rtree::elements(node))
    {
      const OdGeExtents3d box = extentsOf(child.first);
      if (m_inside)
        bgi::detail::rtree::apply_visitor(*this, *child.second);
      else if (m_shape.intersects(box, false, m_tol))
      {
        m_inside = m_shape.contains(box, false, m_tol);
        bgi::detail::rtree::apply_visitor(*this, *child.second);
        m_inside = false;
      }
    }
  }

  void operator()(const Leaf& leaf)
  {
    for (const Value& value : bgi::detail::rtree::elements(leaf))
    {
      if (m_inside)
      {
        m_visitor.visit(value.second, true);
        continue;
      }
      const OdGeExtents3d box = extentsOf(value.first);
      if (m_shape.intersects(box, false, m_tol))
        m_visitor.visit(value.second, m_shape.contains(box, false, m_tol));
    }
  }

private:
  const OdSiShape& m_shape;
  OdSiVisitor& m_visitor;
  const OdGeTol& m_tol;
  // Below a node the shape contains.
  bool m_inside = false;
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
    if (m_tree.empty())
      return;
    // The root's box first, as every node's.
    const OdGeExtents3d root = extentsOf(m_tree.bounds());
    if (!shape.intersects(root, false, m_tol))
      return;
    QueryWalk walk(shape, visitor, m_tol);
    if (shape.contains(root, false, m_tol))
    {
      for (const Value& value : m_tree)
        visitor.visit(value.second, true);
      return;
    }
    TreeView(m_tree).apply_visitor(walk);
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
