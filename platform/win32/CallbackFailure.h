#pragma once
// An exception must not unwind through Windows' own frames between a message pump and a window procedure:
// the procedure keeps what escapes it here, and the code that pumped throws it again once Windows has
// returned.

#include <exception>
#include <utility>

namespace kestrin {

class CallbackFailure {
public:
    // Keeps the exception being handled; the first one counts.
    void KeepCurrent() {
        if (!failure_) failure_ = std::current_exception();
    }
    void ThrowKept() {
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    std::exception_ptr failure_;
};

}  // namespace kestrin
