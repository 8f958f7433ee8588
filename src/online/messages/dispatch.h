#pragma once

#include "platform/bytes.h"

namespace kestrow {

/// Decrypts a frame's ciphertext and executes its package. False, with nothing done, when the frame
/// was damaged or forged.
[[nodiscard]] bool scr_network_package_parse(ByteView ciphertext);

/// Hands a package to the handler of its type. One of an unknown type, or one that is cut short or
/// holds impossible values, is logged and changes nothing.
void scr_network_package_execute(ByteView package);

}  // namespace kestrow
