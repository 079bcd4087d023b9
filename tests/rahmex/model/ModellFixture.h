#pragma once

#include <gtest/gtest.h>

#include "rahmex/model/Globals.h"

namespace rahmex::test {

// Empties the global model and puts every global back to its initial value before each test.
class ModellTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

} // namespace rahmex::test
