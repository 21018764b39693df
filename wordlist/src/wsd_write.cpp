/*
 * Builds a word-list file in memory and puts it in place of the target with one rename. WriteFile
 * checks the entries and lays them out behind a table of letter offsets, scrambles table, entries
 * and trailer as one body, sets the masked header in front and hands the bytes to ReplaceFile. An
 * entry that breaks a rule ends the work before any file is touched.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>

#include "wsd_format.h"

namespace wsd {
namespace {

void PutInt32(std::uint8_t* at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Lowest byte first: 14 is stored as 0E 00 00 00.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Writes `bytes` to a new file beside `target`, then renames it over the
// target, so that a failure leaves the old file as it was.
bool ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::string temp = target + ".XXXXXX";
    // mkstemp fills in the X's in place, so temp names the real file from here on.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create a file beside " + target;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // fsync comes before the rename, so that the target's name is not given to data still waiting
    // to reach the disk.
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // mkstemp makes the file private; a word list is for every reader.
    std::error_code ignored;
    std::filesystem::permissions(temp,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 ignored);
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot write " + target;
        return false;
    }
    return true;
}

}  // namespace

bool WriteFile(const std::vector<Entry>& entries, std::string_view displayName, const std::string& target,
               std::string& error) {
    // A slot left at FF FF FF FF reads as -1: the letter has no entries.
    std::vector<std::uint8_t> body(kTableSize, 0xFF);
    std::array<bool, kLetterCount> seen{};
    int current = -1;
    for (const Entry& entry : entries) {
        const int letter = entry.Key.empty() ? -1 : LetterIndex(entry.Key[0]);
        if (letter < 0) {
            error = "the key \"" + entry.Key + "\" does not begin with a letter A to Z";
            return false;
        }
        // A NUL ends each stored text, so one inside would split it in two.
        if (entry.Key.find('\0') != std::string::npos || entry.Value.find('\0') != std::string::npos) {
            error = "the entry of \"" + entry.Key + "\" holds a NUL";
            return false;
        }
        if (letter != current) {
            // A letter's slot names one run; a second run could never be listed.
            if (seen[static_cast<std::size_t>(letter)]) {
                error = std::string("the entries of the letter ") + static_cast<char>('A' + letter) +
                        " do not stand together";
                return false;
            }
            seen[static_cast<std::size_t>(letter)] = true;
            current = letter;
            // Offsets count from the end of the table. For apple=x, Ant=y, bee=z the first two
            // entries take 8 and 6 bytes, so A gets 0 and B gets 14.
            const std::size_t offset = body.size() - kTableSize;
            if (offset > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
                error = "too many entries";
                return false;
            }
            PutInt32(body.data() + 4 * letter, static_cast<std::int32_t>(offset));
        }
        body.insert(body.end(), entry.Key.begin(), entry.Key.end());
        body.push_back(0);
        body.insert(body.end(), entry.Value.begin(), entry.Value.end());
        body.push_back(0);
    }
    body.insert(body.end(), kTrailer.begin(), kTrailer.end());
    ScrambleBody(body.data(), body.size(), true);

    std::vector<std::uint8_t> file(kHeaderSize, 0);
    // A longer name is cut at kHeaderSize and then has no NUL after it; a shorter one is followed
    // by zeros.
    std::memcpy(file.data(), displayName.data(), std::min(displayName.size(), kHeaderSize));
    HeaderXor(file.data(), kHeaderSize);
    file.insert(file.end(), body.begin(), body.end());
    return ReplaceFile(target, file, error);
}

}  // namespace wsd
