#pragma once

namespace Engine
{

struct WorkerPool;

/// While it lives, the job that made it does not count as running for `ThreadPool::IsIdle`: it waits for the next
/// frame, so a frame that waited for it would wait in vain. Any thread may destroy it. On a thread that is no worker it
/// does nothing.
class WorkerPause
{
public:
    WorkerPause();
    WorkerPause(const WorkerPause&) = delete;
    WorkerPause& operator=(const WorkerPause&) = delete;
    ~WorkerPause();

private:
    WorkerPool* _pool;
};

}
