#pragma once
// data.ini beside the program: the one file the game writes.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QString;
class QWidget;

namespace DataFile {

// Where data.ini is kept: beside the program in the portable folder a build makes; for
// an installed game, whose folder is never written (not even by root), in `userFolder`,
// the player's data folder, begun there from the shipped copy on first use. Empty when
// the game is installed and the player has no data folder.
QString chooseLocation(const QString& programFolder, bool installed, const QString& userFolder);

// The value of `key` in `section` as stored, `fallback` where the file has none, or
// nothing when the file could not be opened. A missing file is reported to the player with
// "data file missing" first. At most `buffer` - 1 characters are read.
std::optional<std::string> readValue(QWidget* parent, const char* section, const char* key, const char* fallback,
                                     std::size_t buffer);

// Stores a value made from the one stored: `next` gets the stored value (nothing when
// the file or the key is missing) and returns the value to store (nothing: store
// nothing). The read and the write happen under one lock, so two copies of the game
// never lose an update. A missing file is created. A value that cannot be stored is
// reported once on the standard error, quietly, naming it as `what`; false then.
bool updateValue(const char* section, const char* key, const char* what,
                 const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next);

} // namespace DataFile
