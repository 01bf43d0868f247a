/*
 * Sends log entries through one function, Write, which filters them, echoes them to stderr and
 * then hands them to the registered hooks. The filter, echo flag, hook list and nesting depth live
 * in one process-wide state. Write holds that state's mutex while hooks run, so a slow hook delays
 * logging on other threads.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {
struct HookEntry {
    int id;
    LogHook hook;
};
struct LogState {
    // Recursive because a hook runs with the lock held and may itself log, add or remove hooks on
    // the same thread.
    std::recursive_mutex mutex;
    std::vector<HookEntry> hooks;
    int nextId = 1;
#ifdef NDEBUG
    LogType filter = LogType::Exception;
#else
    LogType filter = LogType::Log;
#endif
    bool echo = true;
    int depth = 0;
};
LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState s;
    return s;
}
const char* Label(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
        case LogType::Exception: return "exception";
    }
    return "?";
}
std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. A name it cannot
    // decode is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return (status == 0 && out) ? std::string(out.get()) : std::string(name);
}
}  // namespace

bool Debug::IsAllowed(LogType type) {
    LogType f = State().filter;
    // Exception has the highest number but is the most severe, so a plain comparison would rank it
    // wrongly. With the filter at Warning (2), Error, Assert, Warning and Exception pass and Log
    // (3) does not.
    if (f == LogType::Exception) return type == LogType::Exception;
    return type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(f);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!IsAllowed(type)) return;
    // Owned copies, because a string_view need not end in a null and hooks take std::string.
    std::string msg(message), st(stackTrace);
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", Label(type), msg.c_str());
        if (type == LogType::Exception && !st.empty()) std::fprintf(stderr, "%s\n", st.c_str());
    }
    // A hook that logs must not recurse forever.
    if (s.depth > 4) return;
    // Calls entering at depth 0 to 4 run the hooks; a sixth nested call is still echoed but
    // reaches none.
    ++s.depth;
    auto hooks = s.hooks;  // a hook may add or remove hooks
    for (auto& h : hooks) {
        // Catching here lets the remaining hooks run and makes sure the depth is lowered again.
        try {
            h.hook(msg, st, type);
        } catch (...) {
            // A failing hook cannot be reported through the hooks; stderr is all that is left.
            std::fprintf(stderr, "[error] a log hook threw\n");
        }
    }
    --s.depth;
}

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }

// typeid on a polymorphic reference gives the thrown object's own type, not std::exception.
std::string Debug::ExceptionTypeName(const std::exception& e) { return Demangle(typeid(e).name()); }

void Debug::LogException(const std::exception& e, std::string_view context) {
    std::string st;
    // The context goes first, shaped like a stack frame, so it reads as the innermost one.
    if (!context.empty()) st = "  at " + std::string(context) + "\n";
    st += StackTrace(2);
    Write(LogType::Exception, ExceptionTypeName(e) + ": " + e.what(), st);
}

void Debug::LogException(std::string_view typeName, std::string_view what, std::string_view stackTrace) {
    Write(LogType::Exception, std::string(typeName) + ": " + std::string(what), stackTrace);
}

int Debug::AddHook(LogHook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, even after ClearHooks, so an old id cannot remove a newer hook.
    int id = s.nextId++;
    s.hooks.push_back({id, std::move(hook)});
    return id;
}

void Debug::RemoveHook(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.hooks, [id](const HookEntry& h) { return h.id == id; });
}

void Debug::ClearHooks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.hooks.clear();
}

void Debug::SetFilter(LogType f) { State().filter = f; }
LogType Debug::filter() { return State().filter; }
void Debug::SetEcho(bool echo) { State().echo = echo; }

std::string Debug::StackTrace(int skip) {
    // Holds the innermost 48 frames; a deeper stack loses its outermost callers.
    void* frames[48];
    int n = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    for (int i = skip; i < n; ++i) {
        std::string line = symbols ? symbols[i] : "?";
        // "binary(mangled+0x12) [0x...]": demangle the function part.
        auto open = line.find('('), plus = line.find('+', open == std::string::npos ? 0 : open);
        // Requires at least one character between "(" and "+", so a frame without a symbol name,
        // "binary(+0x12)", stays as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1)
            line = Demangle(line.substr(open + 1, plus - open - 1).c_str());
        out += "  at " + line + "\n";
    }
    // The strings share one malloc'd block with the pointer array, so a single free releases them
    // all.
    std::free(symbols);
    return out;
}

}  // namespace engine
