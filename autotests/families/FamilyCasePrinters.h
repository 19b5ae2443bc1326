#pragma once
// How a case of a suite run once per family shows in GoogleTest's messages
// ("GetParam() = ..."): by the family's code and test id, and the wait where the case is
// one, instead of its raw bytes. Every such case has a `name` (the family's code) and an
// `id`.
//
// GoogleTest finds PrintTo by argument-dependent lookup, which searches only the namespace
// the case is declared in; the cases live in cv::test and in its unnamed namespace, so the
// printer is declared in both.
#include "core/Types.h"

#include <concepts>
#include <ostream>

namespace cv::test {

template <class Case>
concept FamilyCase = requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
    { c.id } -> std::convertible_to<int16>;
};

template <FamilyCase Case>
void printFamilyCase(const Case& c, std::ostream* os)
{
    *os << c.name << " (test " << c.id << ')';
    if constexpr (requires { c.wait; })
        *os << ", waiting on " << c.wait;
}

template <FamilyCase Case>
void PrintTo(const Case& c, std::ostream* os)
{
    printFamilyCase(c, os);
}

namespace {

template <FamilyCase Case>
void PrintTo(const Case& c, std::ostream* os)
{
    printFamilyCase(c, os);
}

} // namespace

} // namespace cv::test
