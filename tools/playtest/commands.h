// The playtest tool's language: a command a line in, a JSON object a line out. docs/playtest.md lists it.
#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace playtest {

/// Runs commands to the end of `in`. `record`, if any, gets them with each pilot's play spelled out.
void run_commands(Session& session, std::istream& in, std::ostream& out, std::ostream* record = nullptr);

}  // namespace playtest
