// CWyCIPService: the usage-data service of the application. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once

class CWyCIPService
{
public:
  CWyCIPService() = default;
  virtual ~CWyCIPService();

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  virtual void Reserved03() = 0;
  virtual void Reserved04() = 0;
  virtual void Reserved05() = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  // A slot the application leaves as it is.
  virtual void Reserved09() {}
};
