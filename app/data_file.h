#pragma once
// data.ini beside the program: the one file the game writes.
#include <optional>
#include <string>

class QWidget;

namespace DataFile {

// The count as stored, or nothing when the file could not be opened. A missing file
// is reported to the player with "data file missing" first.
std::optional<std::string> readTries(QWidget* parent);

// The count as stored, without a word to the player when the file is missing.
std::optional<std::string> peekTries();

// Stores the count; a missing file is created, any other failure is ignored.
void writeTries(const std::string& tries);

} // namespace DataFile
