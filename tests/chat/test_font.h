// Unicode fonts small enough to work layouts out by hand: every letter and digit is a row of three pixels, two below
// the line's top, with an advance of 4; '.' is one pixel with an advance of 2; a blank is 8 wide.
#pragma once

#include "support/sandbox.h"

#include <gtest/gtest.h>

constexpr int kLetterWidth = 4;
constexpr int kBlankWidth = 8;
constexpr int kInkRow = 2;

// Writes the three font files into the install folder, maps them, and sets the drawing state the sizes rely on.
void InstallTestFonts();

class TestFonts : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Sandbox sandbox;
};
