// The game with the store-screenshot tool. It has a save area of its own, so that staged matches
// never reach a player's games.

#include "app/main_scene.h"
#include "app/program.h"

int main() {
    return kestrow::runProgram("kestrow-screenshots", kestrow::screenshotToolScene);
}
