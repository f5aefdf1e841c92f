/*
 * Reads and rewrites the Raceway attempt count, kept under one section and key of the shared data
 * file, passing a fallback text and a buffer size on reads.
 */
#include "puzzles/raceway/raceway_tries.h"

#include "app/data_file.h"

namespace raceway {
namespace {
constexpr char kSection[] = "NumberOfTries";
constexpr char kKey[] = "Tries";
constexpr std::size_t kReadBuffer = 50;
} // namespace

std::optional<std::string> readTries(QWidget* parent)
{
    return DataFile::readValue(parent, kSection, kKey, "NONE", kReadBuffer);
}

bool updateTries(const std::function<std::optional<std::string>(const std::optional<std::string>&)>& next)
{
    return DataFile::updateValue(kSection, kKey, "the Raceway count", next);
}

} // namespace raceway
