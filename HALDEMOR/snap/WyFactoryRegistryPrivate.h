// A process-wide list of factory pointers, in registration order, that does
// not own them: null is never added, a removal takes the first equal entry.
#pragma once
#include <algorithm>
#include <vector>

template <class Factory>
class CWyFactoryRegistry
{
public:
  void Add(Factory* pFactory)
  {
    if (pFactory)
      m_factories.push_back(pFactory);
  }
  void Remove(Factory* pFactory)
  {
    const auto it = std::find(m_factories.begin(), m_factories.end(), pFactory);
    if (pFactory && it != m_factories.end())
      m_factories.erase(it);
  }
  // A copy, so that a factory may register or go while the list is walked.
  std::vector<Factory*> All() const { return m_factories; }
  Factory* Last() const { return m_factories.empty() ? nullptr : m_factories.back(); }

private:
  std::vector<Factory*> m_factories;
};
