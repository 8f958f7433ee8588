/*
 * Starts the game with its ordinary save area and scene.
 */
#include "app/main_scene.h"
#include "app/program.h"

int main() {
    return kestrow::runProgram("kestrow", kestrow::mainScene);
}
