#pragma once

// The order of the menus. Only the top one takes touches, and higher ones are drawn in front.
// Entries whose menu is gone are tolerated until they are pruned.

#include <vector>

#include "engine/object.h"

namespace kestrow {

class oMenuControl;

/// Entry 0 is the top.
inline std::vector<Handle<oMenuControl>> inputStack;

void input_stack_push(oMenuControl& menu);
/// Puts the menu directly above `entry`, or on top when that is not on the stack.
void input_stack_insert(oMenuControl& menu, const Handle<oMenuControl>& entry);
void input_stack_pushtofront(oMenuControl& menu);
void input_stack_pushtoend(oMenuControl& menu);

/// Null when the stack is empty or its first entry is gone.
[[nodiscard]] oMenuControl* input_stack_top();
/// Whether the menu is the top.
[[nodiscard]] bool input_stack_check(const oMenuControl& menu);
/// False when a full-screen menu lies above this one.
[[nodiscard]] bool input_stack_should_draw(const oMenuControl& menu);

/// Gives each menu, its owner and its title bar a depth in front of all lower entries.
void input_stack_depth_sort();

/// Removes entries from the top until the first one exists.
void pruneInputStackTop();
/// Removes the entries that are gone, and sorts the depths again unless they were all on top.
void pruneInputStack();

/// True, once, when Android's back key was pressed in this frame and is meant for this menu.
[[nodiscard]] bool menu_check_back(const oMenuControl& menu);

}  // namespace kestrow
