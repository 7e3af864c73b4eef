// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ZipArchive.h"

#include "formats/ImportRefusal.h"
#include "text/Ascii.h"

#include <zip.h>

#include <algorithm>

namespace quorinth
{

namespace
{

struct ZipFileCloser {
    void operator()(zip_file_t *member) const { zip_fclose(member); }
};

std::string sizeText(std::uint64_t bytes)
{
    return bytes >= (1U << 20) ? std::to_string(bytes >> 20) + " MiB"
                               : std::to_string(bytes) + " bytes";
}

// Whether a stored name is the one wanted, written in other capitals or with "\" for "/".
bool sameMemberName(std::string_view stored, std::string_view wanted)
{
    const auto folded = [](char c) { return c == '\\' ? '/' : asciiLower(c); };
    return stored.size() == wanted.size() &&
           std::equal(stored.begin(), stored.end(), wanted.begin(),
                      [&folded](char a, char b) { return folded(a) == folded(b); });
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes, const std::filesystem::path &file,
                       std::uint64_t maxUnpackedBytes)
    : file_(file)
    , budget_(maxUnpackedBytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // libzip is given a freep argument of 0, so it never frees the buffer and reads it in place;
    // this is why bytes must outlive the archive.
    zip_source_t *source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        // ZIP_CHECKCONS has libzip check the archive's consistency on opening, so a damaged
        // archive is refused here rather than part way through a later read.
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // Only a successful open hands source to the archive; after a failed one it is still ours
        // to free.
        if (archive_ == nullptr)
            zip_source_free(source);
    }
    // Copied before zip_error_fini releases the error, and read whether or not the open failed,
    // since only a failure uses it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (archive_ == nullptr)
        fail(Message(QUORINTH_MESSAGE("quorinth::ZipArchive",
                                      "it is a damaged or incomplete ZIP archive (%1)"),
                     {reason}));
}

ZipArchive::~ZipArchive()
{
    // The archive was opened read only, so it is discarded rather than closed: nothing is written
    // back.
    zip_discard(archive_);
}

void ZipArchive::fail(const Message &why) const
{
    // fail is [[noreturn]]; each caller below goes on as if the check before it had passed.
    throw cannotImport(file_, why);
}

std::int64_t ZipArchive::locate(std::string_view name) const
{
    // std::string gives libzip the NUL-terminated name it needs; an exact match is tried first,
    // before the member-by-member search below.
    const zip_int64_t exact = zip_name_locate(archive_, std::string(name).c_str(), 0);
    if (exact >= 0)
        return exact;
    // Looked through member by member: a workbook asks for a few names, and libzip keeps no index
    // of names folded so.
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // A member whose name libzip cannot give back is skipped rather than compared.
        const char *stored = zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
        if (stored != nullptr && sameMemberName(stored, name))
            return index;
    }
    // The same -1 as libzip's own lookup, so callers test only for a negative index.
    return -1;
}

bool ZipArchive::contains(std::string_view name) const
{
    return locate(name) >= 0;
}

bool ZipArchive::anyEncrypted() const
{
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // A member whose stat fails, or whose encryption method is not known, counts as not
        // encrypted.
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
            return true;
    }
    return false;
}

std::optional<std::string> ZipArchive::read(std::string_view name)
{
    const std::string member(name);
    const std::int64_t index = locate(member);
    if (index < 0)
        return std::nullopt;
    zip_stat_t stat;
    // The size is taken from the directory before anything is unpacked, so the cap can be checked
    // without spending memory.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0)
        fail(Message(QUORINTH_MESSAGE("quorinth::ZipArchive",
                                      "its part %1 has no size in the ZIP directory"),
                     {std::string(member)}));
    // An encrypted member gets its own error, telling the user about the password rather than
    // about damage.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
        throw passwordProtected(file_);
    // The budget is what earlier reads left: with a cap of 100 MiB and two parts of 30 MiB read,
    // 40 MiB is left, and a third part that claims 50 MiB is refused here, before it is unpacked.
    if (stat.size > budget_)
        fail(Message(QUORINTH_MESSAGE("quorinth::ZipArchive",
                                      "its part %1 unpacks to %2, far more than any quiz (at most "
                                      "%3 for the parts read); it may be a ZIP bomb"),
                     {std::string(member), sizeText(stat.size), sizeText(budget_)}));
    std::unique_ptr<zip_file_t, ZipFileCloser> opened(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
    if (!opened)
        fail(
            Message(QUORINTH_MESSAGE("quorinth::ZipArchive", "its part %1 cannot be unpacked (%2)"),
                    {std::string(member), zip_strerror(archive_)}));
    // One byte more than the directory promises shows a member that unpacks to more.
    std::string bytes(static_cast<std::size_t>(stat.size) + 1, '\0');
    std::size_t got = 0;
    // zip_fread may give fewer bytes than asked, so it is called until the buffer is full or the
    // member ends.
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(opened.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw partDamaged(file_, member, zip_error_strerror(zip_file_get_error(opened.get())));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A member the directory gives as 10 bytes that unpacks to 11 fills the whole 11-byte buffer,
    // and one that unpacks to 9 stops at 9; both are refused.
    if (got != stat.size)
        fail(Message(QUORINTH_MESSAGE("quorinth::ZipArchive",
                                      "its part %1 does not unpack to the size its ZIP directory "
                                      "gives"),
                     {std::string(member)}));
    // Drops the spare byte, which is left unused whenever the size matches.
    bytes.resize(got);
    // Only the bytes kept count against the cap, which covers every read made from this archive.
    budget_ -= got;
    return bytes;
}

} // namespace quorinth
