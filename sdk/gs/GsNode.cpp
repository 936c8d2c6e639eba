/*
 * Links each node into its model's list and finds the way back from a node to its drawable. One
 * untyped pointer holds either an id or an address, and kPersistent records which, so
 * wyUnderlyingDrawable tests that flag before it casts.
 */
#include "gs/GsNode.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsCache, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsNode, OdGsCache)

OdGsNode::OdGsNode(OdGsBaseModel* pModel, const OdGiDrawable* pUnderlyingDrawable, bool bSetGsNode)
  : m_pModel(pModel)
{
  if (pUnderlyingDrawable && pUnderlyingDrawable->isPersistent())
  {
    m_flags |= kPersistent;
    m_pUnderlyingDrawable = pUnderlyingDrawable->id();
  }
  else
    m_pUnderlyingDrawable = const_cast<OdGiDrawable*>(pUnderlyingDrawable);
  if (bSetGsNode && pUnderlyingDrawable)
    const_cast<OdGiDrawable*>(pUnderlyingDrawable)->setGsNode(this);
  if (m_pModel)
  {
    m_pNext = m_pModel->m_pFirstNode;
    if (m_pNext)
      m_pNext->m_pPrev = this;
    m_pModel->m_pFirstNode = this;
  }
}

OdGsNode::~OdGsNode()
{
  // With no predecessor this node is the list's head, so the model's pointer moves on: deleting C
  // from C, B, A leaves B first. The model must still exist then.
  if (m_pPrev)
    m_pPrev->m_pNext = m_pNext;
  else if (m_pModel && m_pModel->m_pFirstNode == this)
    m_pModel->m_pFirstNode = m_pNext;
  if (m_pNext)
    m_pNext->m_pPrev = m_pPrev;
}

OdGiDrawablePtr wyUnderlyingDrawable(const OdGsNode* pNode)
{
  if (!pNode)
    return OdGiDrawablePtr();
  if (pNode->nodeFlags() & OdGsNode::kPersistent)
  {
    // Without a model or an open function a persistent id cannot be resolved, and the answer is
    // null.
    const OdGiOpenDrawableFn open = pNode->model() ? pNode->model()->openDrawableFn() : nullptr;
    return open ? open(static_cast<OdDbStub*>(pNode->underlyingDrawablePtr())) : OdGiDrawablePtr();
  }
  return OdGiDrawablePtr(static_cast<OdGiDrawable*>(pNode->underlyingDrawablePtr()));
}

OdUInt32 OdGsNode::stateFlags(int /*view*/) const
{
  return m_stateFlags;
}
