#pragma once
// How a solved puzzle is reported: which of the result dialog's two pictures, and the
// message under it. Plain data, so every puzzle's rules can decide it.
#include <string>

namespace dravik {

struct Verdict {
    bool best = true;     // the WELL DONE picture; false: the NOT BAD picture
    std::string message;  // empty: the dialog's label keeps the text it has
};

} // namespace dravik
