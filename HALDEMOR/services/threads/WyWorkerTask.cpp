/*
 * Creates the work item as a QObject without a parent, so its owner must delete it unless a parent
 * is set later.
 */
#include "services/threads/WyWorkerTask.h"

CWyWorkerTask::CWyWorkerTask() : QObject(nullptr) {}

CWyWorkerTask::~CWyWorkerTask() = default;
