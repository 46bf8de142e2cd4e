#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/workers.h"

namespace engine {

// The value of an Async that carries no result.
struct Done {};

// The result of an operation that completes later. Completion, from any thread, is posted to
// the main thread: the state changes and continuations run at the start of a later frame.
// A routine can wait for it with `co_await operation;`.
template <class T>
class Async {
public:
    struct State {
        std::mutex mutex;
        bool done = false;
        bool failed = false;
        std::optional<T> value;
        std::string error;
        std::vector<std::function<void()>> continuations;
    };

    Async() : state_(std::make_shared<State>()) {}
    explicit Async(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    bool IsFailed() const {
        std::lock_guard lock(state_->mutex);
        return state_->failed;
    }
    // The value; only after it completed without failure.
    const T& Result() const { return *state_->value; }
    const std::string& Error() const { return state_->error; }

    // Runs `continuation` on the main thread once this has completed (at once-posted if done).
    void Then(std::function<void()> continuation) const {
        bool done;
        {
            std::lock_guard lock(state_->mutex);
            done = state_->done;
            if (!done) state_->continuations.push_back(continuation);
        }
        if (done) MainThread::Post(std::move(continuation));
    }

    detail::WaitAwaiter operator co_await() const {
        auto state = state_;
        return {{detail::WaitKind::Until, 0, [state] {
                     std::lock_guard lock(state->mutex);
                     return state->done;
                 }}};
    }

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

// The producing side of an Async. The first completion wins; later ones are ignored.
template <class T>
class AsyncSource {
public:
    Async<T> GetAsync() const { return Async<T>(state_); }
    void Resolve(T value) const { Complete(std::move(value), {}); }
    void Fail(std::string error) const { Complete(std::nullopt, std::move(error)); }

private:
    void Complete(std::optional<T> value, std::string error) const {
        auto state = state_;
        MainThread::Post([state, value = std::move(value), error = std::move(error)]() mutable {
            std::vector<std::function<void()>> continuations;
            {
                std::lock_guard lock(state->mutex);
                if (state->done) return;
                state->done = true;
                state->failed = !value.has_value();
                state->value = std::move(value);
                state->error = std::move(error);
                continuations.swap(state->continuations);
            }
            for (auto& c : continuations) c();
        });
    }
    std::shared_ptr<typename Async<T>::State> state_ = std::make_shared<typename Async<T>::State>();
};

// Completes after `seconds` of real time.
Async<Done> Delay(double seconds);

// Completes with 0 or 1: which of the two completed first.
template <class A, class B>
Async<int> WhenAny(const Async<A>& first, const Async<B>& second) {
    AsyncSource<int> source;
    first.Then([source] { source.Resolve(0); });
    second.Then([source] { source.Resolve(1); });
    return source.GetAsync();
}

// Runs `work` on a worker thread (see Workers); its result comes back to the main thread.
template <class T>
Async<T> RunOnWorker(std::function<T()> work) {
    AsyncSource<T> source;
    Workers::Start([source, work = std::move(work)] {
        try {
            source.Resolve(work());
        } catch (const std::exception& e) {
            source.Fail(e.what());
        }
    });
    return source.GetAsync();
}

}  // namespace engine
