// How cross sections are joined into a lofted surface.
#pragma once

class OdDbLoftOptions
{
public:
  // Straight between neighbouring sections, else smooth through them.
  bool ruled() const { return m_ruled; }
  void setRuled(bool ruled) { m_ruled = ruled; }

private:
  bool m_ruled = false;
};
