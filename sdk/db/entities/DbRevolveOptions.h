// How a profile is revolved into a solid.
#pragma once

class OdDbRevolveOptions
{
public:
  // Radians. The modeler revolves without draft or twist: a solid asks for
  // both to be zero.
  double draftAngle() const { return m_draftAngle; }
  void setDraftAngle(double angle) { m_draftAngle = angle; }
  double twistAngle() const { return m_twistAngle; }
  void setTwistAngle(double angle) { m_twistAngle = angle; }

private:
  double m_draftAngle = 0.0;
  double m_twistAngle = 0.0;
};
