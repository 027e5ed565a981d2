#pragma once

#include <string>

namespace zorb::test {

// The suite's summary: for each fault (a row, placed by its order) and writer (a column, in the
// order first seen), what the checks that ran found. Printed as a Markdown table when the test
// program ends, ready to paste into a report.
void recordCheck(const std::string& writer, const std::string& fault, int order,
                 const std::string& check, bool held);
// A line of the cell that is no check: counts, or why the cell was skipped.
void recordNote(const std::string& writer, const std::string& fault, int order,
                const std::string& note);

} // namespace zorb::test
