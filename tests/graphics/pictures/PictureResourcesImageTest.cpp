/*
 * Runs a built program through RunImage and compares its exit code and then its printed lines,
 * whose order counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

TEST(PictureResourcesImage, BitmapsByIdAndPicturesByNameComeFromThePackedProgram) {
  ImageRun run = RunImage("qvt_picture_resources");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // Colours are printed in decimal: 16711680 is 0xFF0000, 16777215 is 0xFFFFFF and 8355711 is
  // 0x7F7F7F.
  const std::vector<std::string> expected = {
      "width 4",           "height 2",           "bitmap (0,0) 16711680", "bitmap (3,0) 16777215",
      "bitmap (2,1) 0",    "bitmap 129 is nil 1", "width 3",              "height 3",
      "logo (1,1) 255",    "logo mask (1,1) 8355711", "logo mask (0,0) 0", "missing name is nil 1"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
