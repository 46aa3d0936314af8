// The 9:16 play area fitted into targets of every shape.

#include <gtest/gtest.h>

#include "platform/PlayArea.h"

TEST(PlayAreaTest, FitsTheLargestCentredNineBySixteenArea) {
    struct Case {
        int width, height;
        PlayArea expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},                            // exact
        {1080, 960, {270, 0, 540, 960}},                         // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},                         // tall: bars top and bottom
        {1920, 1080, {656, 0, 608, 1080}},                       // landscape monitor, rounded to whole pixels
        {100, 100, {22, 0, 56, 100}},      {0, 0, {0, 0, 1, 1}}, // a minimized window still has a pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayArea::Fit(c.width, c.height), c.expected) << c.width << "x" << c.height;
}
