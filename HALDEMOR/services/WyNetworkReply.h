// CWyNetworkReply: a reply of the application's network access. Implemented by
// the application; the library fixes the order of its operations. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once

class CWyNetworkReply
{
public:
  CWyNetworkReply() = default;
  virtual ~CWyNetworkReply();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
};
