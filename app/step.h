#pragma once
// A handler that waits (an animation, a flash, the result dialog) is a coroutine returning
// Step. It runs at once up to its first wait and hands control back to the one event
// loop there; the wait's end resumes it from that loop. So no handler ever runs inside
// another, and input during a wait is handled exactly once, by the loop.
#include <coroutine>
#include <exception>

struct Step {
    struct promise_type {
        Step get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};
