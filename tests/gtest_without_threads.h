// Goes before GoogleTest's own sources when they are built without threads, which its death tests cannot do
// without.
#pragma once

#include <gtest/internal/gtest-port.h>

#undef GTEST_HAS_DEATH_TEST
