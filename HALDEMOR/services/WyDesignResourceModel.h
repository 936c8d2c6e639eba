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
};
