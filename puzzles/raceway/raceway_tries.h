#pragma once
// Raceway's attempt count, kept in data.ini under [NumberOfTries] Tries= for every game.
#include <functional>
#include <optional>
#include <string>

class QWidget;

inline std::string TriesText;  // the count as read from data.ini

namespace raceway {

// The count as stored ("NONE" without one), or nothing when data.ini could not be opened;
// a missing file is reported to the player first.
std::optional<std::string> readTries(QWidget* parent);

// Stores a count made from the one stored, under the file's lock (see DataFile::updateValue).
bool updateTries(const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next);

} // namespace raceway
