/*
 * Values one line of the board for one side in a single walk. Pieces are gathered into a group
 * until an opposing piece, a second empty cell or the edge ends it, and the group is then priced
 * by what stopped it. The prices add up, except that a full group ends the walk with its own
 * value.
 */
#include "opponent/line_value.h"

namespace kestrow {
namespace {

constexpr int weakThreat = 3;
constexpr int threat = 200;
constexpr int openFour = 2000;
constexpr int five = 200000;

/// The pieces that the walk along a line has collected since the last break.
struct Group {
    int pieces = 0;
    int gaps = 0;
    bool closed = true;  ///< The edge or an opposing piece lies right before it.

    [[nodiscard]] int valueBeforeSpace() const {
        if (pieces == 3) return closed ? weakThreat : threat;
        if (pieces == 4) return closed ? threat : openFour;
        return 0;
    }
    [[nodiscard]] int valueBeforeOpponent() const {
        // The gap lets an open three still grow: " ooo x" is worth 200, while " ooox" falls
        // through to 3.
        return !closed && pieces == 3 && gaps > 0 ? threat : valueBeforeEdge();
    }
    [[nodiscard]] int valueBeforeEdge() const {
        if (closed) return 0;
        if (pieces == 3) return weakThreat;
        return pieces == 4 ? threat : 0;
    }
};

}  // namespace

int scr_ai_get_row_value(const Grid& grid, Slot own, const GridLine& line) {
    int sum = 0;
    Group group;
    for (int i = 0; i < line.length; ++i) {
        const Slot slot = grid[{line.start.x + i * line.step.x, line.start.y + i * line.step.y}];
        if (slot == own) {
            if (++group.pieces == winningLength) return five;
        } else if (slot != Slot::None) {
            sum += group.valueBeforeOpponent();
            group = {.closed = true};
        } else if (group.pieces == 0) {
            group.closed = false;
        } else if (++group.gaps == 2) {
            // The second empty cell may lie anywhere after the first piece: "o o " ends here with
            // two pieces, worth nothing.
            sum += group.valueBeforeSpace();
            group = {.closed = false};
        }
    }
    return sum + group.valueBeforeEdge();
}

}  // namespace kestrow
