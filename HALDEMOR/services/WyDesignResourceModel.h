// CWyDesignResourceModel: the model behind the design-resources browser.
// Implemented by the application; the library fixes the order of its
// operations. ReservedNN keeps slot NN of an operation that only the
// application uses.
#pragma once

class CWyDesignResourceModel
{
public:
  CWyDesignResourceModel() = default;
  virtual ~CWyDesignResourceModel();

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
};
