#pragma once
// What must hold for every input to the INI editor (platform::ProfileText), checked by
// the libFuzzer target (tools/fuzz.sh) and by a short seeded run in ctest.
//
// An input is the file's bytes, optionally preceded by one line naming the edit:
//   @section|key|value\n<file bytes>
// Without that line the edit stores "6" as Tries in NumberOfTries, as a Send would.
#include <string>
#include <string_view>

namespace fuzz {

// Empty when every property holds for `input`; otherwise which one failed, and how.
std::string profileTextFault(std::string_view input);

// `bytes` with every byte outside printable ASCII written as \xNN.
std::string escaped(std::string_view bytes);

} // namespace fuzz
