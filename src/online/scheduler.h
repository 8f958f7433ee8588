#pragma once

// Fetches, one request at a time, what a signed-in client still lacks: boards, chat histories and
// the registration of its push id.

#include <cstdint>

namespace kestrow {

struct DataRequests {
    bool requestedData = false;  ///< The lock: a request is outstanding.
    std::uint64_t timer = 0;     ///< Counts the updates in which a request could have been sent.

    /// Looks for something to request in every tenth update that finds the user signed in and the
    /// lock free.
    void update();
};

inline DataRequests dataRequests;

/// Sends the most urgent request, if anything is missing, and takes the lock.
void scr_request_data();

/// Releases the lock.
void scr_reset_data_requests();

}  // namespace kestrow
