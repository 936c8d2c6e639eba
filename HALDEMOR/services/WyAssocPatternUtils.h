// CWyAssocPatternUtils: the associative-pattern helpers of the application.
// The object registers itself when made and clears the registration when
// destroyed, whatever it holds then. ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once

class CWyAssocPatternUtils
{
public:
  CWyAssocPatternUtils();

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  virtual void Reserved12() = 0;
  virtual void Reserved13() = 0;
  virtual void Reserved14() = 0;
  virtual void Reserved15() = 0;
  virtual void Reserved16() = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;
  virtual void Reserved19() = 0;
  virtual void Reserved20() = 0;
  virtual void Reserved21() = 0;
  virtual void Reserved22() = 0;
  virtual void Reserved23() = 0;
  virtual void Reserved24() = 0;
  virtual void Reserved25() = 0;
  virtual void Reserved26() = 0;
  virtual void Reserved27() = 0;
  virtual void Reserved28() = 0;
  virtual void Reserved29() = 0;
  virtual void Reserved30() = 0;
  virtual void Reserved31() = 0;
  // A slot the application leaves as it is.
  virtual void Reserved32() {}

  // The object made last, or null once one was destroyed.
  static CWyAssocPatternUtils* Get();

protected:
  // Not deleted through this interface.
  ~CWyAssocPatternUtils();
};
