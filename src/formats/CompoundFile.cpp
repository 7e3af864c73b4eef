// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CompoundFile.h"
#include "formats/ImportRefusal.h"

#include "text/RuntimeError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>

#include <algorithm>
#include <mutex>

namespace quorinth
{

namespace
{

// Read a piece at a time, so that a stream's declared size is never allocated before its bytes
// are there.
constexpr std::size_t kPiece = 64 << 10;

// A deleter that lets a unique_ptr release a GLib object with g_object_unref.
struct Unref {
    void operator()(void *object) const { g_object_unref(object); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

// A log handler that drops every message.
void ignore(const gchar *, GLogLevelFlags, const gchar *, gpointer) {}

// libgsf tells of the damage it meets (a loop in a chain of sectors, a size past the file) on
// stderr, as GLib warnings; the reader says itself what is wrong, naming the file.
void quietenLibgsf()
{
    static std::once_flag once;
    // call_once sets the handlers once per process, even if several files open at the same time.
    std::call_once(once, [] {
        // Covers every level, together with the fatal and recursion flags, so that no message
        // reaches the default handler.
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
        for (const char *domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, levels, ignore, nullptr);
    });
}

// Compares ignoring case for A to Z only; any other byte must match exactly. ranges::equal is
// false when the lengths differ.
bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lowered = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lowered(x) == lowered(y);
    });
}

} // namespace

// Members are destroyed in reverse order, so root is released before the input it reads from.
struct CompoundFile::Handles {
    Owned<GsfInput> input;
    Owned<GsfInfile> root;
};

CompoundFile::CompoundFile(std::string_view bytes, const std::filesystem::path &file)
    : file_(file)
    , size_(bytes.size())
    , handles_(std::make_unique<Handles>())
{
    quietenLibgsf();
    // FALSE tells libgsf not to free the memory, so bytes must outlive this CompoundFile.
    handles_->input.reset(gsf_input_memory_new(reinterpret_cast<const guint8 *>(bytes.data()),
                                               static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError *error = nullptr;
    handles_->root.reset(gsf_infile_msole_new(handles_->input.get(), &error));
    Message why;
    if (!handles_->root) {
        // libgsf's own message is used when it gives one, and the GError is then freed.
        why = error != nullptr
                  ? Message(std::string(error->message))
                  : Message(QUORINTH_MESSAGE("quorinth::CompoundFile", "it cannot be opened"));
        g_clear_error(&error);
    } else if (gsf_infile_num_children(handles_->root.get()) <= 0) {
        // libgsf leaves out what its directory lists wrongly (a size past the file, a loop).
        why = Message(
            QUORINTH_MESSAGE("quorinth::CompoundFile", "it lists no stream that can be read"));
    }
    // why stays empty only when the file opened and lists at least one child.
    if (!why.empty())
        throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::CompoundFile",
                                                           "it is a damaged Office file (%1)"),
                                          {why}));
}

// Defined here, where Handles is complete, as the unique_ptr's deleter needs.
CompoundFile::~CompoundFile() = default;

// Returns the index of the first top-level child whose name matches ignoring ASCII case, or -1
// when none does.
int CompoundFile::childNamed(std::string_view name) const
{
    const int children = gsf_infile_num_children(handles_->root.get());
    for (int child = 0; child < children; ++child) {
        const char *childName = gsf_infile_name_by_index(handles_->root.get(), child);
        if (childName != nullptr && sameName(childName, name))
            return child;
    }
    return -1;
}

bool CompoundFile::has(std::string_view name) const
{
    return childNamed(name) >= 0;
}

std::optional<std::string> CompoundFile::read(std::string_view name) const
{
    const int child = childNamed(name);
    if (child < 0)
        return std::nullopt;
    const auto damaged = [this, name](MessagePattern what, std::vector<Message> more = {}) {
        // The stream's name goes first, as %1, ahead of any other arguments.
        more.insert(more.begin(), std::string(name));
        return cannotImport(file_, Message(what, std::move(more)));
    };
    const Owned<GsfInput> stream(gsf_infile_child_by_index(handles_->root.get(), child));
    if (!stream)
        throw damaged(QUORINTH_MESSAGE("quorinth::CompoundFile",
                                       "it is damaged: its %1 stream cannot be found"));
    const gsf_off_t size = gsf_input_size(stream.get());
    // A size larger than the whole file cannot be real; it is refused before anything is
    // allocated.
    if (size < 0 || static_cast<std::uint64_t>(size) > size_)
        throw damaged(QUORINTH_MESSAGE("quorinth::CompoundFile",
                                       "it is damaged: its %1 stream claims %2 bytes, more than "
                                       "the whole file has"),
                      {std::to_string(size)});
    std::string bytes;
    // The buffer grows only by what each read fills. A size of 150,000 reads 65,536, then 65,536,
    // then 18,928 bytes, so a false size fails on a read rather than on one huge allocation.
    while (bytes.size() < static_cast<std::size_t>(size)) {
        const std::size_t piece = std::min(kPiece, static_cast<std::size_t>(size) - bytes.size());
        bytes.resize(bytes.size() + piece);
        // gsf_input_read returns null when it cannot deliver the bytes asked for.
        if (gsf_input_read(stream.get(), piece,
                           reinterpret_cast<guint8 *>(bytes.data() + bytes.size() - piece)) ==
            nullptr)
            throw damaged(QUORINTH_MESSAGE("quorinth::CompoundFile",
                                           "it is damaged: its %1 stream ends before its size"));
    }
    return bytes;
}

} // namespace quorinth
