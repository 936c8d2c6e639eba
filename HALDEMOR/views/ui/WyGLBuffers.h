// The abstract render targets, platform contexts and tiled textures of the
// application's OpenGL devices.
#pragma once
#include <vector>

#include "HaldemorExport.h"

class CWyString;

class HALDEMOR_EXPORT CWyGLBuffer
{
public:
  enum BufferType
  {
    kPixelBuffer = 1,
    kFramebuffer = 2,
    kScreen = 3
  };

  virtual ~CWyGLBuffer();
  virtual bool Create() = 0;
  virtual void Destroy() = 0;
  virtual bool MakeCurrent() = 0;
  virtual void DoneCurrent() = 0;
  virtual bool Resize(int width, int height) = 0;
  virtual int GetWidth() const;
  virtual int GetHeight() const;
  virtual bool IsValid() const = 0;
  // "PBUFFER", "FBO", "SCREEN" or "NONE".
  virtual CWyString GetStringType() const;
  virtual unsigned int GetHandle() const = 0;
  virtual int GetBufferType() const;
  virtual void SwapBuffers() = 0;

  // The smallest power of two not below the value; 0 for 0.
  static unsigned int GetNextPowerOfTwo(unsigned int value);

protected:
  int m_bufferType = 0;
  int m_width = 0;
  int m_height = 0;
};

class HALDEMOR_EXPORT CWyGLPlatformContext
{
public:
  virtual ~CWyGLPlatformContext();
  virtual bool Create() = 0;
  virtual void Destroy() = 0;
  virtual bool MakeCurrent() = 0;
  virtual void DoneCurrent() = 0;
  virtual bool IsValid() const = 0;
  virtual void* GetNativeContext() const = 0;
  virtual void* GetShareContext() const = 0;
  virtual CWyGLBuffer* CreateBuffer(int type, int width, int height) = 0;

  // 0x10000 when the host's GL buffer setting has bit 8, else 1 (also
  // without system services or host services).
  static int GetGLBufferFormat();
};

class HALDEMOR_EXPORT CWyGLTiledTexture
{
public:
  virtual ~CWyGLTiledTexture();
  virtual bool Create(int width, int height) = 0;
  virtual void Destroy() = 0;
  virtual int getTileHeight() const;
  virtual int getTileWidth() const;
  virtual int getHeight() const;
  virtual int getWidth() const;
  virtual int getNumTilesX() const;
  virtual int getNumTilesY() const;
  virtual const std::vector<unsigned int>& getTiles() const;
  // Row-major: y tiles down, x across.
  virtual int index(int x, int y) const;
  virtual void Bind(int tile) = 0;
  virtual void Release() = 0;
  virtual bool Upload(int tile, const void* pixels) = 0;
  virtual bool IsValid() const = 0;

protected:
  int m_width = 0;
  int m_height = 0;
  int m_tileWidth = 0;
  int m_tileHeight = 0;
  int m_numTilesX = 0;
  int m_numTilesY = 0;
  bool m_bFlag = false;
  std::vector<unsigned int> m_tiles;
};
