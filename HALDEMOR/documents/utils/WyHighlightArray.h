// The ids that a command has highlighted, in the order it highlighted them.
// Callers walk and shrink it like any array; it adds no state of its own.
#pragma once
#include "root/OdArray.h"

template <class T, class A = OdObjectsAllocator<T>>
class CWyHighlightArray_template : public OdArray<T, A>
{
public:
  using OdArray<T, A>::OdArray;
};
