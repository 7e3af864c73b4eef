// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

struct pa_context;
struct pa_threaded_mainloop;

namespace quorinth
{

// Whether the sound server's default output, where the cues play, is muted or at zero volume, so
// that cues played there count as unheard. It asks the server once when it is made, then follows
// the server's notices of changes (a mute key, a volume slider, another default output) on a
// thread of libpulse's own; asking it is the load of one flag, from any thread, and never waits
// for the server. Lives in the sound module, which brings libpulse in anyway with Qt Multimedia.
class MutedOutputWatch
{
public:
    // How long reached() waits from start() for the server's first answer: a server that answers
    // Qt answers in a few milliseconds.
    static constexpr std::chrono::milliseconds kFirstAnswerWait{500};

    // Starts to connect to the sound server that every PulseAudio client of this process reaches
    // (PULSE_SERVER and the client configuration; never starting one) and to ask for the output's
    // state, and returns at once, so that the answer comes while the caller does other work. Null
    // when libpulse cannot even start.
    static std::unique_ptr<MutedOutputWatch> start();

    // Waits for the server's first answer, until kFirstAnswerWait after start() at most; false
    // when the server cannot be reached, which leaves the watch of no use. An answer that comes
    // later is taken when it comes.
    bool reached();

    // Ends the watch's thread: not from that thread.
    ~MutedOutputWatch();
    MutedOutputWatch(const MutedOutputWatch &) = delete;
    MutedOutputWatch &operator=(const MutedOutputWatch &) = delete;

    // As last heard from the server: false before its first answer, and once it is lost.
    bool muted() const { return muted_.load(std::memory_order_acquire); }

private:
    MutedOutputWatch() = default;
    bool connect();

    // What libpulse calls on the watch's thread.
    struct Callbacks;
    friend Callbacks;
    void askForOutput();
    void answered();

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    std::atomic<bool> muted_ = false;
    std::mutex answerLock_;
    std::condition_variable answer_;
    bool answered_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

} // namespace quorinth
