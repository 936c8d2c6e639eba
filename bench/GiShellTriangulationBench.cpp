// The triangles of a shell's faces with holes (render mode 3, faces only)
// against CGAL's Constrained_Delaunay_triangulation_2 of the very same faces,
// each face its own triangulation with both loops as constraints and the
// triangles inside the outer loop and outside the hole counted by a walk
// across the constraints. The shell: 12500 faces, squares with a square hole
// on a wavy surface, 10^5 triangles. "ratio" is ours over CGAL's (target: at
// most 1.0); "triangles" and "cgal_triangles" count them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <list>
#include <vector>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include "BenchUtil.h"
#include "gi/GiGeometrySimplifier.h"

namespace
{
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_2<Kernel>;
using Fb = CGAL::Constrained_triangulation_face_base_2<Kernel, CGAL::Triangulation_face_base_with_info_2<int, Kernel>>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<Vb, Fb>,
                                                       CGAL::Exact_predicates_tag>;

struct Shell
{
  OdGePoint3dArray vertices;
  std::vector<OdInt32> faces;
};

// A grid of squares, each with a smaller square hole turning the other way.
Shell holedShell(int side)
{
  Shell shell;
  const auto add = [&](double x, double y) {
    shell.vertices.append(OdGePoint3d(x, y, 0.05 * std::sin(0.1 * x) * std::cos(0.1 * y)));
    return OdInt32(shell.vertices.size() - 1);
  };
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side * 2; ++j)
    {
      const double x = i, y = j * 0.5;
      shell.faces.insert(shell.faces.end(), {4, add(x, y), add(x + 1, y), add(x + 1, y + 0.5), add(x, y + 0.5)});
      shell.faces.insert(shell.faces.end(), {-4, add(x + 0.3, y + 0.1), add(x + 0.3, y + 0.4), add(x + 0.7, y + 0.4),
                                             add(x + 0.7, y + 0.1)});
    }
  return shell;
}

class Counter : public OdGiGeometrySimplifier
{
public:
  Counter() { m_renderMode = 3; }
  long long triangles = 0;

protected:
  void triangleOut(const OdInt32*, const OdGeVector3d*) override { ++triangles; }
};

// The faces of one triangulation inside the domain: nesting level odd,
// counted from the infinite face across constrained edges.
long long insideCount(Cdt& cdt)
{
  for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
    f->info() = -1;
  std::list<std::pair<Cdt::Face_handle, int>> queue{{cdt.infinite_face(), 0}};
  long long count = 0;
  while (!queue.empty())
  {
    auto [face, level] = queue.front();
    queue.pop_front();
    if (face->info() != -1)
      continue;
    face->info() = level;
    if (level % 2 == 1)
      ++count;
    for (int i = 0; i < 3; ++i)
    {
      const Cdt::Face_handle next = face->neighbor(i);
      if (next->info() == -1)
        queue.emplace_back(next, cdt.is_constrained({face, i}) ? level + 1 : level);
    }
  }
  return count;
}

long long cgalTriangles(const Shell& shell)
{
  long long count = 0;
  for (std::size_t at = 0; at < shell.faces.size(); at += 10)
  {
    Cdt cdt;
    for (std::size_t loop = at; loop < at + 10; loop += 5)
    {
      std::vector<Kernel::Point_2> points;
      for (int k = 1; k <= 4; ++k)
      {
        const OdGePoint3d& p = shell.vertices[shell.faces[loop + k]];
        points.emplace_back(p.x, p.y);
      }
      cdt.insert_constraint(points.begin(), points.end(), true);
    }
    count += insideCount(cdt);
  }
  return count;
}

void BM_ShellTriangulation(benchmark::State& state)
{
  const Shell shell = holedShell(int(state.range(0)));
  double ours = 0.0, cgal = 0.0;
  long long triangles = 0, cgalCount = 0;
  for (auto _ : state)
  {
    ours += seconds([&]() {
      Counter counter;
      counter.shellProc(OdInt32(shell.vertices.size()), shell.vertices.getPtr(), OdInt32(shell.faces.size()),
                        shell.faces.data());
      triangles = counter.triangles;
    });
    cgal += seconds([&]() { cgalCount = cgalTriangles(shell); });
  }
  state.counters["ours_ms"] = ours * 1e3 / double(state.iterations());
  state.counters["cgal_ms"] = cgal * 1e3 / double(state.iterations());
  state.counters["ratio"] = ours / cgal;
  state.counters["triangles"] = double(triangles);
  state.counters["cgal_triangles"] = double(cgalCount);
}
} // namespace

BENCHMARK(BM_ShellTriangulation)->Arg(79)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
