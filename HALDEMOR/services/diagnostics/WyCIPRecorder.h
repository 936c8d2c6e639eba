// The recorders that feed the application's usage-data service: the base of
// all recorders, the recorder of assertion failures and the base of value
// recorders with one class-wide current instance.
#pragma once
#include <atomic>
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class HALDEMOR_EXPORT CWyCIPRecorder
{
public:
  virtual void StartRecording() = 0;
  virtual void StopRecording() = 0;

protected:
  ~CWyCIPRecorder() = default;
};

class HALDEMOR_EXPORT CWyCIPAssertionRecorder : public CWyCIPRecorder
{
public:
  void StartRecording() override;
  void StopRecording() override;

  // One record per failure, on the failing thread; a no-op while recording
  // is off, without a usage-data service or without a session.
  void OnAssertion(const char* file, int line, const char* text);

private:
  // Started and stopped by the application while assertions fail elsewhere.
  std::atomic<bool> m_bRecording{false};
};

class HALDEMOR_EXPORT CWyCIPVariableRecorder : public CWyCIPRecorder
{
public:
  virtual ~CWyCIPVariableRecorder();
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)

  // Not owned; the library never sets it itself.
  static void SetRecorder(CWyCIPVariableRecorder* pRecorder);
  static CWyCIPVariableRecorder* GetRecorder();

private:
  static CWyCIPVariableRecorder* s_pRecorder;
};
