# What whoever publishes a build may want to change. The program sees these through
# "foundation/build_settings.h".

set(KESTROW_SERVER_HOST "localhost" CACHE STRING "Host name or address of the game server")
set(KESTROW_SERVER_PUBLIC_KEY "" CACHE FILEPATH
    "PEM public key of the game server; empty generates a pair for the development server")
set(KESTROW_WEB_SITE "https://kestrow.example.org" CACHE STRING
    "The product's web site, without a trailing slash")
set(KESTROW_ARTIST_HANDLE "@kestrow" CACHE STRING "The artist's handle on the about screen")
set(KESTROW_ARTIST_PAGE "https://social.example.org/@kestrow" CACHE STRING
    "The page behind the artist's handle")
set(KESTROW_SUPPORT_ADDRESS "help@example.org" CACHE STRING "Mail address for problems")
set(KESTROW_FEEDBACK_ADDRESS "thoughts@example.org" CACHE STRING "Mail address for feedback")
set(KESTROW_DEVELOPER_CODE "🐦kestrow-5🔧ok" CACHE STRING
    "Typed as a user name on a sign-in form, this switches developer mode on")
set(KESTROW_EMOJI_ARCHIVE "" CACHE FILEPATH
    "Local copy of the npm package twemoji 12.0.1; empty downloads it")

option(KESTROW_TESTS "Build the tests" OFF)
option(KESTROW_BENCHMARKS "Build the benchmarks" OFF)
option(KESTROW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KESTROW_THREAD_SANITIZER "Build with ThreadSanitizer instead" OFF)
option(KESTROW_FUZZ "Build the fuzzer; needs Clang and KESTROW_TESTS" OFF)
option(KESTROW_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
