#include "si/SiSpatialIndex.h"

#include "si/SiBoxShape.h"
#include "si/WySiExtension.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/detail/rtree/utilities/view.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

// The tree keeps each entity's box as the extents the shape's tests take,
// so testing an entity copies nothing.
BOOST_GEOMETRY_REGISTER_POINT_3D(OdGePoint3d, double, boost::geometry::cs::cartesian, x, y, z)
BOOST_GEOMETRY_REGISTER_BOX(OdGeExtents3d, OdGePoint3d, minPoint(), maxPoint())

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
using Value = std::pair<OdGeExtents3d, OdSiEntity*>;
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

// The shape's own tests, called for every box a query reaches.
struct ShapeTests
{
  const OdSiShape& shape;
  bool planar;
  const OdGeTol& tol;

  bool intersects(const OdGeExtents3d& box) const { return shape.intersects(box, planar, tol); }
  bool contains(const OdGeExtents3d& box) const { return shape.contains(box, planar, tol); }
};

// A valid box shape's tests: its comparisons inline, on a copy of its box.
struct BoxTests
{
  OdGeExtents3d box;

  bool intersects(const OdGeExtents3d& other) const { return OdSiBoxShape::meet(box, other); }
  bool contains(const OdGeExtents3d& other) const { return OdSiBoxShape::covers(box, other); }
};

// What a query does with each entity it reaches: inside when below a node
// the shape contains. True ends the query.
struct PlainVisit
{
  OdSiVisitor& visitor;

  template <class Tests>
  bool operator()(const Value& value, bool inside, const Tests& tests)
  {
    if (inside)
      visitor.visit(value.second, true);
    else if (tests.intersects(value.first))
      visitor.visit(value.second, tests.contains(value.first));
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

  template <class Tests>
  bool operator()(const Value& value, bool inside, const Tests& tests)
  {
    CWySiExtensionAccess::setStored(extension, &value.first);
    bool stop = false;
    if (extension.isExtentsValid(value.second))
    {
      const OdGeExtents3d& box = extension.extents(value.second);
      if (box.maxPoint().z >= firstThreshold && box.minPoint().z >= secondThreshold &&
          (inside || tests.intersects(box)))
        stop = extension.visit(&visitor, value.second, inside || tests.contains(box), data);
    }
    CWySiExtensionAccess::setStored(extension, nullptr);
    return stop;
  }
};

// Walks the nodes of the tree the shape reaches, until the visit ends it.
template <class Tests, class Visit>
class QueryWalk : public TreeView::members_holder::visitor_const
{
public:
  using InternalNode = TreeView::members_holder::internal_node;
  using Leaf = TreeView::members_holder::leaf;

  QueryWalk(const Tests& tests, Visit& visit) : m_tests(tests), m_visit(visit) {}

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
      if (m_tests.intersects(box))
      {
        m_inside = m_tests.contains(box);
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
      m_stop = m_visit(value, m_inside, m_tests);
    }
  }

private:
  const Tests m_tests;
  Visit& m_visit;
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
    m_tree.insert(Value(box, entity));
    m_bounds.addExt(box);
    return true;
  }

  void query(const OdSiShape& shape, OdSiVisitor& visitor) const override
  {
    if (CWySiExtension* pExtension = dynamic_cast<CWySiExtension*>(&visitor))
      return query(shape, visitor, *pExtension, false, nullptr);
    if (const OdSiBoxShape* pBox = boxShape(shape))
      return queryBox(*pBox, visitor);
    PlainVisit visit{visitor};
    walkWith(ShapeTests{shape, false, m_tol}, visit);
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
    extents = m_bounds;
    return true;
  }

  unsigned int objectCount() const override { return unsigned(m_tree.size()); }

private:
  // The shape's kind, resolved once a query: a box shape's tests are known.
  static const OdSiBoxShape* boxShape(const OdSiShape& shape)
  {
    return typeid(shape) == typeid(OdSiBoxShape) ? static_cast<const OdSiBoxShape*>(&shape) : nullptr;
  }

  // Boost's own box query with the box's comparisons inline, the flag from
  // each entity's box: for exact tests what a node the box contains gives.
  void queryBox(const OdSiBoxShape& shape, OdSiVisitor& visitor) const
  {
    if (!shape.isValid())
      return;
    const OdGeExtents3d box = shape.box();
    m_tree.query(bgi::intersects(box), boost::iterators::make_function_output_iterator([&](const Value& value) {
      visitor.visit(value.second, OdSiBoxShape::covers(box, value.first));
    }));
  }

  // A box shape's tests inline, any other shape's called.
  template <class Visit>
  void walk(const OdSiShape& shape, Visit& visit, bool planar) const
  {
    const OdSiBoxShape* pBox = boxShape(shape);
    if (!pBox)
      return walkWith(ShapeTests{shape, planar, m_tol}, visit);
    if (pBox->isValid())
      walkWith(BoxTests{pBox->box()}, visit);
  }

  template <class Tests, class Visit>
  void walkWith(const Tests& tests, Visit& visit) const
  {
    if (m_tree.empty())
      return;
    // The root's box first, as every node's.
    if (!tests.intersects(m_bounds))
      return;
    if (tests.contains(m_bounds))
    {
      for (const Value& value : m_tree)
        if (visit(value, true, tests))
          return;
      return;
    }
    QueryWalk<Tests, Visit> walker(tests, visit);
    TreeView(m_tree).apply_visitor(walker);
  }

  Tree m_tree;
  // The root's box: the tree's bounds, kept as entities come in.
  OdGeExtents3d m_bounds;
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
