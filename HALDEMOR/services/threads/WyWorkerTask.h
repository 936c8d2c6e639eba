// CWyWorkerTask: a work item of the application's worker pools.
#pragma once
#include <QtCore/QObject>

#include "services/threads/WyWorkerTelemetry.h"

class CWyWorkerTask : public QObject, public CWyWorkerTelemetry
{
public:
  CWyWorkerTask();
  ~CWyWorkerTask() override;
};
