// One step of the decomposition of picked paths: the entity a leaf names
// split one level into child leaves, or the leaf handed back. The aperture
// filter repeats the step pass after pass; the step itself never recurses.
#pragma once
#include <cstddef>
#include <vector>

#include "core/WySubentId.h"
#include "db/core/OdDb.h"
#include "ge/GePlane.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class CWyApertureScreen;

// What the first step of a call found out about the picked entity.
struct CWyDetailedObjectParams
{
  OdGePlane m_plane;
  OdDb::Planarity m_planarity = OdDb::kNonPlanar;
  // Non-zero only for a 2D solid.
  double m_dThickness = 0.0;
  bool m_bPlaneValid = false;
};

namespace WySubentDecompose
{
enum Result
{
  kFailed = -1,  // nothing to decompose, or a step failed
  kSplit = 0,    // the child leaves were appended
  kNoChild = 1,  // the handler made no child
  kLeaf = 2,     // a leaf at this level
  kKept = 3,     // kept whole
  kAborted = 4,  // the children made before the abort were appended
  kCapped = 5    // a leaf because it lies deeper than the nesting cap
};

// Option bits of the step.
enum Flags : unsigned int
{
  kKeepPolyline = 0x1,
  kKeep2dPolyline = 0x2,
  kKeep3dPolyline = 0x4,
  kKeepHatch = 0x8,
  kDropText = 0x10,
  kDropMText = 0x20,
  kKeepPdfUnderlay = 0x40,
  kKeepDgnUnderlay = 0x80,
  kKeepDwfUnderlay = 0x100,
  kLeaveOutKept = 0x80000000u
};
} // namespace WySubentDecompose

// The polyline pieces that cannot touch the pick square, left out before
// they are built, where the aperture filter would drop them anyway (the
// polyline gives two pieces or more, in the world as they are); how many
// were left out.
struct CWyPieceScreen
{
  const CWyApertureScreen* m_pScreen = nullptr;
  OdUInt64 m_leftOut = 0;
};

// The database children a step appended that are leaves already: simple
// curves within the nesting cap, which their own step would hand back
// unchanged, so that the passes need not open them again. One flag per entry
// of the output, set for such a child; the step adds flags up to the entries
// it appends and the caller pads them to the output's size.
struct CWyKnownLeaves
{
  std::vector<bool> m_flags;
  std::size_t m_count = 0;

  bool IsKnown(std::size_t entry) const { return entry < m_flags.size() && m_flags[entry]; }
  void Mark(std::size_t entry)
  {
    if (m_flags.size() <= entry)
      m_flags.resize(entry + 1, false);
    m_count += !m_flags[entry];
    m_flags[entry] = true;
  }
  // Whether every one of the output's entries is a known leaf.
  bool AllOf(std::size_t entries) const { return m_count == entries; }
};

// Appends the children of the leaf, or the leaf itself, to out; answers a
// WySubentDecompose::Result. The pick point and aperture are for the pieces
// that depend on where the user picked; the known leaves, when given, belong
// to out.
int _DetailSubentPathToSubentPaths(int level, const CWyDetailedSubentPath& path, int flags, CWySubentPaths& out,
                                   const OdGeTol& tol, bool abortable, bool, CWyDetailedObjectParams* pParams,
                                   const OdGePoint3d& pick, double aperture, CWyPieceScreen* pScreen = nullptr,
                                   CWyKnownLeaves* pKnown = nullptr);
