#pragma once

#include <vector>

// Faults the monkey already knows about: each entry names a registry class
// and a step ("setter:setX", "setter:setX/max", "signal:signal_y", "events:wheel",
// "resize", "running", "exec", or "*" for the whole class) and says in one
// line what goes wrong there. The monkey skips these steps and prints a
// warning for each skip. Delete an entry once its fault is mended.
struct KnownFault {
    const char* className;
    const char* step;
    const char* fault;
};

extern const std::vector<KnownFault> knownFaults;

// Crashes that lie wholly inside Qt's own code: after Qt's own signal, when a
// slot deletes the sender (the library's code does not touch the deleted
// widget), or where a stock Qt widget fails the same way on the same values.
// They stay skipped.
extern const std::vector<KnownFault> qtOwnFaults;
