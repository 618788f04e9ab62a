#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// A parameterised test's name made of a row's label: its words joined in camel case, everything
// but letters and digits dropped, a minus sign before a number as "Minus" and a quoted text kept
// as verbatimName() gives it ("to a user: -1 in 'ten' bytes" -> "ToAUserMinus1In_ten_Bytes").
std::string testNameOf(const std::string& label);
std::string testNameOf(const QString& label);
std::string testNameOf(const char* label);

// A number as part of a test name: "12", "Minus5".
std::string numberName(long long value);

// A short text as part of a test name, case kept: letters and digits as they are, anything else as
// "_" and its hexadecimal byte ("Rorav+" -> "Rorav_2B"), the empty text as "Empty".
std::string verbatimName(const std::string& text);

// Rows are made when the tests are registered, before the test main creates the application and
// once in every test process: a row needing the application, or costly to make (keys), holds a
// function that makes it when the row runs.
//
// Name generator for INSTANTIATE_TEST_SUITE_P that names each row after one of its fields:
// INSTANTIATE_TEST_SUITE_P(Rows, Suite, ValuesIn(rows), testsupport::rowNamedBy(&Row::label)).
template <typename Row, typename Label> auto rowNamedBy(Label Row::*label)
{
    return [label](const ::testing::TestParamInfo<Row>& info) { return testNameOf(info.param.*label); };
}

} // namespace testsupport
