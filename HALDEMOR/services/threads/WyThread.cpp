/*
 * Forwards thread control to an owned implementation object and guards shared sections with one
 * file-level mutex. Lock and Unlock work without an implementation, since they do not touch it.
 */
#include "services/threads/WyThread.h"

#include <QtCore/QMutex>

namespace
{
// Made at image load, before anybody can lock it.
QMutex g_WyThreadLock;
} // namespace

CWyThreadImpl::~CWyThreadImpl() = default;

CWyThread::~CWyThread()
{
  delete m_pImpl;
}

void CWyThread::Start()
{
  if (m_pImpl)
    m_pImpl->Start();
}

void CWyThread::Terminate()
{
  if (m_pImpl)
    m_pImpl->Terminate();
}

void CWyThread::Suspend()
{
  if (m_pImpl)
    m_pImpl->Suspend();
}

void CWyThread::Resume()
{
  if (m_pImpl)
    m_pImpl->Resume();
}

void CWyThread::Lock()
{
  g_WyThreadLock.lock();
}

void CWyThread::Unlock()
{
  g_WyThreadLock.unlock();
}

void CWyThread::Run() {}
