#pragma once

// Golden files: a test's output compared with a stored result kept beside the test.

#include <gtest/gtest.h>

#include <string>

// Compares the text with the golden file. On a mismatch (or a missing golden) the text is written
// to goldenPath + ".actual" for a diff. With KELVORO_UPDATE_GOLDEN=1 in the environment the golden
// is rewritten instead and the comparison passes: goldens change on purpose only.
::testing::AssertionResult MatchesGolden(const std::string& text, const std::string& goldenPath);
