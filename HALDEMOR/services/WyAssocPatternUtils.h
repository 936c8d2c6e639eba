// CWyAssocPatternUtils: the associative-pattern helpers of the application.
// The object registers itself when made and clears the registration when
// destroyed, whatever it holds then. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once

class CWyAssocPatternUtils
{
public:
  CWyAssocPatternUtils();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual void Reserved23() {}
  virtual void Reserved24() {}
  virtual void Reserved25() {}
  virtual void Reserved26() {}
  virtual void Reserved27() {}
  virtual void Reserved28() {}
  virtual void Reserved29() {}
  virtual void Reserved30() {}
  virtual void Reserved31() {}
  // A slot the application leaves as it is.
  virtual void Reserved32() {}

  // The object made last, or null once one was destroyed.
  static CWyAssocPatternUtils* Get();

protected:
  // Not deleted through this interface.
  ~CWyAssocPatternUtils();
};
