// CWyWorkerTask: a work item of the application's worker pools.
#pragma once
#include <QtCore/QObject>

#include "HaldemorExport.h"
#include "services/threads/WyWorkerTelemetry.h"

class HALDEMOR_EXPORT CWyWorkerTask : public QObject, public CWyWorkerTelemetry
{
public:
  CWyWorkerTask();
  ~CWyWorkerTask() override;
};
