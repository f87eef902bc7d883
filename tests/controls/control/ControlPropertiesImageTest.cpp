/*
 * Runs the program qvt_controls_properties and compares what it prints, line by line and in order,
 * with a fixed list. ProgramLines splits the output in two: the program's own lines are returned,
 * and the last line of each error report goes to a separate list that is checked after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// The program's own lines, without the assertion reports that its malformed
// mass-property records make (five lines each, from "Runtime Error" to the
// message), whose messages are gathered apart.
Log ProgramLines(const std::string& output, Log* reports) {
  constexpr size_t kReportLines = 5;
  Log lines, all = OutputLines(output);
  for (size_t i = 0; i < all.size(); ++i) {
    // A marker with fewer than five lines left is kept as an ordinary line, so a report that was
    // cut off shows up as a difference and nothing is read past the end. With 12 lines, a marker
    // at index 8 is kept, since 8 + 5 is 13.
    if (all[i] != "Runtime Error" || i + kReportLines > all.size()) {
      lines.push_back(all[i]);
      continue;
    }
    reports->push_back(all[i + kReportLines - 1]);
    // Moves to the last line of the report, and the loop's own step goes past it. A marker at
    // index 3 takes its message from index 7, and reading goes on at 8.
    i += kReportLines - 1;
  }
  return lines;
}

TEST(ControlPropertiesImage, IndicesRecordsParentsAndContainerAccessors) {
  ImageRun run = RunImage("qvt_controls_properties");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  Log reports;
  const Log expected = {"new Index -2147483648",
                        "new TabIndex -1",
                        "new PanelIndex -1",
                        "PanelIndex 0 stores 1",
                        "TabPanelIndex 1 stores 1",
                        "DefaultHeight without pane 10",
                        "DefaultHeight with pane 22",
                        "Visible after 0: no",
                        "Visible after 1: yes",
                        "TabIndex before the unknown name 7",
                        "Enabled after the unknown name: yes",
                        "Enabled after the read-only name: yes",
                        "TabIndex after a cut record 7",
                        "parent after the refusal is nil: yes",
                        "Left after the refusal 10",
                        "hidden DrawInto leaves the pixel 1056816",
                        "Left after DrawInto 10",
                        "Top after DrawInto 20",
                        "no host: TabIndex 0",
                        "no host: Enabled: no",
                        "no host: Transparent: yes",
                        "no host: Control is nil: yes",
                        "inside Left 5",
                        "inside Top 6",
                        "host Left 40",
                        "host Top 30",
                        "host TabIndex 3",
                        "host DoubleBuffer: yes",
                        "containing window is the window: yes",
                        "host TabIndex by position 3",
                        "a position past the host 0",
                        "InvalidParentException"};
  EXPECT_EQ(ProgramLines(run.output, &reports), expected) << run.output;
  // The list is filled by the ProgramLines call above, so this check has to come second.
  EXPECT_EQ(reports, (Log{"Could not find property Nope", "Assignment to read-only property Window",
                          "Mass property input ends inside TabIndex"}))
      << run.output;
}

}  // namespace
