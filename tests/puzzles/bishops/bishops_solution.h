#pragma once
// One solution in the fewest moves, found by the rules test's search: the rules test
// checks it, the window tests click through it.
#include <array>
#include <utility>

namespace bishops_test {

inline constexpr std::array<std::pair<int, int>, 36> BestSolution{{
    {18, 15}, {2, 7},   {15, 5},  {3, 6},   {17, 8},  {7, 12},  {19, 14}, {6, 16},  {8, 3},
    {4, 13},  {14, 9},  {13, 18}, {5, 10},  {1, 11},  {10, 4},  {11, 17}, {20, 10}, {16, 11},
    {9, 19},  {12, 2},  {3, 9},   {11, 8},  {9, 6},   {18, 12}, {10, 13}, {2, 5},   {19, 16},
    {8, 14},  {6, 3},   {5, 20},  {16, 1},  {12, 15}, {13, 7},  {14, 19}, {7, 2},   {15, 18},
}};

} // namespace bishops_test
