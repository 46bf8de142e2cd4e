/*
 * Runs coroutines and delayed calls on behalf of components. Start wraps a routine in a Task, and
 * Advance resumes it until it waits, ends or is stopped, then parks it in the list that fits its
 * wait. The Resume functions take tasks from those lists and hand them back to Advance. Stopping
 * destroys suspended frames at once but only marks running ones. Invokes are a separate list of
 * timed calls, worked through by RunInvokes.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

struct RoutineScheduler::Task {
    uint64_t id;
    Component* host;
    // Nested coroutine frames, outermost first; the task owns them and resumes only the last.
    std::vector<Routine::Handle> stack;
    detail::Wait wait;
    // Frame number at the latest suspension, used to hold a wait until a later frame.
    int frame = 0;
    bool stopped = false;
    // Set once the frames are destroyed and the host's count is lowered; the task itself may stay
    // in a list until the next pass.
    bool ended = false;
};

struct RoutineScheduler::Invoke {
    Component* host;
    std::string name;
    double due;
    float rate;
    bool repeating;
    std::function<void()> call;
    bool cancelled = false;
};

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() = default;

// The standard heap functions put the largest element in front, so the reversed comparison brings
// the earliest deadline there.
bool RoutineScheduler::EndsLater(const std::unique_ptr<Task>& a, const std::unique_ptr<Task>& b) {
    return a->wait.until > b->wait.until;
}

// Runs the routine up to its first wait before returning, so a short one may already have ended
// when the caller gets its id. A refused routine gives a zero id.
Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '", host->name(),
                   "' is inactive");
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->host = host;
    task->stack.push_back(routine.Release());
    // Must precede Advance, which may end the task and lower the count again.
    host->routineCount_++;
    Coroutine id{task->id};
    Advance(std::move(task));
    return id;
}

void RoutineScheduler::Advance(std::unique_ptr<Task> task) {
    // A routine can start another while it runs, so `running_` works as a stack.
    running_.push_back(task.get());
    while (true) {
        Routine::Handle top = task->stack.back();
        top.resume();
        if (task->stopped) break;
        if (top.done()) {
            bool failed = top.promise().failed;
            top.destroy();
            task->stack.pop_back();
            // A failure in a nested routine ends its callers too; they are not resumed. After a
            // normal end, the loop resumes the caller without waiting a frame.
            if (failed || task->stack.empty()) break;
            continue;
        }
        auto& promise = top.promise();
        if (promise.wait.kind == detail::WaitKind::Child) {
            task->stack.push_back(std::exchange(promise.child, {}));
            promise.wait.kind = detail::WaitKind::None;
            continue;
        }
        task->wait = std::move(promise.wait);
        promise.wait = {};
        task->frame = time_.frameCount;
        running_.pop_back();
        switch (task->wait.kind) {
            case detail::WaitKind::EndOfFrame:
                endOfFrameWaiters_.push_back(std::move(task));
                break;
            case detail::WaitKind::PhysicsStep:
                physicsWaiters_.push_back(std::move(task));
                break;
            case detail::WaitKind::Seconds:
            case detail::WaitKind::RealSeconds: {
                auto& heap =
                    task->wait.kind == detail::WaitKind::Seconds ? scaledTimers_ : realTimers_;
                heap.push_back(std::move(task));
                std::push_heap(heap.begin(), heap.end(), EndsLater);
                break;
            }
            default:
                frameWaiters_.push_back(std::move(task));
                break;
        }
        return;
    }
    running_.pop_back();
    EndTask(*task);
}

// Swapping the list out first means a task that suspends again lands in the emptied member list
// and is not resumed twice in one pass. Tasks handed to Advance leave null entries behind, so code
// walking the lists must test for null.
void RoutineScheduler::Resume(TaskList& list, const std::function<bool(const Task&)>& ready) {
    TaskList waiting;
    waiting.swap(list);
    inPass_.push_back(&waiting);
    for (size_t i = 0; i < waiting.size(); ++i) {
        auto& task = waiting[i];
        if (task->stopped || task->ended) {
            EndTask(*task);
            continue;
        }
        if (ready(*task))
            Advance(std::move(task));
        else
            list.push_back(std::move(task));
    }
    inPass_.pop_back();
}

// Collects the due tasks before running any, so timers started by them wait for another pass. A
// zero-second wait begun in frame 10 can be due in that same frame; it goes back on the heap and
// resumes in frame 11 at the earliest.
void RoutineScheduler::ResumeDue(TaskList& heap, double now) {
    TaskList due;
    while (!heap.empty() && heap.front()->wait.until <= now + 1e-9) {
        std::pop_heap(heap.begin(), heap.end(), EndsLater);
        due.push_back(std::move(heap.back()));
        heap.pop_back();
    }
    inPass_.push_back(&due);
    for (auto& task : due) {
        if (task->stopped || task->ended) {
            EndTask(*task);
        } else if (task->frame >= time_.frameCount) {
            // Waits end in a later frame than the one that started them.
            heap.push_back(std::move(task));
            std::push_heap(heap.begin(), heap.end(), EndsLater);
        } else {
            Advance(std::move(task));
        }
    }
    inPass_.pop_back();
}

// Destroys the innermost frame first. The `ended` guard lets a stopped task pass through here
// again without lowering the host's count twice.
void RoutineScheduler::EndTask(Task& task) {
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    if (!task.ended) {
        task.ended = true;
        task.host->routineCount_--;
    }
}

void RoutineScheduler::Stop(Component* host, Coroutine routine) {
    if (!routine) return;
    for (Task* t : running_)
        if (t->id == routine.id) {
            t->stopped = true;
            return;
        }
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && task->id == routine.id && task->host == host && !task->ended) {
                task->stopped = true;
                EndTask(*task);
            }
}

void RoutineScheduler::StopAll(Component* host) {
    // The count covers running and waiting tasks alike, so zero means there is nothing to search
    // for.
    if (host->routineCount_ == 0) return;
    // Running routines end when they next suspend; destroying their frames now would pull the
    // stack from under them.
    for (Task* t : running_)
        if (t->host == host) t->stopped = true;
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && task->host == host && !task->ended) {
                task->stopped = true;
                EndTask(*task);
            }
}

size_t RoutineScheduler::waitingCount() {
    size_t n = 0;
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && !task->ended) ++n;
    return n;
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    Resume(physicsWaiters_, [](const Task&) { return true; });
}

void RoutineScheduler::ResumeWaiting() {
    ResumeDue(scaledTimers_, time_.time);
    ResumeDue(realTimers_, time_.realtime);
    const int frame = time_.frameCount;
    Resume(frameWaiters_, [frame](const Task& t) {
        // Tested before the condition, so a condition is not evaluated in the frame that began the
        // wait. It also holds back tasks that the timers above resumed and that now wait for the
        // next frame.
        if (t.frame >= frame) return false;
        return t.wait.kind != detail::WaitKind::Until || t.wait.condition();
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    Resume(endOfFrameWaiters_, [](const Task&) { return true; });
}

void RoutineScheduler::EndAll() {
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task) EndTask(*task);
}

void RoutineScheduler::AddInvoke(Component* host, const std::string& name, float delay, float rate,
                                 bool repeating, std::function<void()> call) {
    invokes_.push_back(std::make_unique<Invoke>(
        Invoke{host, name, time_.time + std::max(delay, 0.0f), rate, repeating, std::move(call)}));
}

// Only marks the entries, so a call may cancel invokes while RunInvokes is looping; a null name
// matches all of the host's invokes.
void RoutineScheduler::CancelInvokes(Component* host, const std::string* name) {
    for (auto& e : invokes_)
        if (e->host == host && (!name || e->name == *name)) e->cancelled = true;
}

bool RoutineScheduler::HasInvoke(const Component* host, const std::string* name) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->host == host && (!name || e->name == *name)) return true;
    return false;
}

void RoutineScheduler::RunInvokes() {
    // Indexing stays valid when a call adds invokes, and one added without delay runs in this same
    // pass.
    for (size_t i = 0; i < invokes_.size(); ++i) {
        Invoke* entry = invokes_[i].get();
        if (entry->cancelled || time_.time < entry->due) continue;
        // The entry is updated before its call, so the call can cancel a repeat or schedule itself
        // anew. The next time counts from the old due time, not from now: due 1.0 with rate 0.5,
        // run at 1.7, becomes 1.5 and runs again in the next pass. The minimum step keeps the due
        // time moving when the rate is zero or negative.
        if (entry->repeating)
            entry->due += std::max(entry->rate, 1e-4f);
        else
            entry->cancelled = true;
        auto call = entry->call;
        call();
    }
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

}  // namespace engine
