#pragma once
// The log: information, warnings, errors and exceptions, with hooks and a global filter.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Kinds in the order of the engine the game was written for (numbers appear in reports).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Receives every entry that passes the filter: message, stack text, kind.
using LogHook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Logs an exception as "<Type>: <what>" with a stack text.
    static void LogException(const std::exception& e, std::string_view context = {});
    /// For exceptions of unknown type (catch (...)).
    static void LogException(std::string_view typeName, std::string_view what, std::string_view stackTrace);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    /// Hooks run in the order added; the returned id removes one.
    static int AddHook(LogHook hook);
    static void RemoveHook(int id);
    static void ClearHooks();

    /// Entries of this kind and more severe pass; `Exception` lets only exceptions through.
    /// Default: everything in debug builds, exceptions only otherwise.
    static void SetFilter(LogType filter);
    static LogType filter();
    static bool IsAllowed(LogType type);

    /// Whether entries are also printed to stderr (on by default; tests may quieten it).
    static void SetEcho(bool echo);

    /// The current call stack as text, one frame a line.
    static std::string StackTrace(int skip = 1);
    /// Readable type name of an exception object.
    static std::string ExceptionTypeName(const std::exception& e);
};

}  // namespace engine
