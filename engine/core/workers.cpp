#include "engine/core/workers.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace engine {

namespace {
struct Worker {
    std::thread thread;
    std::atomic<bool> finished = false;
};
struct Registry {
    std::mutex mutex;
    std::list<std::unique_ptr<Worker>> workers;
    std::set<const std::function<void()>*> wakes;
    std::atomic<bool> stopping = false;
};
// Never destroyed: a worker may still be starting or finishing while statics go.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}
}  // namespace

void Workers::Start(std::function<void()> work) {
    Registry& registry = TheRegistry();
    std::list<std::unique_ptr<Worker>> done;
    std::lock_guard lock(registry.mutex);
    // Finished workers are joined here, so the list holds only those still running.
    for (auto it = registry.workers.begin(); it != registry.workers.end();) {
        auto next = std::next(it);
        if ((*it)->finished) done.splice(done.end(), registry.workers, it);
        it = next;
    }
    for (auto& worker : done) worker->thread.join();
    auto worker = std::make_unique<Worker>();
    Worker* raw = worker.get();
    raw->thread = std::thread([raw, work = std::move(work)] {
        work();
        raw->finished = true;
    });
    registry.workers.push_back(std::move(worker));
}

bool Workers::Stopping() {
    return TheRegistry().stopping;
}

void Workers::StopAll() {
    Registry& registry = TheRegistry();
    {
        std::lock_guard lock(registry.mutex);
        registry.stopping = true;
        for (const auto* wake : registry.wakes) (*wake)();
    }
    // A worker may start another while it stops: rounds go on until none is left.
    while (true) {
        std::list<std::unique_ptr<Worker>> workers;
        {
            std::lock_guard lock(registry.mutex);
            if (registry.workers.empty()) break;
            workers.swap(registry.workers);
        }
        for (auto& worker : workers) worker->thread.join();
    }
    registry.stopping = false;
}

Workers::Waker::Waker(std::function<void()> wake) : wake_(std::move(wake)) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.wakes.insert(&wake_);
    if (registry.stopping) wake_();
}

Workers::Waker::~Waker() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.wakes.erase(&wake_);
}

}  // namespace engine
