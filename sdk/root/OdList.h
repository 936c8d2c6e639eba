// A doubly linked list: the standard one under the SDK's name, so that its
// iterators stay valid while other elements are erased.
#pragma once
#include <list>

template <class T, class A = std::allocator<T>>
class OdList : public std::list<T, A>
{
public:
  using std::list<T, A>::list;
};
