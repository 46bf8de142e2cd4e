/*
 * Keeps one process-wide queue of work for the main thread, made of plain entries and entries with
 * a due time. Posting takes the mutex and only stores; TakeDue hands what is ready to its caller,
 * who runs it. Delay builds on the timed entries with a callback that resolves its Async.
 */
#include "engine/core/main_thread.h"

#include <mutex>

#include "engine/core/async.h"
#include "engine/core/time.h"
#include "engine/detail/main_thread_queue.h"

namespace engine {

namespace detail {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::vector<std::pair<double, std::function<void()>>> timers;
};
// Never destroyed: a worker that finishes while the program exits still posts its result into
// it rather than into freed memory.
Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().work.push_back(std::move(work));
}

void MainThreadQueue::PostAt(double due, std::function<void()> work) {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().timers.emplace_back(due, std::move(work));
}

std::vector<std::function<void()>> MainThreadQueue::TakeDue(double now) {
    std::lock_guard lock(TheQueue().mutex);
    auto& q = TheQueue();
    std::vector<std::function<void()>> out;
    // Moved out rather than run here, so a callback can post without meeting a held mutex, and
    // what it posts waits for a later call.
    out.swap(q.work);
    for (auto it = q.timers.begin(); it != q.timers.end();) {
        // Due timers follow the plain work in posting order, not by due time: at 5, timers posted
        // for 4 and then 3 come out in that order.
        if (it->first <= now) {
            out.push_back(std::move(it->second));
            it = q.timers.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().work.clear();
    TheQueue().timers.clear();
}
}  // namespace detail

void MainThread::Post(std::function<void()> work) {
    detail::MainThreadQueue::Post(std::move(work));
}

Async<Done> Delay(double seconds) {
    AsyncSource<Done> source;
    // Even a zero or negative delay waits for the next TakeDue.
    detail::MainThreadQueue::PostAt(Time::realtimeAsDouble() + seconds,
                                    [source] { source.Resolve(Done{}); });
    return source.GetAsync();
}

}  // namespace engine
