// How a profile is swept or extruded into a solid.
#pragma once

class OdDbSweepOptions
{
public:
  // Where the profile goes before it runs along a path.
  enum AlignOption
  {
    // As it lies.
    kNoAlignment = 0,
    // Its centroid to the path's start and its normal along the path there.
    kAlignSweepEntityToPath = 1,
    // Its centroid to the path's start.
    kTranslateSweepEntityToPath = 2,
    // The path's start to the profile's centroid.
    kTranslatePathToSweepEntity = 3
  };

  // Radians; positive narrows the solid away from the profile.
  double draftAngle() const { return m_draftAngle; }
  void setDraftAngle(double angle) { m_draftAngle = angle; }
  AlignOption align() const { return m_align; }
  void setAlign(AlignOption align) { m_align = align; }
  // Whether the alignment takes the path's start; the sweeps refuse the
  // path's end (eNotSupported).
  bool alignStart() const { return m_alignStart; }
  void setAlignStart(bool alignStart) { m_alignStart = alignStart; }

private:
  double m_draftAngle = 0.0;
  AlignOption m_align = kAlignSweepEntityToPath;
  bool m_alignStart = true;
};
