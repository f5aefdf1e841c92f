#pragma once
// data.ini beside the program: the one file the game writes.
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

// The count as stored, or nothing when the file could not be opened. A missing file
// is reported to the player with "data file missing" first.
std::optional<std::string> readTries(QWidget* parent);

// Stores a count made from the one stored: `next` gets the stored value (nothing when
// the file or the key is missing) and returns the value to store (nothing: store
// nothing). The read and the write happen under one lock, so two copies of the game
// never lose an attempt. A missing file is created. A count that cannot be stored is
// reported once on the standard error, quietly; false then.
bool updateTries(const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next);

} // namespace DataFile
