/*
 * Collects what each fault test found and prints it as one Markdown table when all tests have
 * ended. recordCheck and recordNote add to a single table shared by the whole process, a cell for
 * each pair of fault and writer. A GoogleTest environment, registered before main, prints it from
 * its TearDown.
 */
#include "faults/fault_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

namespace zorb::test {
namespace {

struct Row {
    int order = 0;
    std::string fault;
};

class FaultTable {
public:
    void add(const std::string& writer, const std::string& fault, int order,
             const std::string& part) {
        if (std::find(writers_.begin(), writers_.end(), writer) == writers_.end())
            writers_.push_back(writer);
        // A fault gets one row, and the order given with its first record is the one kept.
        if (std::none_of(rows_.begin(), rows_.end(),
                         [&](const Row& r) { return r.fault == fault; }))
            rows_.push_back({order, fault});
        std::string& cell = cells_[{fault, writer}];
        // Parts are joined by spaces in the order they come: old held, then red not held, gives
        // "old !red".
        cell += cell.empty() ? part : " " + part;
    }

    void print(std::ostream& out) {
        // Nothing was recorded, for instance when a filter left these tests out, so no empty table
        // is printed.
        if (rows_.empty())
            return;
        // Stable, so faults of equal order stay in the order they were first recorded.
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const Row& a, const Row& b) { return a.order < b.order; });
        out << "\nFaults x writers: what held in each cell\n\n| fault |";
        for (const std::string& w : writers_)
            out << ' ' << w << " |";
        out << "\n|---|";
        for (std::size_t i = 0; i < writers_.size(); ++i)
            out << "---|";
        out << '\n';
        for (const Row& r : rows_) {
            out << "| " << r.fault << " |";
            for (const std::string& w : writers_) {
                // find, not [], so that looking up a pair that was never recorded adds no empty
                // cell and prints "-".
                const auto found = cells_.find({r.fault, w});
                out << ' ' << (found == cells_.end() ? "-" : found->second) << " |";
            }
            out << '\n';
        }
        out << "\nold/new: the target holds the old or the new content byte for byte "
               "(still missing, when it was); red: one red message, with the expected text; "
               "quiet: no sign of success; told: the sign of success was shown; no red: no red "
               "message; clean: every other file of the folder as it was and nothing new left "
               "(after a write that succeeded: nothing new but the target); resaved: a normal "
               "save afterwards worked and left no temporary file; !check: that check did not "
               "hold; "
               "-: not applicable or not run. The export shows no sign of success, so it has no "
               "quiet or told.\n\n";
    }

private:
    std::vector<std::string> writers_;
    std::vector<Row> rows_;
    std::map<std::pair<std::string, std::string>, std::string> cells_;
};

// Built at the first call, so it does not depend on the order in which globals are initialized.
FaultTable& table() {
    static FaultTable t;
    return t;
}

class PrintTableAtEnd : public ::testing::Environment {
public:
    void TearDown() override { table().print(std::cout); }
};

// The initializer does the registering; the pointer itself is not read. GoogleTest owns the
// environment and deletes it.
[[maybe_unused]] ::testing::Environment* const printer =
    ::testing::AddGlobalTestEnvironment(new PrintTableAtEnd);

} // namespace

void recordCheck(const std::string& writer, const std::string& fault, int order,
                 const std::string& check, bool held) {
    // A check that did not hold stays in the cell, marked with "!"; a note is added as it is.
    table().add(writer, fault, order, held ? check : "!" + check);
}

void recordNote(const std::string& writer, const std::string& fault, int order,
                const std::string& note) {
    table().add(writer, fault, order, note);
}

} // namespace zorb::test
