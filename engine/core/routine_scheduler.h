#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time_state.h"

namespace engine {

class Component;

// The routines hosted by components, each waiting in the list of what wakes it, and the delayed
// calls by name. The runtime resumes each list at its step of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine until its first wait; none if the host's object is inactive.
    Coroutine Start(Component* host, Routine routine);
    void Stop(Component* host, Coroutine routine);
    void StopAll(Component* host);
    size_t waitingCount();

    void AddInvoke(Component* host, const std::string& name, float delay, float rate,
                   bool repeating, std::function<void()> call);
    // Every call of the host, or only those with the name.
    void CancelInvokes(Component* host, const std::string* name);
    bool HasInvoke(const Component* host, const std::string* name) const;

    // Steps of the frame.
    void ResumeAfterPhysicsStep();
    // Routines whose seconds are over, then those waiting a frame or a condition.
    void ResumeWaiting();
    void RunInvokes();
    void ResumeAtEndOfFrame();
    // Frees the frames of every routine still waiting: the runtime's last step.
    void EndAll();

private:
    struct Task;
    struct Invoke;
    using TaskList = std::vector<std::unique_ptr<Task>>;

    static bool EndsLater(const std::unique_ptr<Task>& a, const std::unique_ptr<Task>& b);
    // Every list a routine can wait in, those a resume pass is working through included, so a
    // stop reaches a routine that the pass has taken up but not yet resumed.
    std::vector<TaskList*> WaitLists() {
        std::vector<TaskList*> lists{&frameWaiters_, &endOfFrameWaiters_, &physicsWaiters_,
                                     &scaledTimers_, &realTimers_};
        lists.insert(lists.end(), inPass_.begin(), inPass_.end());
        return lists;
    }
    void Advance(std::unique_ptr<Task> task);
    void Resume(TaskList& list, const std::function<bool(const Task&)>& ready);
    void ResumeDue(TaskList& heap, double now);
    void EndTask(Task& task);

    const TimeState& time_;
    // Routines waiting scaled or real seconds sit in heaps ordered by their end, so a frame only
    // touches the ones that are due.
    TaskList frameWaiters_, endOfFrameWaiters_, physicsWaiters_, scaledTimers_, realTimers_;
    std::vector<Task*> running_;
    // The routines that resume passes have taken out of their lists.
    std::vector<TaskList*> inPass_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Invoke>> invokes_;
};

}  // namespace engine
