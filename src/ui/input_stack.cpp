#include "ui/input_stack.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/host.h"
#include "ui/menu.h"
#include "ui/native_text_box.h"

namespace kestrow {

namespace {

/// The depths between two menus are free for what their owners draw in front of them.
constexpr double depthStep = 100;

bool exists(const Handle<oMenuControl>& entry) {
    return static_cast<bool>(entry);
}

void takeOut(const oMenuControl& menu) {
    std::erase_if(inputStack, [&](const auto& entry) { return entry.is(menu); });
}

/// The menu lies in front of its owner, and its title bar in front of the menu.
void placeAt(oMenuControl& menu, double ownerDepth) {
    if (menu.parentController) menu.parentController->depth = ownerDepth;
    menu.depth = ownerDepth - 1;
    if (menu.titlebar) menu.titlebar->depth = ownerDepth - 2;
}

}  // namespace

void input_stack_push(oMenuControl& menu) {
    const oMenuControl* formerTop = input_stack_top();
    inputStack.emplace(inputStack.begin(), menu);
    if (formerTop != nullptr) {
        placeAt(menu, formerTop->depth - depthStep);
    } else {
        input_stack_depth_sort();
    }
}

void input_stack_insert(oMenuControl& menu, const Handle<oMenuControl>& entry) {
    const auto place = std::find_if(inputStack.begin(), inputStack.end(),
                                    [&](const auto& other) { return entry && other.is(*entry); });
    if (place == inputStack.end()) {
        input_stack_push(menu);
        return;
    }
    inputStack.emplace(place, menu);
    input_stack_depth_sort();
}

void input_stack_pushtofront(oMenuControl& menu) {
    takeOut(menu);
    inputStack.emplace(inputStack.begin(), menu);
    input_stack_depth_sort();
}

void input_stack_pushtoend(oMenuControl& menu) {
    takeOut(menu);
    inputStack.emplace_back(menu);
    input_stack_depth_sort();
}

oMenuControl* input_stack_top() {
    return inputStack.empty() ? nullptr : inputStack.front().get();
}

bool input_stack_check(const oMenuControl& menu) {
    return input_stack_top() == &menu;
}

bool input_stack_should_draw(const oMenuControl& menu) {
    for (const Handle<oMenuControl>& entry : inputStack) {
        if (entry.is(menu)) break;
        if (entry && entry->fullscreen) return false;
    }
    return true;
}

void input_stack_depth_sort() {
    double depth = 0;
    for (auto entry = inputStack.rbegin(); entry != inputStack.rend(); ++entry) {
        if (!*entry || !(*entry)->isDepthSorted) continue;
        placeAt(**entry, depth);
        log("Updated depth");
        depth -= depthStep;
    }
}

void pruneInputStackTop() {
    inputStack.erase(inputStack.begin(),
                     std::find_if(inputStack.begin(), inputStack.end(), exists));
}

void pruneInputStack() {
    pruneInputStackTop();
    if (std::erase_if(inputStack, std::not_fn(exists)) > 0) input_stack_depth_sort();
}

bool menu_check_back(const oMenuControl& menu) {
    // While the on-screen keyboard is up, the key belongs to it.
    if (host.device.system != OperatingSystem::Android || get_virtual_keyboard_height() > 0 ||
        !input_stack_check(menu) || !host.input.keyPressed(Key::Backspace)) {
        return false;
    }
    host.input.clearKey(Key::Backspace);
    return true;
}

}  // namespace kestrow
