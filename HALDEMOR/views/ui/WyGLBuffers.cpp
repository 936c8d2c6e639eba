/*
 * Answers size, type and tile questions from protected fields that start at zero and that a
 * subclass has to fill, and offers two static helpers that round a size up and choose a buffer
 * format without any object.
 */
#include "views/ui/WyGLBuffers.h"

#include "core/WyString.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"

CWyGLBuffer::~CWyGLBuffer() = default;

int CWyGLBuffer::GetWidth() const
{
  return m_width;
}

int CWyGLBuffer::GetHeight() const
{
  return m_height;
}

CWyString CWyGLBuffer::GetStringType() const
{
  switch (m_bufferType)
  {
  case kPixelBuffer:
    return CWyString(L"PBUFFER");
  case kFramebuffer:
    return CWyString(L"FBO");
  case kScreen:
    return CWyString(L"SCREEN");
  default:
    return CWyString(L"NONE");
  }
}

int CWyGLBuffer::GetBufferType() const
{
  return m_bufferType;
}

unsigned int CWyGLBuffer::GetNextPowerOfTwo(unsigned int value)
{
  // Subtracting one first keeps an exact power as it is: 64 becomes 63 and returns 64, while 100
  // becomes 99, fills to 127 and returns 128. Above 0x80000000 the final addition wraps to 0.
  unsigned int v = value - 1;
  for (unsigned int shift = 1; shift < 32; shift <<= 1)
    v |= v >> shift;
  return v + 1;
}

CWyGLPlatformContext::~CWyGLPlatformContext() = default;

int CWyGLPlatformContext::GetGLBufferFormat()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && (pHost->GetGraphicsFlags() & 8) ? 0x10000 : 1;
}

CWyGLTiledTexture::~CWyGLTiledTexture() = default;

int CWyGLTiledTexture::getTileHeight() const
{
  return m_tileHeight;
}

int CWyGLTiledTexture::getTileWidth() const
{
  return m_tileWidth;
}

int CWyGLTiledTexture::getHeight() const
{
  return m_height;
}

int CWyGLTiledTexture::getWidth() const
{
  return m_width;
}

int CWyGLTiledTexture::getNumTilesX() const
{
  return m_numTilesX;
}

int CWyGLTiledTexture::getNumTilesY() const
{
  return m_numTilesY;
}

const std::vector<unsigned int>& CWyGLTiledTexture::getTiles() const
{
  return m_tiles;
}

int CWyGLTiledTexture::index(int x, int y) const
{
  // Nothing is range-checked: with 4 tiles across, x 1 and y 2 give 9, but an x of 4 would name a
  // tile of the next row.
  return y * m_numTilesX + x;
}
