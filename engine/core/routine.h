#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
enum class WaitKind {
    None,
    Seconds,
    RealSeconds,
    NextFrame,
    EndOfFrame,
    PhysicsStep,
    Until,
    Child
};
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
};
}  // namespace detail

// A timed routine: a C++20 coroutine hosted by a component (Component::StartCoroutine).
//   Routine FadeCo() { co_await WaitForSeconds{1}; co_await NextFrame{}; co_await OtherCo(); }
// Awaiting another Routine runs it nested: it starts at once and the caller resumes when it ends.
class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::coroutine_handle<promise_type> child;
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle caller) noexcept {
            caller.promise().wait.kind = detail::WaitKind::Child;
            caller.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    Handle handle_;
};

// Identifies a started routine, for StopCoroutine. Zero means none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
double ScaledNow();
double RealNow();
}  // namespace detail

// Waits scaled seconds (never ends while the time scale is 0); at least one frame.
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{detail::WaitKind::Seconds, detail::ScaledNow() + seconds, {}}};
    }
};

// Waits real seconds, whatever the time scale; at least one frame.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{detail::WaitKind::RealSeconds, detail::RealNow() + seconds, {}}};
    }
};

// Resumes in the next frame, after the per-frame callbacks.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{detail::WaitKind::NextFrame, 0, {}}}; }
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const {
        return {{detail::WaitKind::EndOfFrame, 0, {}}};
    }
};

// Resumes after the next physics step.
struct NextPhysicsStep {
    detail::WaitAwaiter operator co_await() const {
        return {{detail::WaitKind::PhysicsStep, 0, {}}};
    }
};

// Resumes in the first later frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {{detail::WaitKind::Until, 0, condition}};
    }
};

// Resumes in the first later frame in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        auto c = condition;
        return {{detail::WaitKind::Until, 0, [c] { return !c(); }}};
    }
};

}  // namespace engine
