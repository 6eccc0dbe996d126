#pragma once

#include <exception>
#include <utility>
#include "engine/platform/Coroutine.h"

namespace engine {

// A timed routine: a coroutine that waits on the engine's clocks.
//   engine::Routine Blink() { co_await engine::WaitForSeconds(0.5f); ... }
// Started with Component::StartRoutine, which runs it up to its first wait. It belongs to that
// component: deactivating the object or destroying the component ends it.
class Routine {
public:
    enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds };

    struct promise_type {
        WaitKind waitKind = WaitKind::NextFrame;
        float waitSeconds = 0.0f;
        // Set by the scheduler when the wait starts.
        double resumeAt = 0.0;
        long long queuedFrame = 0;
        bool waitArmed = false;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

namespace detail {
struct RoutineWait {
    Routine::WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        auto& promise = handle.promise();
        promise.waitKind = kind;
        promise.waitSeconds = seconds;
        promise.waitArmed = false;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame after `seconds` of scaled game time have passed.
inline detail::RoutineWait WaitForSeconds(float seconds) {
    return {Routine::WaitKind::ScaledSeconds, seconds};
}
// Same on the real clock, ignoring the time scale.
inline detail::RoutineWait WaitForSecondsRealtime(float seconds) {
    return {Routine::WaitKind::RealSeconds, seconds};
}
// Resumes on the next frame.
inline detail::RoutineWait NextFrame() {
    return {Routine::WaitKind::NextFrame, 0.0f};
}

}  // namespace engine
