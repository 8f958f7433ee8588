#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

#include "ui/menu.h"

namespace kestrow::monkey {

/// How deep the monkey has got: how often it came to each screen, and brought each thing about.
class Tally {
public:
    Tally();

    /// Counts what has begun since the last call. Call it after every frame of the main scene.
    void look();
    void count(const std::string& event) { ++events_[event]; }

    void print(std::ostream& out) const;

private:
    std::map<std::string, int> screens_;
    std::map<std::string, int> events_;
    std::set<std::string> lasting_;  ///< What held at the last look.
};

[[nodiscard]] std::string screenOf(const oMenuControl& menu);
/// The screen whose menu takes the input; empty while there is none.
[[nodiscard]] std::string topScreen();

}  // namespace kestrow::monkey
