#pragma once
// Where start-up goes. With LACQUER_TRACE_STARTUP in the environment each
// mark writes "startup: <ms> <what>" to stderr, the milliseconds counted
// from the moment the variable names (nanoseconds since the epoch, as
// `date +%s%N` prints them just before the launch), or from the first mark
// when it names none. Without it a mark costs one test of a flag.
// Any thread may mark.
namespace lq {

void startup_mark(const char* what);
void startup_mark(const char* what, const char* name);

}  // namespace lq
