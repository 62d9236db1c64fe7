// What the probes of tests/platform/probes/ printed on the platform, as recorded in
// tests/platform/expected/NAME.txt (scripts/probe --record NAME), for tests that check zefx's
// layer against a long list of the platform's answers.
#pragma once

#include <string>
#include <vector>

namespace zefx::test {

// The recorded lines of probe NAME; fails the test, and gives none, when the file is missing.
std::vector<std::string> PlatformExpectedLines(const std::string &name);

// The whole numbers on each recorded line of probe NAME that starts with `prefix`, one list a
// line, in order; a '-' right before a digit makes the number negative, anything else between
// numbers separates them.
std::vector<std::vector<long long>> PlatformExpectedNumbers(const std::string &name, const std::string &prefix);

}  // namespace zefx::test
