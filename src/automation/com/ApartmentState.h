// ApartmentState: one shared state per apartment thread, alive while any object of that thread
// holds it, so that objects of one thread share it and nothing keeps it once they are gone.
#pragma once

#include <functional>
#include <memory>

namespace zeltapj::automation::com {

// The calling thread's state, made with `make` when the thread has none alive.
[[nodiscard]] std::shared_ptr<void> apartmentState(const std::function<std::shared_ptr<void>()>& make);

}  // namespace zeltapj::automation::com
