#pragma once

// Ondrik, the computer opponent, who always plays `Slot::Ring`. A move is chosen by the quick
// checks, else by the native solver where the device has one, else by the built-in search.

#include <memory>
#include <optional>

#include "foundation/grid.h"
#include "opponent/difficulty.h"
#include "opponent/search.h"
#include "opponent/solver.h"

namespace kestrow {

struct Opponent {
    /// The board cell that the computer will play. Whoever plays it empties it.
    std::optional<Cell> aiChosenPosition;
    /// Seconds of the computer's present turn, counted by the game screen.
    double aiTime = 0;
    /// How far the choice has come, from 0 to 1.
    double aiProgress = 0;

    /// The built-in search, while one is under way.
    std::optional<Search> search;
    /// The native solver, until its result is taken.
    std::unique_ptr<Solver> solver;
    /// The part of the board that the solver was given. Its top left corner is the offset of
    /// the cells that the solver names.
    CellRect solverWindow;
};

inline Opponent opponent;

/// Gives `opponent` its starting values, and stops a solver that is still thinking.
void scr_ai_init();

/// Starts choosing a move on a copy of the grid, in place of any earlier choice. `window` is the
/// part of the board that is shown. The result appears in `aiChosenPosition`, at once or after
/// calls of the two functions below; on a full board it never does.
void scr_ai_start(const Grid& grid, const CellRect& window, Difficulty level);

/// Runs the built-in search, if one is under way, for about 10 ms. Call it once in every frame.
void runSearchSlice();

/// Applies what the native solver has answered since the last call. Call it between frames.
void takeSolverAnswers();

/// Forgets the chosen cell, the running search and a pending answer of the solver, which all belong
/// to one position. `aiTime` and `aiProgress` stay.
void dropComputerMove();

}  // namespace kestrow
