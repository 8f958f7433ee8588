#include "app/main_scene.h"

#include "app/control.h"
#include "engine/engine.h"

namespace kestrow {

void mainScene() {
    instance_create<oControl>();
}

}  // namespace kestrow
