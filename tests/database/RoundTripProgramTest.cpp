#include <gtest/gtest.h>

#include <windows.h>

#include "ImageRunner.h"

namespace {

// The packed program creates its table in the SQLite file its resource names,
// inserts three people, reads back those older than 5 through a
// DatabaseQuery and counts one name through a prepared statement, exiting
// with the sum of the ages.
TEST(RoundTripProgram, WritesAndReadsBackThroughTheSQLitePlugin) {
  ImageRun run = RunImage("qvt_database_round_trip");
  DeleteFileW(L"qvt_database_round_trip.db");
  EXPECT_EQ(run.exitCode, 49u) << run.output;
  EXPECT_EQ(run.output,
            "opened\nerror 0\nQueryComplete\nrows 2\nname O'Neil\nage 42\nname Ann\nage 7\nnamed 1\nClose\n");
}

}  // namespace
