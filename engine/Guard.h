#pragma once
// The callback boundary: an error raised by one callback is logged and the next callback goes on;
// a content error goes to the runtime that handles it (engine/Errors.h).
#include <exception>
#include <utility>

#include "engine/Errors.h"
#include "engine/Log.h"

namespace engine {

template <class F>
bool Guarded(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const ContentError& e) {
        if (!ReportContentError(e)) Log::Error(e.what());
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown error");
    }
    return false;
}

}  // namespace engine
