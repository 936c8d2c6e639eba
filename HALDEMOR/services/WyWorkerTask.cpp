#include "services/WyWorkerTask.h"

CWyWorkerTask::CWyWorkerTask() : QObject(nullptr) {}

CWyWorkerTask::~CWyWorkerTask() = default;
