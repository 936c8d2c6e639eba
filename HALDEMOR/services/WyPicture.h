// CWyPicture: a picture of the application's user interface. Implemented by
// the application; the library fixes the order of its operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once

class CWyPicture
{
public:
  CWyPicture() = default;
  virtual ~CWyPicture();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  virtual void Reserved03() {}
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  virtual void Reserved06() {}
  virtual void Reserved07() {}
};
