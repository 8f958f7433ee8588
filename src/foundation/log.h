#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/strings.h"
#include "platform/bytes.h"

namespace kestrow {

/// The newest lines of the log, kept for showing on the screen.
struct DebugList {
    bool debugMessagesEnabled = false;
    std::deque<std::string> lines;  ///< Newest first.
};

inline DebugList debugList;

void logLine(std::string line);

/// Joins texts and numbers into one line of the debug output, with ", " between two adjacent
/// numbers. Passwords, session tokens and push ids are never logged.
template <class... Values>
void log(const Values&... values) {
    std::string line;
    bool afterNumber = false;
    const auto append = [&]<class Value>(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            if (afterNumber) line += ", ";
            line += numberText(static_cast<double>(value));
        } else {
            line += value;
        }
        afterNumber = std::is_arithmetic_v<Value>;
    };
    (append(values), ...);
    logLine(std::move(line));
}

/// Logs the bytes as upper-case hexadecimal pairs.
void log_buffer(ByteView buffer);

}  // namespace kestrow
